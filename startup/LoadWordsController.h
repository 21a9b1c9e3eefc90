#pragma once

#include "ScreenController.h"
#include "platform/MediaFetch.h"
#include "platform/TaskScope.h"

#include <QStringList>
#include <map>
#include <vector>

#include "NoticeController.h"
#include "PopupController.h"
struct VocabularyWord;

// The loader panel of "Game" (LoadWordsScreen.qml: `bg`, `loader`, `line1`, `line2`): the daily cycle (statistics roll-over, the day's new words and
// their media download, the daily exercises, the day boundary) and the routing to the hub.
class LoadWordsController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice)
    Q_PROPERTY(NoSpaceNoticeController* noSpaceNotice MEMBER noSpaceNotice)
    Q_PROPERTY(PopupLoadingWordsController* popupLoadingWordsController MEMBER popupLoadingWordsController)
    Q_PROPERTY(ScreenController* promo MEMBER promo)
    Q_PROPERTY(ScreenController* home MEMBER home)
    Q_PROPERTY(ScreenController* exercises MEMBER exercises)
    Q_PROPERTY(bool isOfflineError READ IsOfflineError)

public:
    explicit LoadWordsController(QObject* parent = nullptr);

    OfflineNoticeController* offlineNotice = nullptr;
    NoSpaceNoticeController* noSpaceNotice = nullptr;
    PopupLoadingWordsController* popupLoadingWordsController = nullptr;
    ScreenController* promo = nullptr;
    ScreenController* home = nullptr;
    ScreenController* exercises = nullptr;

    bool isOfflineError = false;
    bool isLoadedByExercises = false;
    std::map<QString, int> newWordDownloadListByLvl;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void LoadAppWords();
    Q_INVOKABLE void LoadGameScene();
    Q_INVOKABLE void LoadWordsByExercises();
    void UpdatePlayerStats();
    void UpdateStreak();
    static int GetRequiredNewWordAmount(const std::map<QString, int>& quota);
    void DownloadWords();

    void ShowOfflineNotice();
    void ShowNoSpaceNotice();

    bool IsOfflineError() const { return isOfflineError; }
    bool IsDownloading() const { return m_loopRunning; }
    int LoopRuns() const { return m_loopRuns; }

    // The pauses at the end of the download (0.5 s each).
    static int finishPauseMs;

signals:
    // The download loop ended (finished, offline or stopped for space).
    void downloadEnded();

private:
    void StartDownloadLoop();
    QCoro::Task<> DownloadWordsIE();
    QCoro::Task<> DownloadImagesIE(QString imageFileName);
    QCoro::Task<> DownloadAudioIE(QString audioFileName, QString voiceType);
    void ReportDownload(MediaFetch::Result result);
    void RetryDownload();

    bool m_loopRunning = false;
    bool m_retryPending = false;
    bool m_runFailed = false; // a request of the running loop failed
    // Words were added since the profile was last saved; a run stopped by a failure leaves
    // them to the retry's save.
    bool m_wordListChanged = false;
    int m_loopRuns = 0;
    TaskScope m_tasks;
};
