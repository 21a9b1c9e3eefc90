// Profile save/load, vocabulary load, new-word pick and daily scheduling over
// a learner with 10,000 words and a generated 3,105-word vocabulary.

#include "AppDictionaries.h"
#include "BuiltInResources.h"
#include "CoreState.h"
#include "Player.h"
#include "RecordsJson.h"
#include "Vocabulary.h"
#include "Words.h"
#include "../LearnerWords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {
constexpr int kWords = 3105;
const char* kLevels[] = {"A1", "A2", "B1", "B2", "C1", "C2"};

// Writes the generated vocabulary and its translation into a temporary folder on the first call;
// later calls return the same folder, which is removed when the program's static objects are
// destroyed.
QTemporaryDir& resources()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        written = true;
        QDir().mkpath(dir.path() + "/Vocabulary/en");
        nlohmann::json words = nlohmann::json::array();
        nlohmann::json tr = nlohmann::json::array();
        // Both arrays grow in the same pass because a translation entry has no id of its own:
        // entry k belongs to word k by position.
        for (int k = 0; k < kWords; ++k) {
            const std::string w = "word" + std::to_string(k);
            // The level cycles through all six names, as 7 leaves remainder 1 on division by 6: k
            // = 0, 1, 2 give A1, A2, B1. Every third word, from k = 0, has the article "a".
            words.push_back({{"i", k}, {"alien", w}, {"native", ""}, {"scr", "w\u025c\u02d0d" + std::to_string(k)},
                             {"localFile", 0}, {"exp1", "This is the first example sentence with " + w + "."},
                             {"exp2", "Another, somewhat longer example sentence that uses " + w + " too."},
                             {"exp1Native", ""}, {"exp2Native", ""},
                             {"mean", "a short explanation of what " + w + " means"}, {"meanNative", ""},
                             {"lv", kLevels[(k * 7) % 6]}, {"article", k % 3 ? "" : "a"}});
            tr.push_back({{"native", "\u0441\u043b\u043e\u0432\u043e" + std::to_string(k)},
                          {"exp1Native", "\u042d\u0442\u043e \u043f\u0435\u0440\u0432\u044b\u0439 \u043f\u0440\u0438\u043c\u0435\u0440 " + w},
                          {"exp2Native", "\u0415\u0449\u0451 \u043e\u0434\u0438\u043d \u0434\u043b\u0438\u043d\u043d\u044b\u0439 \u043f\u0440\u0438\u043c\u0435\u0440 " + w},
                          {"meanNative", "\u043a\u043e\u0440\u043e\u0442\u043a\u043e\u0435 \u043e\u0431\u044a\u044f\u0441\u043d\u0435\u043d\u0438\u0435"}});
        }
        nlohmann::json cats = nlohmann::json::array();
        for (int c = 0; c < 25; ++c)
            cats.push_back({{"id", c}, {"name", "category " + std::to_string(c)}});
        nlohmann::json subs = nlohmann::json::array();
        for (int t = 0; t < 83; ++t)
            subs.push_back({{"id", t}, {"name", "title " + std::to_string(t)}});
        // The two files are flushed and closed by their destructors at the end of this block,
        // before the folder is handed out.
        QFile v(dir.path() + "/Vocabulary/en/en_vocabulary");
        v.open(QIODevice::WriteOnly);
        v.write(QByteArray::fromStdString(nlohmann::json{{"list", words}}.dump()));
        QFile t(dir.path() + "/Vocabulary/en/ru");
        t.open(QIODevice::WriteOnly);
        t.write(QByteArray::fromStdString(
            nlohmann::json{{"list", tr}, {"categoryList", cats}, {"subtitleList", subs}}.dump()));
    }
    return dir;
}

// Static because SetUpLearner() gives its address to Player, which goes on using it in the timed
// loops.
MemoryPreferenceStore& store()
{
    static MemoryPreferenceStore s;
    return s;
}

// A learner with 10,000 words (ids wrap over the vocabulary, as a long-time learner's list may
// hold words of several tables), some struggling, some new, two dictionaries (one a copy).
void SetUpLearner()
{
    // The reset goes first: after it the core has to be pointed at its resources and its store
    // again.
    CoreState::ResetForTests();
    BuiltInResources::SetRoot(resources().path());
    Player::SetStore(&store());
    Player::profile = Profile();
    // Gives ids 0 to 9999, with r from -4 to 12, n = 1 for 9980 to 9999 and d = 1 for 200 words
    // (0, 50, up to 9950).
    FillLearnerWords(Player::profile, 10000);
    Dictionary mine;
    // Spreads 60 ids over the vocabulary, from 0 to 59 * 13 = 767, all below kWords.
    for (int k = 0; k < 60; ++k)
        mine.wordIds.push_back(k * 13);
    mine.name = "mine";
    Player::profile.userDictionaries.list.push_back(mine);
    Dictionary copy;
    copy.id = 1;
    copy.subjectDictionaryId = 44;
    // Reads index 35 without a check, so the list must hold at least 36 dictionaries.
    copy.wordIds = AppDictionaries::list()[35].wordIds;
    Player::profile.userDictionaries.list.push_back(copy);
    // Done here to keep the vocabulary's load out of the timed loops of the other benchmarks.
    Vocabulary::EnsureLoaded();
}

void BM_SaveProfile10000(benchmark::State& state)
{
    SetUpLearner();
    for (auto _ : state)
        Player::SaveProfileDataOnLocal();
    // Read once the timing is over: the length of the text the last pass saved, reported beside
    // the time.
    state.counters["chars"] = static_cast<double>(store().GetString("profile", "").size());
}
BENCHMARK(BM_SaveProfile10000)->Unit(benchmark::kMillisecond);

void BM_LoadProfile10000(benchmark::State& state)
{
    SetUpLearner();
    // Fills the store, outside the timed part, with the profile that each pass reads back.
    Player::SaveProfileDataOnLocal();
    for (auto _ : state) {
        // The profile is destroyed at the end of its pass, so freeing its words counts in the time
        // as well.
        Profile p = Player::GetProfileDataFromLocal();
        benchmark::DoNotOptimize(p.userWords.list.data());
    }
}
BENCHMARK(BM_LoadProfile10000)->Unit(benchmark::kMillisecond);

void BM_LoadVocabulary3105(benchmark::State& state)
{
    SetUpLearner();
    for (auto _ : state) {
        // The reset makes each pass load the vocabulary anew, and is itself part of the time.
        Vocabulary::ResetForTests();
        Vocabulary::EnsureLoaded();
        benchmark::DoNotOptimize(Vocabulary::list().data());
    }
}
BENCHMARK(BM_LoadVocabulary3105)->Unit(benchmark::kMillisecond);

void BM_GetNewWords(benchmark::State& state)
{
    SetUpLearner();
    // Keeps ids 0 to 1999, which leaves 2000 to 3104, or 1105 words, outside the learner's list.
    // The cut also drops the 20 words with n = 1, as they stand at the end.
    Player::profile.userWords.list.resize(2000); // the rest of the table is still to hand out
    for (auto _ : state) {
        // The quota is worked out inside the loop, so the figure covers both calls.
        auto quota = Words::GetNewWordDownloadList(3);
        auto words = Vocabulary::GetNewWords(quota);
        benchmark::DoNotOptimize(words.data());
    }
}
BENCHMARK(BM_GetNewWords)->Unit(benchmark::kMicrosecond);

void BM_ScheduleDailyExercises(benchmark::State& state)
{
    // The learner is set up once, so later passes schedule for a profile that earlier passes have
    // already worked on.
    SetUpLearner();
    for (auto _ : state) {
        Player::profile.gameSettings.newWords.lastUse.clear(); // a pair day: every builder runs
        Words::ScheduleDailyExercises();
        benchmark::DoNotOptimize(Words::dailyExercises().exerciseList.data());
    }
}
BENCHMARK(BM_ScheduleDailyExercises)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
