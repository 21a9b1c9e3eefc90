/*
 * Plans what the learner studies and keeps the word records up to date. A day's plan is built from
 * the profile's word list, saved through Player and held in lazily loaded state. Starting a job
 * sets a name and id in StudyJob, from which PrepareStudyJobWords fills the shared
 * exerciseWordList. Lessons hold copies, so results reach the profile through UpdateExerciseList,
 * DisableWordLocally or UpdateProfileWordList. A word with n equal to 1 is new, and one with d
 * equal to 1 is kept out of the random pools.
 */
#include "Words.h"

#include "AppDictionaries.h"
#include "Breadcrumbs.h"
#include "Hearts.h"
#include "Player.h"
#include "StudyJob.h"
#include "TimeFormat.h"
#include "Vocabulary.h"

#include <QSet>

#include <algorithm>

// Words::domain, rng and the other non-constant statics are defined in CoreState.cpp.

namespace {
std::function<QDateTime()>& clockRef()
{
    static std::function<QDateTime()> clock;
    return clock;
}

struct LazyState {
    bool loaded = false;
    Exercises dailyExercises;
    std::vector<int> questionModeRandomer;
};

LazyState& lazy()
{
    static LazyState s;
    return s;
}

std::vector<LessonWord>& userWords() { return Player::profile.userWords.list; }

int lessonSize() { return Player::profile.gameSettings.exercise_size; }

// Returns the first match as a pointer into the profile's vector: writing through it changes the
// profile, and adding or erasing words can leave it dangling.
LessonWord* findUserWord(int id)
{
    for (LessonWord& w : userWords())
        if (w.i == id)
            return &w;
    return nullptr;
}

// Position of the first learner word of each id, for lookups of many ids at once.
class UserWordIndex {
    static constexpr int kIndexedIds = 1 << 20;

public:
    // The index holds positions, not records, so it stays right only while no word is added,
    // removed or moved. Build one per call and drop it.
    UserWordIndex()
    {
        const auto& words = userWords();
        int maxId = -1;
        for (const LessonWord& w : words)
            if (w.i < kIndexedIds)
                maxId = std::max(maxId, w.i);
        pos_.assign(static_cast<size_t>(maxId + 1), -1);
        // Walks backwards so that the earliest of several records with one id is written last and
        // wins, as in findUserWord: with id 7 at positions 5 and 2, pos_[7] ends as 2.
        for (int k = static_cast<int>(words.size()) - 1; k >= 0; --k)
            if (words[k].i >= 0 && words[k].i < kIndexedIds)
                pos_[words[k].i] = k;
    }
    const LessonWord* find(int id) const
    {
        if (id >= kIndexedIds) // far beyond any vocabulary: plain search
            return findUserWord(id);
        if (id < 0 || id >= static_cast<int>(pos_.size()) || pos_[id] < 0)
            return nullptr;
        return &userWords()[pos_[id]];
    }

private:
    std::vector<int> pos_;
};

// The level whose quota a word counts against: A1..B2 their own, C1 and C2 both "C1".
QString quotaLevel(int wordId)
{
    const VocabularyWord* v = Vocabulary::SearchWordById(wordId);
    if (!v)
        return {};
    if (v->lv == QLatin1String("C2"))
        return QStringLiteral("C1");
    return v->lv;
}

// Shuffles the pool and fills the lesson list with copies from its start, up to cap.
void fillFromPool(std::vector<LessonWord> pool, int cap)
{
    // Cleared before the early return, so a job without words gives an empty lesson and not the
    // previous one.
    Words::exerciseWordList.clear();
    if (pool.empty())
        return;
    Words::Shuffle(pool);
    for (const LessonWord& w : pool) {
        if (static_cast<int>(Words::exerciseWordList.size()) >= cap)
            break;
        Words::exerciseWordList.push_back(Words::CopyLessonWord(w));
    }
}

// The learner's active words among ids, in id order, with the given new flag.
std::vector<LessonWord> poolFromIds(const std::vector<int>& ids, int newFlag)
{
    std::vector<LessonWord> pool;
    const UserWordIndex index;
    for (int id : ids) {
        const LessonWord* w = index.find(id);
        if (w && w->d != 1 && w->n == newFlag)
            pool.push_back(*w);
    }
    return pool;
}

const Dictionary* findUserDictionary(int id)
{
    for (const Dictionary& d : Player::profile.userDictionaries.list)
        if (d.id == id)
            return &d;
    return nullptr;
}

const AppDictionary* findAppDictionary(int id)
{
    for (const AppDictionary& d : AppDictionaries::list())
        if (d.id == id)
            return &d;
    return nullptr;
}

// A lesson from the learner's words of one dictionary (none when the dictionary is missing):
// repeat words (newFlag 0) or new ones (1), shuffled, up to the lesson size.
template <typename D> void fillFromDictionary(const D* dictionary, int newFlag)
{
    Words::exerciseWordListIsLive = false;
    fillFromPool(dictionary ? poolFromIds(dictionary->wordIds, newFlag) : std::vector<LessonWord>{}, lessonSize());
}

// Copies the records, because callers shuffle the pool and the profile's list must keep its order:
// CreateNewAndIntervalExercises relies on the newest words being at its end.
std::vector<LessonWord> learnerPool(int newFlag)
{
    std::vector<LessonWord> pool;
    for (const LessonWord& w : userWords())
        if (w.d != 1 && w.n == newFlag)
            pool.push_back(w);
    return pool;
}
} // namespace

// ---- clock --------------------------------------------------------------------

QDateTime Words::Now()
{
    if (clockRef())
        return clockRef()();
    return QDateTime::currentDateTime();
}

QDateTime Words::SystemNow() { return Now(); }

void Words::SetClock(std::function<QDateTime()> clock) { clockRef() = std::move(clock); }

void Words::ResetClock() { clockRef() = nullptr; }

// ---- lazy state ---------------------------------------------------------------

void Words::EnsureLoaded()
{
    LazyState& s = lazy();
    if (s.loaded)
        return;
    // Set before the work, so a nested call made while loading returns at once and does not load
    // again.
    s.loaded = true;
    s.dailyExercises = Player::GetDailyExercises();
    FillQuestionModeRandomer();
}

Exercises& Words::dailyExercises()
{
    EnsureLoaded();
    return lazy().dailyExercises;
}

std::vector<int>& Words::questionModeRandomer()
{
    EnsureLoaded();
    return lazy().questionModeRandomer;
}

int Words::RandomIndex(int n)
{
    // Both ends are included, so n must be at least 1; Shuffle meets this by stopping at one
    // element.
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(rng);
}

// ---- day level ----------------------------------------------------------------

bool Words::isNewDay() { return Now() >= Player::GetApplicationTomorrow(); }

// Takes the wanted number per level and subtracts the new words the learner already has. The
// result is the shared newWordDownloadList itself, so a caller that lowers the counts changes that
// list.
std::map<QString, int>& Words::GetNewWordDownloadList(int days)
{
    const LevelData& l = Player::profile.gameSettings.levelData;
    auto& q = newWordDownloadList;
    // The integer division rounds down per day, before the days are multiplied in: a share of 65
    // gives 65 * 10 / 100 = 6 a day and 12 for two days, while a share of 5 gives 0.
    q[QStringLiteral("A1")] = days * (l.wordAmountA1 * newWordsPerDayAmount / 100);
    q[QStringLiteral("A2")] = days * (l.wordAmountA2 * newWordsPerDayAmount / 100);
    q[QStringLiteral("B1")] = days * (l.wordAmountB1 * newWordsPerDayAmount / 100);
    q[QStringLiteral("B2")] = days * (l.wordAmountB2 * newWordsPerDayAmount / 100);
    q[QStringLiteral("C1")] = days * (l.wordAmountC1 * newWordsPerDayAmount / 100);

    auto anyLeft = [&q] {
        return std::any_of(q.begin(), q.end(), [](const auto& kv) { return kv.second > 0; });
    };
    for (const LessonWord& w : userWords()) {
        if (w.n != 1)
            continue;
        // Each new word uses up one place in its level, and words with d equal to 1 count as well.
        // Surplus words are passed over, so no count is taken below 0.
        auto it = q.find(quotaLevel(w.i));
        if (it != q.end() && it->second >= 1) {
            --it->second;
            continue;
        }
        if (!anyLeft())
            break;
    }
    return q;
}

// Applies a preset of level shares, each row adding up to 100. A level without a row, such as C1,
// leaves the settings as they are.
void Words::SetLevel(const QString& level)
{
    struct Preset {
        const char* level;
        int a1, a2, b1, b2, c1;
    };
    static const Preset kPresets[] = {
        {"A1", 70, 20, 10, 0, 0},
        {"A2", 10, 65, 20, 5, 0},
        {"B1", 0, 15, 75, 10, 0},
        {"B2", 0, 5, 20, 75, 0},
    };
    for (const Preset& p : kPresets) {
        if (level != QLatin1String(p.level))
            continue;
        LevelData& l = Player::profile.gameSettings.levelData;
        l.level = level;
        l.wordAmountA1 = p.a1;
        l.wordAmountA2 = p.a2;
        l.wordAmountB1 = p.b1;
        l.wordAmountB2 = p.b2;
        l.wordAmountC1 = p.c1;
        l.isCustomLevel = false;
        return;
    }
}

// Fills the plan in order of preference: new words with their interval test, struggling,
// dictionary, then popular words. With an amount of 4 and words of every kind, the first three
// steps give 2, 1 and 1 exercises and popular words add none. With an amount of 1, the new-word
// pair still gives 2.
void Words::ScheduleDailyExercises()
{
    // Loading first matters: otherwise the first later use would call EnsureLoaded and replace the
    // plan kept below with what the store returns.
    EnsureLoaded();
    GameSettings& g = Player::profile.gameSettings;
    const int amount = g.exercise_amount;
    Exercises built;

    Breadcrumbs::Log(QStringLiteral("isUseTime ") + g.newWords.lastUse + QStringLiteral(" patch ")
                     + QString::number(Player::Store().GetInt(PrefKeys::ApplyPatchTime, 0)));
    if (g.newWords.isUseTime()) {
        Breadcrumbs::Log(QStringLiteral("libc 30"));
        CreateNewAndIntervalExercises(built);
        g.newWords.SetLastUse();
    }
    if (static_cast<int>(built.exerciseList.size()) < amount)
        CreateExercisesFromStruggling(built);
    Breadcrumbs::Log(QStringLiteral("libc 31"));
    if (static_cast<int>(built.exerciseList.size()) < amount)
        CreateExercisesFromDictionary(built);
    Breadcrumbs::Log(QStringLiteral("libc 32"));
    CreateExercisesFromPopular(built, amount - static_cast<int>(built.exerciseList.size()));
    Breadcrumbs::Log(QStringLiteral("libc 33"));

    lazy().dailyExercises = std::move(built);
    Player::SaveDailyExercises(lazy().dailyExercises);
}

// Adds two exercises with the same words, one to learn them and one typed as the interval test,
// which SetRandomExerciseId holds back until its unlock time.
Exercises& Words::CreateNewAndIntervalExercises(Exercises& daily)
{
    const int size = lessonSize();
    Exercise newWords;
    newWords.title = ExerciseTitles::NewWords;
    newWords.exerciseType = ExerciseTitles::TypeNewWords;
    Exercise interval;
    interval.title = ExerciseTitles::IntervalTest;
    interval.exerciseType = ExerciseTitles::TypeIntervalWords;

    const auto& words = userWords();
    // Starts from the end of the list, where AddNewVocabularyWord puts words, so the latest
    // additions come first.
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        if (static_cast<int>(newWords.wordList.size()) >= size)
            break;
        if (it->n == 1 && it->d != 1) {
            newWords.wordList.push_back(CopyLessonWord(*it));
            interval.wordList.push_back(CopyLessonWord(*it));
        }
    }
    if (!newWords.wordList.empty()) {
        daily.exerciseList.push_back(std::move(newWords));
        daily.exerciseList.push_back(std::move(interval));
        // Overwrites the unlock time left by an earlier test, so that it does not open this one.
        Player::SaveIntervalExerciseAccessTime(QString());
    }
    return daily;
}

Exercises& Words::CreateExercisesFromStruggling(Exercises& daily)
{
    std::vector<LessonWord> pool;
    for (const LessonWord& w : userWords())
        if (w.d != 1 && w.r < 0)
            pool.push_back(w);
    Shuffle(pool);
    Exercise ex;
    ex.title = ExerciseTitles::StrugglingWords;
    const int size = lessonSize();
    for (const LessonWord& w : pool) {
        if (static_cast<int>(ex.wordList.size()) >= size)
            break;
        ex.wordList.push_back(CopyLessonWord(w));
    }
    if (!ex.wordList.empty())
        daily.exerciseList.push_back(std::move(ex));
    return daily;
}

// Draws on the learner's own dictionaries and on those built-in ones that one of them refers to
// through subjectDictionaryId. Ids without a usable learner record take no place in the lesson.
Exercises& Words::CreateExercisesFromDictionary(Exercises& daily)
{
    std::vector<int> ids;
    QSet<int> seen;
    auto add = [&](const std::vector<int>& list) {
        for (int id : list)
            if (!seen.contains(id)) {
                seen.insert(id);
                ids.push_back(id);
            }
    };
    const auto& mine = Player::profile.userDictionaries.list;
    for (const Dictionary& d : mine)
        add(d.wordIds);
    for (const AppDictionary& a : AppDictionaries::list()) {
        const bool copied
            = std::any_of(mine.begin(), mine.end(), [&](const Dictionary& d) { return d.subjectDictionaryId == a.id; });
        if (copied)
            add(a.wordIds);
    }
    if (ids.empty())
        return daily;
    Shuffle(ids);

    Exercise ex;
    ex.title = ExerciseTitles::DictionaryWords;
    const int size = lessonSize();
    const UserWordIndex index;
    for (int id : ids) {
        if (static_cast<int>(ex.wordList.size()) >= size)
            break;
        const LessonWord* w = index.find(id);
        if (w && w->d != 1)
            ex.wordList.push_back(CopyLessonWord(*w));
    }
    if (!ex.wordList.empty())
        daily.exerciseList.push_back(std::move(ex));
    return daily;
}

Exercises& Words::CreateExercisesFromPopular(Exercises& daily, int amount)
{
    // The amount is 0 or below when the earlier steps have already filled the plan.
    if (amount <= 0)
        return daily;
    std::vector<LessonWord> pool;
    for (const LessonWord& w : userWords())
        if (w.d != 1)
            pool.push_back(w);
    const int size = lessonSize();
    for (int k = 0; k < amount; ++k) {
        // Shuffled anew for each exercise, so a word can recur from one exercise to the next. With
        // 3 words and a lesson size of 10, each exercise holds the same 3.
        Shuffle(pool);
        Exercise ex;
        ex.title = ExerciseTitles::PopularWords;
        for (const LessonWord& w : pool) {
            if (static_cast<int>(ex.wordList.size()) >= size)
                break;
            ex.wordList.push_back(CopyLessonWord(w));
        }
        if (!ex.wordList.empty())
            daily.exerciseList.push_back(std::move(ex));
    }
    return daily;
}

// Builds weights by repetition: in an even draw, a mode listed 25 times is five times as likely as
// one listed 5 times. With all options on there are 25 + 25 + 5 + 5 + 25 = 85 entries; with all
// off, 25 entries of mode 1, so the list is never empty.
void Words::FillQuestionModeRandomer()
{
    const bool audio = Player::IsOptionEnabled(QStringLiteral("exerciseTypeAudio")) == 1;
    const bool remember = Player::IsOptionEnabled(QStringLiteral("exerciseTypeRemember")) == 1;
    const bool photo = Player::IsOptionEnabled(QStringLiteral("exerciseTypePhoto")) == 1;
    std::vector<int> modes;
    modes.insert(modes.end(), 25, 1);
    if (audio)
        modes.insert(modes.end(), 25, 2);
    if (remember && audio)
        modes.insert(modes.end(), 5, 3);
    if (remember)
        modes.insert(modes.end(), 5, 4);
    if (photo)
        modes.insert(modes.end(), 25, 5);
    lazy().questionModeRandomer = std::move(modes);
}

// ---- study jobs ---------------------------------------------------------------

void Words::SetRandomExerciseId()
{
    // An unlock time that does not parse counts as unset: the interval test stays locked.
    const auto unlock = TimeFormat::ParseDateTime(Player::GetIntervalExerciseAccessTime());
    const QDateTime now = Now();
    const auto& list = dailyExercises().exerciseList;
    // Takes the first open exercise in plan order, not a random one. Its index becomes the job's
    // id, by which PrepareDailyExercise finds it again.
    for (size_t k = 0; k < list.size(); ++k) {
        const Exercise& ex = list[k];
        if (ex.isFinished)
            continue;
        // The test is passed over while no unlock time is known or the time is still ahead; one
        // set for 10:00 opens at 10:00 exactly.
        if (ex.exerciseType == ExerciseTitles::TypeIntervalWords && !(unlock && *unlock <= now))
            continue;
        StudyJob::CreateNewJob(JobNames::DailyExercise, Hearts::isUnlimitedMode(), static_cast<int>(k));
        return;
    }
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, Hearts::isUnlimitedMode(), -1);
}

// A daily exercise is started again under its own id. For other jobs PrepareStudyJobWords keeps
// the words still in exerciseWordList, so they must not be cleared in between.
void Words::RepeatExercise()
{
    if (StudyJob::name == JobNames::DailyExercise && StudyJob::id >= 0)
        StudyJob::CreateNewJob(JobNames::DailyExercise, Hearts::isUnlimitedMode(), StudyJob::id);
    else
        StudyJob::CreateNewJob(JobNames::RepeatExercise, Hearts::isUnlimitedMode(), -1);
}

void Words::SetFreeHeartExercise() { StudyJob::CreateNewJob(JobNames::EarnFreeHeart, true, -1); }

void Words::StartFixMistakesLesson() { StudyJob::CreateNewJob(JobNames::FixMistakesLesson, true, -1); }

// ---- lesson word lists --------------------------------------------------------

void Words::PrepareDailyExercise()
{
    exerciseWordList.clear();
    exerciseWordListIsLive = false;
    const auto& list = dailyExercises().exerciseList;
    if (StudyJob::id < 0 || StudyJob::id >= static_cast<int>(list.size()))
        return;
    const UserWordIndex index;
    // The plan holds copies from the time it was made, so only its ids are used: the current
    // records bring in progress made since, and words disabled since then drop out.
    for (const LessonWord& planned : list[StudyJob::id].wordList) {
        const LessonWord* w = index.find(planned.i);
        if (w && w->d != 1)
            exerciseWordList.push_back(CopyLessonWord(*w));
    }
}

void Words::PrepareRandomRepeatWords(int forceAmount)
{
    exerciseWordListIsLive = false;
    fillFromPool(learnerPool(0), forceAmount > 0 ? forceAmount : lessonSize());
}

void Words::PrepareRandomNewWords(int forceAmount)
{
    exerciseWordListIsLive = false;
    fillFromPool(learnerPool(1), forceAmount > 0 ? forceAmount : lessonSize());
}

void Words::PrepareRandomUserDicRepeatWords()
{
    fillFromDictionary(findUserDictionary(StudyJob::id), 0);
}

void Words::PrepareRandomUserDicNewWords()
{
    fillFromDictionary(findUserDictionary(StudyJob::id), 1);
}

void Words::PrepareRandomAppDicRepeatWords()
{
    fillFromDictionary(findAppDictionary(StudyJob::id), 0);
}

void Words::PrepareRandomAppDicNewWords()
{
    fillFromDictionary(findAppDictionary(StudyJob::id), 1);
}

// Marks the list live, so UpdateExerciseList also changes the profile's record. Words come in the
// order of the mistakes list, unshuffled, and those with d equal to 1 are kept.
void Words::PrepareFixMistakeLessonWords()
{
    exerciseWordList.clear();
    exerciseWordListIsLive = true;
    const int size = lessonSize();
    const UserWordIndex index;
    for (const Mistake& m : Player::profile.gameSettings.mistakes.list) {
        if (static_cast<int>(exerciseWordList.size()) >= size)
            break;
        if (const LessonWord* w = index.find(m.wordId))
            exerciseWordList.push_back(*w);
    }
}

// Chooses the lesson by job name. A dictionary or daily job without an id, a repeat with no words
// left from before, and an unknown name all end in the last branch, a random repeat lesson.
void Words::PrepareStudyJobWords()
{
    const QString& job = StudyJob::name;
    const bool hasId = StudyJob::id >= 0;
    if (job == JobNames::DailyExercise && hasId)
        PrepareDailyExercise();
    else if (job == JobNames::RepeatExercise && !exerciseWordList.empty())
        return; // the previous lesson's words, as it left them
    else if (job == JobNames::RepeatAppWords)
        PrepareRandomRepeatWords(0);
    else if (job == JobNames::LearnAppWords)
        PrepareRandomNewWords(0);
    else if (job == JobNames::EarnFreeHeart)
        AppHasOldWords() ? PrepareRandomRepeatWords(5) : PrepareRandomNewWords(5);
    else if (job == JobNames::RepeatUserDictionary && hasId)
        PrepareRandomUserDicRepeatWords();
    else if (job == JobNames::LearnUserDictionary && hasId)
        PrepareRandomUserDicNewWords();
    else if (job == JobNames::RepeatAppDictionary && hasId)
        PrepareRandomAppDicRepeatWords();
    else if (job == JobNames::LearnAppDictionary && hasId)
        PrepareRandomAppDicNewWords();
    else if (job == JobNames::FixMistakesLesson)
        PrepareFixMistakeLessonWords();
    else
        PrepareRandomRepeatWords(0);
}

// ---- upkeep -------------------------------------------------------------------

LessonWord Words::CopyLessonWord(const LessonWord& w) { return w; }

// Only the first entry with the id is replaced in the lesson. The write to the profile does not
// depend on finding the word there.
void Words::UpdateExerciseList(const LessonWord& lessonWord)
{
    for (LessonWord& w : exerciseWordList) {
        if (w.i == lessonWord.i) {
            w = lessonWord;
            break;
        }
    }
    if (exerciseWordListIsLive)
        if (LessonWord* mine = findUserWord(lessonWord.i))
            *mine = lessonWord;
}

// Stores the record as given; d is not set here, so the caller must have set it. The profile is
// saved even when the id is unknown.
void Words::DisableWordLocally(const LessonWord& lessonWord)
{
    if (LessonWord* mine = findUserWord(lessonWord.i))
        *mine = lessonWord;
    Player::SaveProfileDataOnLocal();
}

// Ids the learner does not have are ignored, and the profile is not saved here, unlike in
// DisableWordLocally.
void Words::UpdateProfileWordList(const std::vector<LessonWord>& studyWordList)
{
    for (const LessonWord& w : studyWordList)
        if (LessonWord* mine = findUserWord(w.i))
            *mine = w;
}

// Returns true only when a record was added. A word already in the list is switched back on with
// its other fields, and so its progress, kept.
bool Words::AddNewVocabularyWord(const VocabularyWord& vocabularyWord)
{
    if (LessonWord* mine = findUserWord(vocabularyWord.i)) {
        mine->d = 0;
        return false;
    }
    userWords().push_back(LessonWord(vocabularyWord.i));
    return true;
}

bool Words::AppHasOldWords()
{
    const auto& words = userWords();
    return std::any_of(words.begin(), words.end(), [](const LessonWord& w) { return w.n != 1; });
}

// ---- dictionaries -------------------------------------------------------------

int Words::GetNewDictionaryId()
{
    // Finds the lowest free id: with 0, 1 and 3 in use it returns 2. An id freed by a deletion can
    // therefore be given out again.
    const auto& list = Player::profile.userDictionaries.list;
    for (int id = 0;; ++id)
        if (std::none_of(list.begin(), list.end(), [id](const Dictionary& d) { return d.id == id; }))
            return id;
}

void Words::UpdateDictionaryInList(const Dictionary& newDictionary)
{
    auto& list = Player::profile.userDictionaries.list;
    for (Dictionary& d : list) {
        if (d.id == newDictionary.id) {
            d = newDictionary;
            return;
        }
    }
    list.push_back(newDictionary);
}

void Words::DeleteDictionaryInList(int dictionaryId)
{
    auto& list = Player::profile.userDictionaries.list;
    auto it = std::find_if(list.begin(), list.end(), [&](const Dictionary& d) { return d.id == dictionaryId; });
    if (it != list.end())
        list.erase(it);
}

void Words::ResetForTests()
{
    ResetClock();
    rng.seed(std::mt19937::default_seed);
    domain = QStringLiteral("https://127.0.0.1:8443/edu");
    for (auto& kv : newWordDownloadList)
        kv.second = 0;
    exerciseWordList.clear();
    exerciseWordListIsLive = false;
    // Clears the loaded mark too, so the next use reads the store again.
    lazy() = LazyState();
}
