#pragma once

#include "NoticeController.h"
#include "PopupController.h"
#include "ScreenController.h"
#include "platform/MediaFetch.h"
#include "platform/TaskScope.h"

#include <QSet>
#include <QStringList>
#include <vector>

struct VocabularyWord;

// A page that saves or copies a dictionary: before it stores the dictionary it walks the words
// once, fetching into the media cache each picture and pronunciation the cache lacks, one request
// at a time, and accepts a word (a learner word, and the page's own step) once its files are all
// there. The loading popup shows the progress; a failed request shows the offline notice, a failed
// cache write the no-space notice, and either notice's tap runs the walk again from the first word.
//
// A file the server does not have (404) is left out: the word goes in without it. Only one run
// goes at a time: a retry stops a run still going and starts afresh. The loading popup can be left
// at any time (CancelDownload), which stops the run and stores nothing.
class DictionarySavingPage : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page that saves a dictionary is one of its kinds")
    Q_PROPERTY(PopupLoadingWordsController* popupLoadingWordsController MEMBER popupLoadingWordsController NOTIFY walkPartsChanged)
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice NOTIFY walkPartsChanged)
    Q_PROPERTY(NoSpaceNoticeController* noSpaceNotice MEMBER noSpaceNotice NOTIFY walkPartsChanged)
    Q_PROPERTY(bool isOfflineError READ IsOfflineError NOTIFY downloadStateChanged)
    Q_PROPERTY(bool downloading READ IsDownloading NOTIFY downloadStateChanged)

public:
    explicit DictionarySavingPage(QObject* parent = nullptr);
    ~DictionarySavingPage() override;

    PopupLoadingWordsController* popupLoadingWordsController = nullptr;
    OfflineNoticeController* offlineNotice = nullptr;
    NoSpaceNoticeController* noSpaceNotice = nullptr;

    // Starts one run of the walk; a run still going is stopped first.
    Q_INVOKABLE void DownloadWordsIE();
    // Leaves the loading popup: the run stops, the notices go, nothing is stored.
    Q_INVOKABLE void CancelDownload();
    void ShowOfflineNotice();
    void ShowNoSpaceNotice();

    bool IsOfflineError() const { return m_isOfflineError; }
    bool IsDownloading() const { return m_running; }
    // Runs started so far (tests).
    int Runs() const { return m_runs; }

    // The pauses at the end of a complete run (0.5 s each).
    static int finishPauseMs;

signals:
    void walkPartsChanged();
    void downloadStateChanged();
    // A run ended: complete, offline, no space or stopped.
    void downloadEnded();

protected:
    // The page's parameters of the walk.
    virtual std::vector<int> SourceIds() const = 0;
    virtual void OnRunStart() {}
    virtual void AcceptWord(const VocabularyWord&) {}
    virtual void FinishSteps() = 0;
    virtual void CloseStep() = 0;
    // Shows the loading popup and starts a run, unless one is going (a second tap on save).
    bool StartSaving();

private:
    using Fetch = MediaFetch::Result;
    QCoro::Task<> RunWalk(int run);
    QCoro::Task<Fetch> DownloadImagesIE(QString imageFileName);
    QCoro::Task<Fetch> DownloadAudioIE(QString audioFileName, QString voiceType);
    // Notes a missing file under `key` and shows the notice a failure asks for.
    Fetch Report(Fetch fetched, const QString& key);
    bool IsPresent(const QString& key, bool cached) const { return cached || m_missing.contains(key); }
    void SetOfflineError(bool value);
    void SetRunning(bool value);

    bool m_isOfflineError = false;
    bool m_running = false;
    int m_runs = 0;
    // Files the server answered 404 for during the current run ("pics/N", "GB_MALE/N-0").
    QSet<QString> m_missing;
    TaskScope m_tasks;
};
