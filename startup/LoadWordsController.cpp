/*
 * Runs the work due once a day and then routes to the next screen. LoadAppWords goes straight to
 * LoadGameScene when no new day has begun; otherwise it rolls the statistics over, works out the
 * quota of new words and either schedules the exercises at once or starts the download loop.
 * DownloadWordsIE fetches missing media word by word and reaches LoadGameScene only if no request
 * failed. A failed request or a lack of space ends the loop and shows a notice whose retry goes
 * back through StartDownloadLoop, which lets one loop run at a time.
 */
#include "LoadWordsController.h"

#include "Languages.h"
#include "LocalAssets.h"
#include "NoticeController.h"
#include "Player.h"
#include "PopupController.h"
#include "StatsWindows.h"
#include "Vocabulary.h"
#include "Words.h"

#include <QUrl>

int LoadWordsController::finishPauseMs = 500;

LoadWordsController::LoadWordsController(QObject* parent) : ScreenController(parent) {}

void LoadWordsController::OnShow()
{
    SwitchDesign();
    Ui::Crumb(QStringLiteral("libc 4"));
    LoadAppWords();
    Ui::Crumb(QStringLiteral("libc 5"));
}

void LoadWordsController::LoadAppWords()
{
    Ui::Crumb(QStringLiteral("libc 10"));
    if (!Words::isNewDay()) {
        LoadGameScene();
        return;
    }
    Ui::Crumb(QStringLiteral("libc 11"));
    UpdatePlayerStats();
    if (!Player::profile.userWords.list.empty()) {
        Ui::Crumb(QStringLiteral("libc 13"));
        newWordDownloadListByLvl = Words::GetNewWordDownloadList(1);
        const int s = GetRequiredNewWordAmount(newWordDownloadListByLvl);
        // The quota maps a level to a count, so counts of 2 and 3 make s = 5. A sum of 0 leaves
        // nothing to fetch, and a sum above the daily amount is not downloaded either: both go on
        // to the exercises without the loading popup.
        if (s < 1 || s > Words::newWordsPerDayAmount) {
            Ui::Crumb(QStringLiteral("libc 15"));
            Words::ScheduleDailyExercises();
            Player::SaveDailyExercises(Words::dailyExercises());
            LoadGameScene();
            Player::UpdateApplicationTomorrow();
            return;
        }
        Ui::Crumb(QStringLiteral("libc 14"));
    } else {
        Ui::Crumb(QStringLiteral("libc 12"));
        newWordDownloadListByLvl = Words::GetNewWordDownloadList(3);
    }
    DownloadWords();
    // DownloadWords only starts the loop and does not wait for it, so this call is not tied to the
    // end of the download.
    Player::UpdateApplicationTomorrow();
}

void LoadWordsController::UpdatePlayerStats()
{
    Profile& p = Player::profile;
    const QDate today = Words::Now().date();
    Ui::Crumb(QStringLiteral("libc 16"));
    StatsWindows::RecreateGoalStatsChart(p, today);
    Ui::Crumb(QStringLiteral("libc 17"));
    StatsWindows::RecreateDailyStatsChart(p, today);
    Ui::Crumb(QStringLiteral("libc 18"));
    StatsWindows::RecreateMonthlyStatsChart(p, today);
    Ui::Crumb(QStringLiteral("libc 19"));
    StatsWindows::RecreateTestDailyStatsChart(p, today);
    Ui::Crumb(QStringLiteral("libc 20"));
    StatsWindows::RecreateTestMonthlyStatsChart(p, today);
    Ui::Crumb(QStringLiteral("libc 21"));
    // Comes after the goal chart is rebuilt, because it reads goalStats, and before the save, so
    // that a reset streak is stored with the charts.
    UpdateStreak();
    Player::SaveProfileDataOnLocal();
}

void LoadWordsController::UpdateStreak()
{
    const auto& goals = Player::profile.userStats.goalStats;
    // Looks at the entry before the last one: with goals done, missed, done, index 1 is the missed
    // one and the streak drops to 0. With fewer than two entries there is no earlier goal to
    // judge, and the streak stays as it is.
    if (goals.size() >= 2 && !goals[goals.size() - 2].isGoalDone)
        Player::profile.streak = 0;
}

int LoadWordsController::GetRequiredNewWordAmount(const std::map<QString, int>& quota)
{
    int sum = 0;
    for (const auto& kv : quota)
        sum += kv.second;
    return sum;
}

void LoadWordsController::DownloadWords()
{
    if (popupLoadingWordsController)
        popupLoadingWordsController->ShowPopup();
    StartDownloadLoop();
}

void LoadWordsController::StartDownloadLoop()
{
    if (m_loopRunning) {
        // One loop at a time: the retry starts when the running loop has ended.
        m_retryPending = true;
        return;
    }
    m_tasks.Start([this] { return DownloadWordsIE(); });
}

void LoadWordsController::LoadGameScene()
{
    auto show = [](ScreenController* screen) {
        if (screen)
            screen->Show();
    };
    if (isLoadedByExercises) {
        show(exercises);
        return;
    }
    Hide();
    // An empty first-launch date leads to the promo screen, a stored one to home.
    show(Player::GetGameFirstLaunchDate().isEmpty() ? promo : home);
}

void LoadWordsController::LoadWordsByExercises()
{
    // Set before anything else, because LoadAppWords can reach LoadGameScene within the same call
    // and the flag decides where that leads.
    isLoadedByExercises = true;
    Show();
    LoadAppWords();
}

namespace {
// Clears the running flag when the loop's frame goes, whichever way it ends.
struct LoopGuard {
    LoadWordsController* owner;
    std::function<void()> onEnd;
    ~LoopGuard() { onEnd(); }
};
} // namespace

QCoro::Task<> LoadWordsController::DownloadWordsIE()
{
    m_loopRunning = true;
    ++m_loopRuns;
    // The coroutine can outlast the controller, so the guard below goes through this pointer and
    // does nothing once the controller is gone.
    QPointer<LoadWordsController> self(this);
    LoopGuard guard{this, [self] {
        if (!self)
            return;
        // Cleared before the signal, so a listener of downloadEnded already sees IsDownloading()
        // as false. The waiting retry is queued rather than called, which lets this loop's frame
        // finish its cleanup before the next loop begins.
        self->m_loopRunning = false;
        emit self->downloadEnded();
        if (self->m_retryPending) {
            self->m_retryPending = false;
            QMetaObject::invokeMethod(self, [self] { if (self) self->StartDownloadLoop(); }, Qt::QueuedConnection);
        }
    }};

    m_runFailed = false;
    const std::vector<VocabularyWord> vocabularyWordList = Vocabulary::GetNewWords(newWordDownloadListByLvl);
    const QStringList audioPaths = MediaFetch::VoiceFolders();
    const int n = static_cast<int>(vocabularyWordList.size());
    for (int i = 0; i < n; ++i) {
        const VocabularyWord& w = vocabularyWordList[i];
        // Words marked as local need no media check and join the vocabulary directly.
        if (w.localFile == 1) {
            if (Words::AddNewVocabularyWord(w))
                m_wordListChanged = true;
        } else {
            // A word with i = 42 has the image and voice file name 42 and the sentence voice files
            // 42-0 and 42-1.
            const QString word = QString::number(w.i);
            const QString sentence1 = word + QStringLiteral("-0");
            const QString sentence2 = word + QStringLiteral("-1");
            if (!LocalAssets::IsImageFileExists(word)) {
                co_await DownloadImagesIE(word);
                // Tested after each awaited download, because a lack of space stops the task scope
                // while the loop is suspended here.
                if (m_tasks.Stopped())
                    co_return;
            }
            for (const QString& folder : audioPaths) {
                for (const QString& name : {word, sentence1, sentence2}) {
                    // Files already on the device are passed over, so a retry requests only what
                    // is still missing.
                    if (LocalAssets::IsAudioFileExists(name, folder))
                        continue;
                    co_await DownloadAudioIE(name, folder);
                    if (m_tasks.Stopped())
                        co_return;
                }
            }
            // Checked once all files of the word have been tried, so one failed request does not
            // hold back the word's other files. Words added earlier in the run stay added.
            if (m_runFailed) {
                ShowOfflineNotice();
                break;
            }
            // A word is added only when its image and all its voice files are present, so a partly
            // downloaded word does not enter the vocabulary.
            if (MediaFetch::IsWordCached(word, sentence1, sentence2, audioPaths) && Words::AddNewVocabularyWord(w))
                m_wordListChanged = true;
        }
        // The integer division comes first: with 30 words each step is 3, and the last word (i =
        // 29) reports 87. The loop body runs only for n > 0, so n is not zero here.
        if (popupLoadingWordsController)
            popupLoadingWordsController->UpdateProgress((100 / n) * i);
    }
    // A failed run ends before the exercises are scheduled; that step is left to the run started
    // by the retry.
    if (m_runFailed)
        co_return;
    Words::ScheduleDailyExercises();
    Player::SaveDailyExercises(Words::dailyExercises());
    if (m_wordListChanged) {
        Player::SaveProfileDataOnLocal();
        m_wordListChanged = false;
    }
    const bool finished = co_await Ui::FinishLoadingPopup(m_tasks, popupLoadingWordsController,
                                                          std::chrono::milliseconds(finishPauseMs));
    if (!finished)
        co_return;
    LoadGameScene();
}

// The names are taken by value, here and in DownloadAudioIE, so that the coroutine frame owns them
// while it is suspended.
QCoro::Task<> LoadWordsController::DownloadImagesIE(QString imageFileName)
{
    ReportDownload(co_await MediaFetch::Image(m_tasks, imageFileName));
}

QCoro::Task<> LoadWordsController::DownloadAudioIE(QString audioFileName, QString voiceType)
{
    ReportDownload(co_await MediaFetch::Audio(m_tasks, audioFileName, voiceType));
}

void LoadWordsController::ReportDownload(MediaFetch::Result result)
{
    if (result == MediaFetch::Result::Failed || result == MediaFetch::Result::Missing) // a missing file fails the load
        ShowOfflineNotice();
    else if (result == MediaFetch::Result::NoSpace)
        ShowNoSpaceNotice();
}

void LoadWordsController::ShowOfflineNotice()
{
    // Set even when a retry is waiting, so that the running loop still breaks off and the guard
    // can start the retry.
    m_runFailed = true;
    // A retry already tapped waits for this loop to end: the old loop's late failures neither
    // mark the retried download as failed nor show a second notice.
    if (m_retryPending)
        return;
    isOfflineError = true;
    if (!offlineNotice)
        return;
    offlineNotice->ShowWithRetry(this, [](LoadWordsController& loader) {
        loader.isOfflineError = false;
        loader.StartDownloadLoop();
    });
}

void LoadWordsController::ShowNoSpaceNotice()
{
    // The loop leaves at its next Stopped() test, so m_runFailed is not needed on this path.
    m_tasks.StopAll();
    if (!noSpaceNotice)
        return;
    noSpaceNotice->ShowWithRetry(this, &LoadWordsController::StartDownloadLoop);
}
