/*
 * Judges what the learner does with one question and keeps the locks that let it be answered once.
 * Answers of all kinds end in judge, which updates the mistake list and passes the scoring to the
 * LessonSession; a skip goes to the session directly. Hints change the question's own state, and
 * paid ones can also take a heart. A refused action returns no value and changes nothing.
 * ShowAnswer opens the way to the next question.
 */
#include "LessonQuestion.h"

#include "LessonSession.h"
#include "Player.h"
#include "StudyJob.h"

namespace {
// Steps of the paid hint: show the word (true) or remove a wrong answer (false).
constexpr bool kShowWord = true;
constexpr bool kRemoveAnswer = false;
} // namespace

QString AnswerTypeName(AnswerType type)
{
    switch (type) {
    case AnswerType::Correct:
        return QStringLiteral("correct");
    case AnswerType::Wrong:
        return QStringLiteral("wrong");
    case AnswerType::Skip:
        break;
    }
    return QStringLiteral("skip");
}

LessonQuestion::LessonQuestion(int questionMode, std::shared_ptr<LessonWord> word)
    : mode(questionMode), lessonWord(std::move(word))
{
}

bool LessonQuestion::IsChoice() const
{
    return mode == QuestionModes::Translation || mode == QuestionModes::Audio || mode == QuestionModes::Photo;
}

bool LessonQuestion::PlaysWord() const
{
    return mode == QuestionModes::Audio || mode == QuestionModes::KnowWord || mode == QuestionModes::Photo;
}

bool LessonQuestion::StoresMistakes() const { return IsChoice(); }

QString LessonQuestion::TitleKey() const
{
    switch (mode) {
    case QuestionModes::NewWord:
        return QStringLiteral("TITLE_NEWWORD");
    case QuestionModes::Translation:
        return QStringLiteral("TITLE_CHOOSE");
    case QuestionModes::Audio:
        return QStringLiteral("TITLE_LISTENWORD");
    case QuestionModes::KnowWord:
    case QuestionModes::KnowPicture:
        return QStringLiteral("TITLE_DOYOU");
    case QuestionModes::Photo:
        return QStringLiteral("TITLE_LISTENPHOTO");
    case QuestionModes::Fill:
        return QStringLiteral("TITLE_FILL");
    case QuestionModes::Create:
        return QStringLiteral("TITLE_CREATE");
    default:
        return {};
    }
}

QString LessonQuestion::ModeTypeName() const
{
    if (mode == QuestionModes::NewWord)
        return QStringLiteral("NewQuestionMode");
    return QStringLiteral("QuestionMode") + QString::number(mode);
}

std::optional<AnswerResult> LessonQuestion::judge(LessonSession& session, bool correct, int slot)
{
    // The lock makes an answer count once: a second tap returns here before points, hearts or
    // mistakes change. The new-word card is not judged here; the session's RememberStep scores it.
    if (!isAnswerBtnEnabled || mode == QuestionModes::NewWord)
        return std::nullopt;
    isAnswerBtnEnabled = false;
    isSkipBtnEnabled = false; // the bar's skip stops with the answer
    // The mistake list changes before the scoring call because AnswerIsWrong saves the profile,
    // and that save then holds the new record. A right answer takes the record out only in the
    // fix-mistakes lesson; in other lessons it stays.
    if (StoresMistakes()) {
        Mistakes& mistakes = Player::profile.gameSettings.mistakes;
        const Mistake record(lessonWord->i, mode);
        if (!correct)
            mistakes.AddNew(record);
        else if (StudyJob::name == JobNames::FixMistakesLesson)
            mistakes.Remove(record);
    }
    AnswerResult result;
    result.type = correct ? AnswerType::Correct : AnswerType::Wrong;
    result.effect = correct ? session.AnswerIsCorrect(*lessonWord) : session.AnswerIsWrong(*lessonWord);
    result.pressedSlot = slot;
    result.rightSlot = rightPosition;
    answer = result.type;
    return result;
}

std::optional<AnswerResult> LessonQuestion::ChooseAnswer(LessonSession& session, int slot)
{
    // The range test comes before answers[slot] is read, so the -1 of an unset rightPosition is
    // refused too.
    if (!IsChoice() || slot < 0 || slot >= static_cast<int>(answers.size()) || answers[slot].isRemoved)
        return std::nullopt;
    return judge(session, answers[slot].isCorrect, slot);
}

std::optional<AnswerResult> LessonQuestion::SetAsCorrectAnswer(LessonSession& session)
{
    if (IsChoice())
        return ChooseAnswer(session, rightPosition);
    return judge(session, true, -1);
}

std::optional<AnswerResult> LessonQuestion::SetAsWrongAnswer(LessonSession& session)
{
    if (IsChoice())
        return std::nullopt; // a choice question is answered through its buttons
    return judge(session, false, -1);
}

std::optional<AnswerResult> LessonQuestion::Skip(LessonSession& session)
{
    // Skipping has its own lock, but answering and skipping each close both, so a question takes
    // one or the other.
    if (!isSkipBtnEnabled || mode == QuestionModes::NewWord)
        return std::nullopt;
    isSkipBtnEnabled = false;
    isAnswerBtnEnabled = false; // the question side is hidden
    AnswerResult result;
    result.type = AnswerType::Skip;
    result.effect = session.SkipQuestion(*lessonWord);
    result.rightSlot = rightPosition;
    answer = AnswerType::Skip;
    return result;
}

int LessonQuestion::removeWrongAnswer(LessonSession& session)
{
    // At least one wrong answer stays beside the right one.
    if (wrongAnswerList.size() < 2)
        return -1;
    // The draw picks an index in wrongAnswerList, not a slot: with {0, 2, 3} a draw of 1 removes
    // slot 2 and leaves {0, 3}. The answer itself is only flagged, which keeps the other slot
    // numbers unchanged.
    const int pick = session.Draw(0, static_cast<int>(wrongAnswerList.size()) - 1);
    const int slot = wrongAnswerList[pick];
    wrongAnswerList.erase(wrongAnswerList.begin() + pick);
    answers[slot].isRemoved = true;
    return slot;
}

std::vector<bool> LessonQuestion::paidSteps() const
{
    // UsePaidHint keeps one flag for each step and has three flags, so a mode can have three steps
    // at most.
    switch (mode) {
    case QuestionModes::Translation:
        return {kRemoveAnswer, kRemoveAnswer};
    case QuestionModes::Audio:
    case QuestionModes::Photo:
        return {kShowWord, kRemoveAnswer, kRemoveAnswer};
    case QuestionModes::KnowWord:
        return {kShowWord};
    default:
        return {};
    }
}

std::optional<HintResult> LessonQuestion::UseFreeHint(LessonSession& session)
{
    const bool hasFree = mode == QuestionModes::Audio || mode == QuestionModes::KnowWord
        || mode == QuestionModes::Photo || mode == QuestionModes::Fill || mode == QuestionModes::Create;
    if (!hasFree || !isHintBtnEnabled)
        return std::nullopt;
    HintResult result;
    result.playTapSound = true;
    // Free and paid hints share this lock, so after a free hint a paid one is refused too.
    isHintBtnEnabled = false;
    result.hintBtnClosed = true;
    if (mode == QuestionModes::Fill || mode == QuestionModes::Create)
        return result;
    if (!isQuestionWordShown) {
        isQuestionWordShown = true;
        result.wordShown = true;
    }
    // Up to two wrong answers go: from three wrong ones both removals work, from two the second
    // returns -1 and is left out.
    if (IsChoice())
        for (int k = 0; k < 2; ++k)
            if (const int slot = removeWrongAnswer(session); slot >= 0)
                result.removedSlots.push_back(slot);
    return result;
}

std::optional<HintResult> LessonQuestion::UsePaidHint(LessonSession& session)
{
    const std::vector<bool> steps = paidSteps();
    if (steps.empty() || !isHintBtnEnabled)
        return std::nullopt;
    bool* flags[] = {&isFirstHintUsed, &isSecondHintUsed, &isThirdHintUsed};
    // Finds the first unused step: in mode 2 with only the first flag set, step becomes 1 and a
    // wrong answer is removed.
    size_t step = 0;
    while (step < steps.size() && *flags[step])
        ++step;
    HintResult result;
    result.playWrongSound = true;
    if (step == steps.size())
        return result;
    if (!StudyJob::unlimitedMode)
        result.heartLost = LessonSession::TakeHeart();
    if (steps[step] == kShowWord) {
        isQuestionWordShown = true;
        result.wordShown = true;
    } else {
        if (const int slot = removeWrongAnswer(session); slot >= 0)
            result.removedSlots.push_back(slot);
    }
    *flags[step] = true;
    // Checked after the heart was taken: a learner with one heart still gets this step, then the
    // hint closes with hearts at 0.
    if (step + 1 == steps.size() || Player::profile.gameSettings.hearts <= 0) {
        isHintBtnEnabled = false;
        result.hintBtnClosed = true;
    }
    return result;
}

bool LessonQuestion::ShowAnswer(const LessonSession& session)
{
    // The session's NextQuestionStep and RememberStep ignore taps until this is set.
    isNextBtnEnabled = true;
    return session.IsLessonOver();
}
