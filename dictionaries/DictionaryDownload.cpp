/*
 * Runs the save of a dictionary as one coroutine that goes through the page's words, fetches
 * missing media and hands finished words to the page's own steps. The fetch helpers pass their
 * results through one reporting step, which records absent files and raises the notices; the walk
 * then reads the result and the offline flag to decide whether to go on. A run number tells the
 * current run from a replaced one, so that an old run's ending cannot disturb the new one's state.
 */
#include "DictionaryDownload.h"

#include "Languages.h"
#include "LocalAssets.h"
#include "Player.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/Media.h"

#include <QPointer>

int DictionarySavingPage::finishPauseMs = 500;

namespace {
QString PictureKey(const QString& name) { return QStringLiteral("pics/") + name; }
QString SoundKey(const QString& name, const QString& folder) { return folder + u'/' + name; }
} // namespace

DictionarySavingPage::DictionarySavingPage(QObject* parent) : ScreenController(parent) {}

DictionarySavingPage::~DictionarySavingPage() = default;

bool DictionarySavingPage::StartSaving()
{
    // A second tap during a run changes nothing and gets false; DownloadWordsIE, by contrast,
    // replaces the run.
    if (m_running)
        return false;
    if (popupLoadingWordsController)
        popupLoadingWordsController->ShowPopup();
    DownloadWordsIE();
    return true;
}

void DictionarySavingPage::DownloadWordsIE()
{
    if (m_running)
        m_tasks.StopAll(); // the run still going ends here; the new one begins at the first word
    // Raised before the start, so the guard of a stopped run finds a different number and leaves
    // the running flag alone.
    const int run = ++m_runs;
    m_tasks.Start([this, run] { return RunWalk(run); });
}

void DictionarySavingPage::CancelDownload()
{
    m_tasks.StopAll();
    // The flags are reset here directly, without waiting for the stopped run's guard.
    SetRunning(false);
    SetOfflineError(false);
    if (offlineNotice)
        offlineNotice->Hide();
    if (noSpaceNotice)
        noSpaceNotice->Hide();
    if (popupLoadingWordsController && popupLoadingWordsController->IsShown())
        popupLoadingWordsController->ClosePopup();
}

namespace {
// Clears the running flag when the run's frame goes, whichever way it ends, unless a newer run
// has begun.
struct RunGuard {
    std::function<void()> onEnd;
    ~RunGuard() { onEnd(); }
};
} // namespace

QCoro::Task<> DictionarySavingPage::RunWalk(int run)
{
    SetRunning(true);
    // The guard may fire after the page is gone, so it reaches the page through a pointer that
    // turns null.
    QPointer<DictionarySavingPage> self(this);
    RunGuard guard{[self, run] {
        if (!self || self->m_runs != run)
            return;
        self->SetRunning(false);
        emit self->downloadEnded();
    }};

    const QStringList audioPaths = MediaFetch::VoiceFolders();
    // Absent files are remembered for one run, so a retry asks the server for them again.
    m_missing.clear();
    // Comes before any word is accepted: the create page empties its id list here, or a retry
    // would add the words of the broken run twice.
    OnRunStart();
    const std::vector<int> ids = SourceIds();
    const int n = static_cast<int>(ids.size());
    for (int i = 0; i < n; ++i) {
        const VocabularyWord* found = Vocabulary::SearchWordById(ids[i]);
        if (!found)
            continue;
        // A copy, so the word does not depend on the vocabulary's storage while the downloads
        // below are awaited.
        const VocabularyWord w = *found;
        // Words marked this way are accepted without looking for their files.
        if (w.localFile == 1) {
            Words::AddNewVocabularyWord(w);
            AcceptWord(w);
        } else {
            // The picture and the word's sound share the id as their name; for id 12 the sounds
            // are "12", "12-0" and "12-1" in each voice folder.
            const QString word = QString::number(w.i);
            const QString sentence1 = word + QStringLiteral("-0");
            const QString sentence2 = word + QStringLiteral("-1");
            bool complete = true;
            // Files already there are passed over, so a retry from the first word does not fetch
            // them again.
            if (!LocalAssets::IsImageFileExists(word)) {
                const Fetch fetched = co_await DownloadImagesIE(word);
                // A stop or a full disk ends the run at once. A failed request does not: the walk
                // goes on and still tries the remaining files.
                if (fetched == Fetch::Stopped || fetched == Fetch::NoSpace || m_tasks.Stopped())
                    co_return;
                // Once one file is lacking, complete stays false for this word. A file the server
                // does not have counts as present, because Report has put its key in m_missing.
                complete = complete && IsPresent(PictureKey(word), fetched == Fetch::Saved);
            }
            for (const QString& folder : audioPaths) {
                for (const QString& name : {word, sentence1, sentence2}) {
                    if (LocalAssets::IsAudioFileExists(name, folder))
                        continue;
                    const Fetch fetched = co_await DownloadAudioIE(name, folder);
                    if (fetched == Fetch::Stopped || fetched == Fetch::NoSpace || m_tasks.Stopped())
                        co_return;
                    complete = complete && IsPresent(SoundKey(name, folder), fetched == Fetch::Saved);
                }
            }
            // After one failed request no further downloaded word is accepted in this run, even if
            // its own files all arrive.
            if (!m_isOfflineError && complete) {
                Words::AddNewVocabularyWord(w);
                AcceptWord(w);
            }
        }
        if (popupLoadingWordsController)
            popupLoadingWordsController->UpdateProgress((100 / n) * i);
    }
    if (m_isOfflineError)
        co_return; // the offline notice waits for its tap
    // Runs before the closing pauses, so a false result from them skips CloseStep but not this
    // step.
    FinishSteps();
    const bool finished = co_await Ui::FinishLoadingPopup(m_tasks, popupLoadingWordsController,
                                                          std::chrono::milliseconds(finishPauseMs));
    if (!finished)
        co_return;
    CloseStep();
}

DictionarySavingPage::Fetch DictionarySavingPage::Report(Fetch fetched, const QString& key)
{
    switch (fetched) {
    case Fetch::Missing: // the server has no such file: the word goes in without it
        m_missing.insert(key);
        break;
    case Fetch::Failed:
        ShowOfflineNotice();
        break;
    case Fetch::NoSpace:
        ShowNoSpaceNotice();
        break;
    case Fetch::Saved:
    case Fetch::Stopped:
        break;
    }
    return fetched;
}

// The name is taken by value because the coroutine needs its own copy after it suspends.
QCoro::Task<DictionarySavingPage::Fetch> DictionarySavingPage::DownloadImagesIE(QString imageFileName)
{
    co_return Report(co_await MediaFetch::Image(m_tasks, imageFileName), PictureKey(imageFileName));
}

QCoro::Task<DictionarySavingPage::Fetch> DictionarySavingPage::DownloadAudioIE(QString audioFileName, QString voiceType)
{
    co_return Report(co_await MediaFetch::Audio(m_tasks, audioFileName, voiceType), SoundKey(audioFileName, voiceType));
}

void DictionarySavingPage::ShowOfflineNotice()
{
    // Set even when there is no notice to show, since the walk reads this flag to hold back
    // FinishSteps.
    SetOfflineError(true);
    if (!offlineNotice)
        return;
    offlineNotice->ShowWithRetry(this, [](DictionarySavingPage& page) {
        // Must be cleared before the new run: with the flag still set, the run would accept no
        // downloaded word and end before FinishSteps.
        page.SetOfflineError(false);
        page.DownloadWordsIE();
    });
    offlineNotice->BringToFront();
}

void DictionarySavingPage::ShowNoSpaceNotice()
{
    m_tasks.StopAll();
    if (!noSpaceNotice)
        return;
    noSpaceNotice->ShowWithRetry(this, &DictionarySavingPage::DownloadWordsIE);
    // In front of the loading popup, so that its tap can be reached.
    noSpaceNotice->BringToFront();
}

void DictionarySavingPage::SetOfflineError(bool value)
{
    // Setting the same value again sends no signal, so repeated failures in one run notify once.
    if (m_isOfflineError == value)
        return;
    m_isOfflineError = value;
    emit downloadStateChanged();
}

void DictionarySavingPage::SetRunning(bool value)
{
    if (m_running == value)
        return;
    m_running = value;
    emit downloadStateChanged();
}
