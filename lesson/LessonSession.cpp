/*
 * Runs one lesson: it draws words, builds questions, scores answers and decides what follows a
 * card. PrepareLesson comes first and preloads a question; PlayNewQuestion makes it current, and
 * AnimationInFinished preloads the next while that one is on screen. Words come from a buffer of
 * up to four shared LessonWord objects, so a score given to a question's word is seen by the
 * buffer as well. NextQuestionStep and RememberStep choose between going on and ending, and
 * finished_ lets a lesson end once.
 */
#include "LessonSession.h"

#include "AppDictionaries.h"
#include "Hearts.h"
#include "Player.h"
#include "StudyJob.h"
#include "TimeFormat.h"
#include "Words.h"

#include <algorithm>

namespace {
constexpr int kPointsStep = 10;
constexpr int kPointsMax = 100;
constexpr int kAnswersPerWord = 3;
constexpr int kBufferSize = 4;
// A draw from 0 to 100 of at most this lets a further word into a buffer of 2 or 3.
constexpr int kEnterDrawMax = 49;

bool earnHeartLesson() { return StudyJob::name == JobNames::EarnFreeHeart; }

void eraseAll(std::vector<int>& ids, int id)
{
    // Walks from the back, because an erase shifts the later ids and a forward walk would skip one
    // of two equal neighbours.
    for (int k = static_cast<int>(ids.size()) - 1; k >= 0; --k)
        if (ids[k] == id)
            ids.erase(ids.begin() + k);
}
} // namespace

LessonSession::LessonSession(RandomDraw draw, LessonClock clock) : draw_(std::move(draw)), clock_(std::move(clock))
{
    isFreeRefillUsed = Player::profile.gameSettings.isFreeRefillUsed;
}

// ---- start ----------------------------------------------------------------------

LessonStart LessonSession::PrepareLesson()
{
    // The list has to be built first: the question total and the first preload both read
    // Words::exerciseWordList.
    Words::PrepareStudyJobWords();
    SetTotalQuestionsAmount();
    const QDate today = clock_().date();
    lessonStartDayTime = TimeFormat::FormatDate(today);
    lessonStartMonthTime = TimeFormat::FormatMonth(today);
    PreloadNewQuestion();
    return preloaded_ ? LessonStart::Ready : LessonStart::AllDone;
}

void LessonSession::SetTotalQuestionsAmount()
{
    totalQuestions = kAnswersPerWord * static_cast<int>(Words::exerciseWordList.size());
}

bool LessonSession::ShowsUnlimitedGiftFirst() const
{
    return StudyJob::unlimitedMode && !earnHeartLesson() && !Player::profile.gameSettings.isUnlimitedMode;
}

// ---- questions ------------------------------------------------------------------

std::shared_ptr<LessonWord> LessonSession::GetNewWord()
{
    const int count = static_cast<int>(Words::exerciseWordList.size());
    const int buffered = static_cast<int>(bufferWordList.size());
    const bool wordsLeft = currentWordKey < count;
    if (buffered == 0 && !wordsLeft)
        return nullptr;
    // With at most one word buffered a further word enters without a draw; with two or three it
    // enters on a draw of 0 to 49, which is 50 of 101 values; with four none does. The tests
    // short-circuit, so a draw is used up only in the middle case, which matters for a seeded
    // sequence.
    const bool enters = wordsLeft
        && (buffered <= 1 || (buffered < kBufferSize && draw_(0, 100) <= kEnterDrawMax));
    if (enters) {
        auto word = std::make_shared<LessonWord>(Words::exerciseWordList[currentWordKey]);
        bufferWordList.push_back({word, 0});
        ++currentWordKey;
        return word;
    }
    return bufferWordList[draw_(0, buffered - 1)].lessonWord;
}

std::shared_ptr<LessonQuestion> LessonSession::PreloadNewQuestion()
{
    preloaded_.reset();
    lessonWord = GetNewWord();
    if (!lessonWord) {
        lessonIsOver = true;
        return nullptr;
    }
    // The mode is chosen while n is still 1, which gives the new-word card; clearing n afterwards
    // makes the word's next draw a real question. The other order would skip the card.
    preloaded_ = CreateRandomQuestionMode(lessonWord);
    if (lessonWord->n == 1) {
        lessonWord->n = 0;
        Words::UpdateExerciseList(*lessonWord);
    }
    nextWordId = lessonWord->i;
    return preloaded_;
}

std::shared_ptr<LessonQuestion> LessonSession::CreateRandomQuestionMode(const std::shared_ptr<LessonWord>& word)
{
    const int mode = word->n == 1 ? QuestionModes::NewWord
                                  : QuestionDraw::DrawQuestionMode(*word, Words::questionModeRandomer(), draw_);
    return BuildQuestion(mode, word);
}

std::shared_ptr<LessonQuestion> LessonSession::BuildQuestion(int mode, const std::shared_ptr<LessonWord>& word)
{
    auto q = std::make_shared<LessonQuestion>(mode, word);
    const GameSettings& g = Player::profile.gameSettings;
    if (q->PlaysWord())
        q->isQuestionWordShown = g.showQuestionWord;
    // In mode 3 the hint can only reveal the word, so it is offered just when the word is hidden;
    // mode 4 and the new-word card have none.
    q->isHintBtnEnabled = mode == QuestionModes::KnowWord ? !q->isQuestionWordShown
                                                          : mode != QuestionModes::KnowPicture && mode != QuestionModes::NewWord;
    if (q->IsChoice()) {
        q->randomWrongWords = QuestionDraw::PrepareRandomWrongWords(*word, mode, Player::profile.userWords.list, draw_);
        q->answers = QuestionDraw::LayOutAnswers(*word, q->randomWrongWords, draw_);
        // Splits the slots for judging and hints: a right answer in slot 2 of four gives
        // rightPosition 2 and wrongAnswerList {0, 1, 3}.
        for (int k = 0; k < static_cast<int>(q->answers.size()); ++k) {
            if (q->answers[k].isCorrect)
                q->rightPosition = k;
            else
                q->wrongAnswerList.push_back(k);
        }
    }
    return q;
}

std::shared_ptr<LessonQuestion> LessonSession::PlayNewQuestion()
{
    if (finished_)
        return nullptr;
    // A card can be left before the question's slide-in ended (a skip opens it at once):
    // the next question is built now.
    if (!preloaded_ && !lessonIsOver)
        PreloadNewQuestion();
    if (!preloaded_)
        return nullptr;
    current_ = std::move(preloaded_);
    preloaded_.reset();
    return current_;
}

void LessonSession::AnimationInFinished(LessonQuestion& question)
{
    // Compared by address, so a late animation signal from an earlier question does nothing.
    if (&question != current_.get())
        return; // a question already left behind
    if (question.mode == QuestionModes::NewWord)
        question.isNextBtnEnabled = true;
    if (!preloaded_)
        PreloadNewQuestion();
}

// ---- scoring --------------------------------------------------------------------

BufferQuestion* LessonSession::findEntry(int wordId)
{
    for (BufferQuestion& entry : bufferWordList)
        if (entry.lessonWord->i == wordId)
            return &entry;
    return nullptr;
}

void LessonSession::eraseEntry(int wordId)
{
    std::erase_if(bufferWordList, [wordId](const BufferQuestion& e) { return e.lessonWord->i == wordId; });
}

bool LessonSession::TakeHeart()
{
    int& hearts = Player::profile.gameSettings.hearts;
    // Tells whether a heart was really taken: at 0 hearts the count stays 0 and the screens get no
    // "-1".
    const bool taken = hearts > 0;
    hearts = std::max(hearts - 1, 0);
    return taken;
}

AnswerEffect LessonSession::AnswerIsCorrect(LessonWord& word)
{
    AnswerEffect effect;
    ++totalRepeats;
    ++word.r;
    Words::UpdateExerciseList(word);
    effect.playCorrectSound = true;
    ++correctAnswers;
    if (!earnHeartLesson()) {
        // The step grows with each right answer in a row: 10, 20, 30, up to 100. Three in a row
        // from zero add 60 to totalPoints; a mistake or skip sets the step back to 0.
        addPoints = std::min(addPoints + kPointsStep, kPointsMax);
        totalPoints += addPoints;
        effect.showPointsPopup = true;
    }
    effect.addPoints = effect.showPointsPopup ? addPoints : 0;
    if (BufferQuestion* entry = findEntry(word.i)) {
        // guessed is raised only below, so 2 here means this is the third right answer and the
        // word leaves the buffer.
        if (entry->guessed >= kAnswersPerWord - 1)
            eraseEntry(word.i);
        else
            ++entry->guessed;
    }
    return effect;
}

AnswerEffect LessonSession::AnswerIsWrong(LessonWord& word)
{
    AnswerEffect effect;
    word.r -= 2;
    Words::UpdateExerciseList(word);
    effect.playWrongSound = true;
    if (!StudyJob::unlimitedMode)
        effect.heartLost = TakeHeart();
    Player::SaveProfileDataOnLocal();
    if (!earnHeartLesson()) {
        addPoints = 0;
        hasMistake = true;
        ++mistakeAmount;
    }
    return effect;
}

AnswerEffect LessonSession::SkipQuestion(LessonWord& word)
{
    AnswerEffect effect;
    word.r -= 2;
    Words::UpdateExerciseList(word);
    // In unlimited mode a skip is silent and costs no heart, but the points step and the mistake
    // count below still change.
    if (!StudyJob::unlimitedMode) {
        effect.playWrongSound = true;
        effect.heartLost = TakeHeart();
    }
    Player::SaveProfileDataOnLocal();
    addPoints = 0;
    hasMistake = true;
    ++mistakeAmount;
    return effect;
}

double LessonSession::ProgressFraction() const
{
    // An empty lesson counts as complete, which also avoids dividing by zero. Four words make 12
    // questions, so 3 right answers give 0.25.
    if (totalQuestions <= 0)
        return 1.0;
    return std::min(1.0, static_cast<double>(correctAnswers) / totalQuestions);
}

// ---- the lesson bar ------------------------------------------------------------

bool LessonSession::UsesShortPanel() const { return earnHeartLesson(); }

QString LessonSession::HeartsText() const
{
    if (StudyJob::unlimitedMode)
        return QStringLiteral("\u221E");
    return QString::number(Player::profile.gameSettings.hearts);
}

void LessonSession::EnableUnlimitedMode()
{
    Player::profile.gameSettings.isUnlimitedMode = true;
    StudyJob::unlimitedMode = true;
    Player::SaveProfileDataOnLocal();
}

// ---- the word card --------------------------------------------------------------

bool LessonSession::nothingLeftToPlay() const { return lessonIsOver && !preloaded_; }

CardStep LessonSession::finishLesson()
{
    if (earnHeartLesson()) {
        GiveHeartForExercise();
        return CardStep::GaveHeartForExercise;
    }
    if (logEvent)
        logEvent(QStringLiteral("exercise_completed"));
    StopLesson();
    return CardStep::LessonCompleted;
}

CardStep LessonSession::NextQuestionStep(LessonQuestion& card)
{
    if (!card.isNextBtnEnabled || finished_)
        return CardStep::Ignored;
    const GameSettings& g = Player::profile.gameSettings;
    // Out of hearts, the card keeps its next button enabled, so the learner can go on from it
    // after a refill; this is why the lock comes after this test. The refill offer needs both
    // flags unset, the profile's and the lesson's own.
    if (g.hearts <= 0 && !StudyJob::unlimitedMode)
        return g.isFreeRefillUsed || isFreeRefillUsed ? CardStep::ShowHeartFinishSlider
                                                      : CardStep::ShowFreeRefillSlider;
    card.isNextBtnEnabled = false;
    // A lesson with no question left to start ends here too, whatever the count says.
    if (IsLessonOver() || nothingLeftToPlay())
        return finishLesson();
    return CardStep::PlayNextQuestion;
}

CardStep LessonSession::RememberStep(LessonQuestion& card)
{
    if (!card.isNextBtnEnabled || finished_)
        return CardStep::Ignored;
    card.isNextBtnEnabled = false;
    // Remembering a new word counts as the first of its three right answers.
    AnswerIsCorrect(*card.lessonWord);
    GetNewWord(); // may take a further word into the buffer
    if (nothingLeftToPlay())
        return finishLesson();
    return CardStep::PlayNextQuestion;
}

RemoveWordResult LessonSession::RemoveWord(LessonQuestion& card)
{
    RemoveWordResult result;
    if (finished_)
        return result;
    LessonWord& word = *card.lessonWord;
    if (const BufferQuestion* entry = findEntry(word.i)) {
        // A removed word counts as fully answered, so the total can still be reached: with 7 right
        // answers, 1 of them for this word, the count becomes 7 - 1 + 3 = 9.
        correctAnswers = correctAnswers - entry->guessed + kAnswersPerWord;
        eraseEntry(word.i);
    }
    word.n = 0;
    word.d = 1;
    Words::UpdateExerciseList(word);
    Words::DisableWordLocally(word);
    DeleteDisabledWordsInCustomDic(word.i);
    DeleteDisabledWordsInAppDict(word.i);
    // A question preloaded for the removed word must not be played next. The entry has already
    // left the buffer, so the new draw cannot pick it from there.
    if (preloaded_ && preloaded_->lessonWord->i == word.i && preloaded_.get() != &card) {
        PreloadNewQuestion();
        result.preloadedReplaced = true;
    }
    result.step = card.mode == QuestionModes::NewWord ? RememberStep(card) : NextQuestionStep(card);
    return result;
}

void LessonSession::DeleteDisabledWordsInCustomDic(int lessonWordId)
{
    for (Dictionary& d : Player::profile.userDictionaries.list)
        eraseAll(d.wordIds, lessonWordId);
    Player::SaveProfileDataOnLocal();
}

void LessonSession::DeleteDisabledWordsInAppDict(int lessonWordId)
{
    const auto& mine = Player::profile.userDictionaries.list;
    for (AppDictionary& a : AppDictionaries::list()) {
        // Only app dictionaries the learner has copied lose the word; the others keep it.
        const bool copied
            = std::any_of(mine.begin(), mine.end(), [&](const Dictionary& d) { return d.subjectDictionaryId == a.id; });
        if (copied)
            eraseAll(a.wordIds, lessonWordId);
    }
}

void LessonSession::ResetWordStats(LessonWord& word)
{
    word.r = 0;
    Words::UpdateExerciseList(word);
    if (BufferQuestion* entry = findEntry(word.i))
        entry->guessed = 0;
}

// ---- end ------------------------------------------------------------------------

LessonOutcome LessonSession::StopLesson()
{
    if (finished_)
        return outcome_;
    // Set before the bookkeeping; later calls return the stored outcome, so the results are not
    // recorded twice.
    finished_ = true;
    LessonCounters c;
    c.correctAnswers = correctAnswers;
    c.mistakeAmount = mistakeAmount;
    c.hasMistake = hasMistake;
    c.totalRepeats = totalRepeats;
    c.totalPoints = totalPoints;
    c.lessonStartDayTime = lessonStartDayTime;
    c.lessonStartMonthTime = lessonStartMonthTime;
    outcome_ = LessonEnd::StopLesson(c, clock_());
    accuracyRate = outcome_.accuracyRate;
    mistakeAmount = outcome_.mistakeAmount;
    return outcome_;
}

void LessonSession::GiveHeartForExercise()
{
    // Shares finished_ with StopLesson, so whichever runs first ends the lesson and the heart is
    // given once.
    if (finished_)
        return;
    finished_ = true;
    int& hearts = Player::profile.gameSettings.hearts;
    if (hearts < Hearts::maxAmount) {
        ++hearts;
        Player::SaveProfileDataOnLocal();
    }
}

QString LessonSession::CreateAudioFolderPath()
{
    const QStringList folders = AudioFolderPaths();
    // MIXED gives two folders, and a draw of 0 to 50 out of 0 to 99 takes the female one, so 51 in
    // 100. With one folder no draw is made.
    audioFolderPath = folders.size() > 1 && draw_(0, 99) <= 50 ? folders[1] : folders[0];
    return audioFolderPath;
}

QStringList LessonSession::AudioFolderPaths() const
{
    const GameSettings& g = Player::profile.gameSettings;
    if (g.gameVoice == QLatin1String("MIXED"))
        return {g.gamePronunciation + QStringLiteral("_MALE"), g.gamePronunciation + QStringLiteral("_FEMALE")};
    return {g.gamePronunciation + u'_' + g.gameVoice};
}
