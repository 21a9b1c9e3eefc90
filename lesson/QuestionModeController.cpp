/*
 * Turns one lesson question into properties for the screen and carries the learner's answers and
 * hints to it. The question judges each input against the session and returns a result only when
 * there is something to show; TakeResult and TakeHint then pass the effects to the lesson and emit
 * questionChanged. The usual order is AnimationInFinished, an answer, then ShowAnswer, which opens
 * the card once. The question is held by shared pointer, and the card works on the same one.
 */
#include "QuestionModeController.h"

#include "LessonController.h"
#include "LessonPictures.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "Vocabulary.h"

#include <QVariantMap>

namespace {

const VocabularyWord* Entry(int id) { return Vocabulary::SearchWordById(id); }
// A word missing from the vocabulary gives an empty text.
QString AlienOf(int id) { const VocabularyWord* w = Entry(id); return w ? w->alien : QString(); }
QString NativeOf(int id) { const VocabularyWord* w = Entry(id); return w ? w->native : QString(); }

} // namespace

// The card is given m_question because the question parameter has already been moved from. This
// relies on m_question being declared before m_card in the class, since members are initialised in
// that order.
QuestionModeController::QuestionModeController(LessonController* lesson, std::shared_ptr<LessonQuestion> question,
                                               QObject* parent)
    : ScreenController(parent), m_lesson(lesson), m_question(std::move(question)),
      m_card(new NewWordModeController(lesson, m_question, this))
{
    // For a new word the card is itself the question, so it shows at once instead of waiting for
    // ShowAnswer.
    if (m_question->mode == QuestionModes::NewWord)
        m_card->Show();
}

QuestionModeController::~QuestionModeController() = default;

QuestionModeController* QuestionModeController::Create(LessonController* lesson,
                                                       std::shared_ptr<LessonQuestion> question, QObject* parent)
{
    // The mode is read before any branch moves the pointer away. The new-word card, and any mode
    // without a class of its own, gets the base controller.
    switch (question->mode) {
    case QuestionModes::Translation: return new QuestionMode1Controller(lesson, std::move(question), parent);
    case QuestionModes::Audio: return new QuestionMode2Controller(lesson, std::move(question), parent);
    case QuestionModes::KnowWord: return new QuestionMode3Controller(lesson, std::move(question), parent);
    case QuestionModes::KnowPicture: return new QuestionMode4Controller(lesson, std::move(question), parent);
    case QuestionModes::Photo: return new QuestionMode5Controller(lesson, std::move(question), parent);
    case QuestionModes::Fill: return new QuestionMode6Controller(lesson, std::move(question), parent);
    case QuestionModes::Create: return new QuestionMode7Controller(lesson, std::move(question), parent);
    default: return new QuestionModeController(lesson, std::move(question), parent);
    }
}

int QuestionModeController::Mode() const { return m_question->mode; }
QString QuestionModeController::Title() const { return m_question->TitleKey(); }

QString QuestionModeController::QuestionWordAlien() const
{
    // The stars hide the word until the question marks it as shown; questionChanged makes the
    // screen read it again.
    return m_question->isQuestionWordShown ? AlienOf(m_question->lessonWord->i) : QStringLiteral("****");
}

QString QuestionModeController::QuestionWordNative() const { return NativeOf(m_question->lessonWord->i); }
QUrl QuestionModeController::QuestionWordPic() const { return LessonPictures::PictureOf(m_question->lessonWord->i); }

QVariantList QuestionModeController::AnswerList() const
{
    QVariantList out;
    // Only the Translation mode has learning-language words on its buttons; in the others the word
    // is the native text, the same as the caption.
    const bool alienAnswers = m_question->mode == QuestionModes::Translation;
    for (int k = 0; k < int(m_question->answers.size()); ++k) {
        const AnswerSlot& slot = m_question->answers[size_t(k)];
        const int id = slot.word.i;
        QString look;
        // The right button is tested first, so a correct press, where both slots are equal, looks
        // "right". With button 2 pressed and 0 right, 0 is "right", 2 is "wrong" and the rest stay
        // plain. Before an answer both slots are -1 and match no button.
        if (k == m_right)
            look = QStringLiteral("right");
        else if (k == m_pressed)
            look = QStringLiteral("wrong");
        out.append(QVariantMap{{QStringLiteral("label"), slot.label},
                               {QStringLiteral("word"), alienAnswers ? AlienOf(id) : NativeOf(id)},
                               {QStringLiteral("caption"), NativeOf(id)},
                               {QStringLiteral("picture"), m_question->mode == QuestionModes::Photo
                                                               ? LessonPictures::PictureOf(id) : QUrl()},
                               {QStringLiteral("look"), look},
                               {QStringLiteral("removed"), slot.isRemoved}});
    }
    return out;
}

bool QuestionModeController::IsAnswerBtnEnabled() const { return m_question->isAnswerBtnEnabled; }
bool QuestionModeController::HintBtnShown() const { return m_question->isHintBtnEnabled; }
QString QuestionModeController::Answer() const
{
    return m_question->answer ? AnswerTypeName(*m_question->answer) : QString();
}

// The common end of every answer and skip. The looks are stored before questionChanged, which
// makes the screen read answerList again, and answered comes last, so its handlers find the
// question already updated.
void QuestionModeController::TakeResult(const AnswerResult& result)
{
    m_lesson->StopSkipAnimation();
    m_pressed = result.pressedSlot;
    // For a correct answer the pressed slot serves as the right one; otherwise the result names
    // it.
    m_right = result.type == AnswerType::Correct ? result.pressedSlot : result.rightSlot;
    m_lesson->PlayAnswerEffect(result.effect);
    emit questionChanged();
    emit answered(AnswerTypeName(result.type));
}

void QuestionModeController::ChooseAnswer(int slot)
{
    // An empty result leaves everything as it was: no sound, no signal, no change of looks.
    if (const auto result = m_question->ChooseAnswer(m_lesson->session(), slot))
        TakeResult(*result);
}

void QuestionModeController::SetAsCorrectAnswer()
{
    if (const auto result = m_question->SetAsCorrectAnswer(m_lesson->session()))
        TakeResult(*result);
}

void QuestionModeController::SetAsWrongAnswer()
{
    if (const auto result = m_question->SetAsWrongAnswer(m_lesson->session()))
        TakeResult(*result);
}

void QuestionModeController::SkipQuestion()
{
    if (const auto result = m_question->Skip(m_lesson->session()))
        TakeResult(*result);
}

// The result says which effects apply, and they are independent of each other. The signal goes out
// in each case, because a hint can change the buttons, the shown word or the hint button itself.
void QuestionModeController::TakeHint(const HintResult& result)
{
    if (result.playTapSound)
        m_lesson->TapSound();
    if (result.playWrongSound)
        m_lesson->WrongSound();
    if (result.heartLost)
        m_lesson->HeartLost();
    emit questionChanged();
}

void QuestionModeController::UseFreeHint()
{
    if (const auto result = m_question->UseFreeHint(m_lesson->session()))
        TakeHint(*result);
}

void QuestionModeController::UsePaidHint()
{
    if (const auto result = m_question->UsePaidHint(m_lesson->session()))
        TakeHint(*result);
}

void QuestionModeController::TapHintBtn()
{
    // One tap takes at most one hint: the paid one is asked for only when the free one returned
    // nothing.
    if (const auto result = m_question->UseFreeHint(m_lesson->session()))
        TakeHint(*result);
    else
        UsePaidHint();
}

void QuestionModeController::ShowAnswer()
{
    // Opens the card once per question, so the session is not told of the same answer twice. A
    // call before any answer returns without setting the flag, so a later call still works; going
    // on would read an empty answer.
    if (m_cardOpened || !m_question->answer)
        return;
    m_cardOpened = true;
    const bool finished = m_question->ShowAnswer(m_lesson->session());
    const AnswerType type = *m_question->answer;
    // The cheer-up is drawn by whether the answer was correct, so a skip gets the same kind as a
    // wrong answer.
    m_card->Open(AnswerTypeName(type), m_lesson->DrawCheerup(type == AnswerType::Correct), finished);
}

void QuestionModeController::AnimationInFinished()
{
    m_lesson->session().AnimationInFinished(*m_question);
    m_lesson->PrebuildPreloadedQuestion();
    m_card->Refresh();
    // A question already answered or skipped during the slide-in stays silent, so the word does
    // not sound over the answer's effect.
    if (m_question->PlaysWord() && !m_question->answer)
        PlayWord(false, QStringLiteral("soundEnabled"));
}

void QuestionModeController::PlayWord(bool slowly, const QString& asker)
{
    m_lesson->PlayWord(*m_question, 0, slowly, asker);
}
