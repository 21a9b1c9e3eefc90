/*
 * Shows and edits the name, voice and pronunciation held in Player::profile, and fetches missing
 * media for the learner's words. Voice and pronunciation taps step through small cycle tables,
 * then save the profile. DownloadVoice starts DownloadVoiceIE in m_tasks, which fetches one file
 * at a time and hands each result to Report. Report raises the offline flag or stops the tasks
 * when space runs out, and the loop reads that state back after its waits. A retry from either
 * notice starts a new audio-only run, and the counter m_runs lets a newer run end an older one.
 */
#include "SettingsController.h"

#include "Languages.h"
#include "LevelExerciseSettingsController.h"
#include "LocalAssets.h"
#include "FooterController.h"
#include "Player.h"
#include "PopupChangeNameController.h"
#include "PopupRateAppController.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/MediaFetch.h"

#include <QUrl>

int SettingsController::finishPauseMs = 500;

namespace {
// One move of a cycle: the stored value, the value that replaces it, and the text key that names
// the new value.
struct Step {
    const char* from;
    const char* to;
    const char* labelKey;
};
// Each row's target is the next row's source, so repeated taps go MALE, FEMALE, MIXED and back to
// MALE. A new value needs both its own row and a row leading to it.
constexpr Step kVoices[] = {
    {"MALE", "FEMALE", "SETTINGS_VOICE_FEMALE"},
    {"FEMALE", "MIXED", "SETTINGS_VOICE_MIXED"},
    {"MIXED", "MALE", "SETTINGS_VOICE_MALE"},
};
constexpr Step kPronunciations[] = {
    {"GB", "US", "SETTINGS_PRONUNCIATION_US"},
    {"US", "MIXED", "SETTINGS_PRONUNCIATION_MIXED"},
    {"MIXED", "GB", "SETTINGS_PRONUNCIATION_British"},
};

// Returns null when no row holds the value, and callers then leave the setting and its label
// alone. With byTarget the match is on the row leading to the value, so the label names the value
// itself: US by target gives SETTINGS_PRONUNCIATION_US, by source SETTINGS_PRONUNCIATION_MIXED.
template <size_t N> const Step* Find(const Step (&steps)[N], const QString& value, bool byTarget = false)
{
    for (const Step& s : steps)
        if (value == QLatin1String(byTarget ? s.to : s.from))
            return &s;
    return nullptr;
}
} // namespace

SettingsController::SettingsController(QObject* parent) : ScreenController(parent) {}

SettingsController::~SettingsController() = default;

void SettingsController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(this);
    // The name is copied from the profile on the first showing only; after that UpdateUserName
    // keeps the shown text and the profile in step.
    if (!m_activated) {
        m_activated = true;
        m_userName = Player::profile.name;
        emit userNameChanged();
    }
    DrawGameTranslation();
}

void SettingsController::DrawGameTranslation()
{
    // The key is built from the stored value, so FEMALE reads SETTINGS_VOICE_FEMALE; these endings
    // must match the label keys in kVoices.
    m_gameVoice = Ui::Tr(QStringLiteral("SETTINGS_VOICE_") + Player::profile.gameSettings.gameVoice);
    emit gameVoiceChanged();
    // The variant's label is the one a cycle to the stored variant shows, in the current language.
    if (const Step* s = Find(kPronunciations, Player::profile.gameSettings.gamePronunciation, true)) {
        m_gamePronunciation = Ui::Tr(QString::fromLatin1(s->labelKey));
        emit gamePronunciationChanged();
    }
    m_flag = QStringLiteral("u_flag_") + Player::profile.native;
    m_language = Languages::GetNativeVersionByCode(Player::profile.native);
    emit translationDrawn();
}

void SettingsController::ShowPopupChangeName()
{
    Ui::Tap();
    m_inputField = Player::profile.name;
    emit userNameInputFieldChanged();
    if (popupChangeName)
        popupChangeName->ShowPopup();
}

void SettingsController::UpdateUserName(const QString& typed)
{
    Ui::Tap();
    Player::profile.name = typed;
    m_userName = typed;
    emit userNameChanged();
    Player::SaveProfileDataOnLocal();
    if (popupChangeName)
        popupChangeName->ClosePopup();
}

void SettingsController::ClosePopup(PopupController* popup)
{
    Ui::Tap();
    if (popup)
        popup->ClosePopup();
}

void SettingsController::ChangeGameVoice()
{
    Ui::Tap();
    if (const Step* s = Find(kVoices, Player::profile.gameSettings.gameVoice)) {
        Player::profile.gameSettings.gameVoice = QString::fromLatin1(s->to);
        m_gameVoice = Ui::Tr(QString::fromLatin1(s->labelKey));
        emit gameVoiceChanged();
        // Must follow the profile change, because AudioFolders takes the new voice from there.
        // False leaves the pictures out, as they do not depend on the voice.
        DownloadVoice(false);
    }
    Player::SaveProfileDataOnLocal();
}

void SettingsController::ChangeGamePronunciation()
{
    Ui::Tap();
    if (const Step* s = Find(kPronunciations, Player::profile.gameSettings.gamePronunciation)) {
        Player::profile.gameSettings.gamePronunciation = QString::fromLatin1(s->to);
        m_gamePronunciation = Ui::Tr(QString::fromLatin1(s->labelKey));
        emit gamePronunciationChanged();
    }
    Player::SaveProfileDataOnLocal();
}

void SettingsController::ChangeGameLanguage()
{
    Ui::Tap();
    if (changeLanguagePanel) {
        changeLanguagePanel->BringToFront();
        changeLanguagePanel->Show();
    }
}

void SettingsController::ShowLevelExerciseSettings()
{
    Ui::Tap();
    if (levelExerciseSettingsPage)
        levelExerciseSettingsPage->ShowPage();
}

void SettingsController::WriteDevelopers()
{
    Ui::Tap();
    if (!popupRateAppController)
        return;
    // A form set on this panel wins over the one the rate popup holds.
    ScreenController* form = messageUs ? messageUs.data() : popupRateAppController->messageUs.data();
    popupRateAppController->ShowSubPopup(form, false);
}

void SettingsController::SyncMedia() { DownloadVoice(true); }

void SettingsController::OpenHome() { FooterController::SwitchPanel(this, homeScene); }
void SettingsController::OpenExercises() { FooterController::SwitchPanel(this, exercisesScene); }
void SettingsController::OpenDictionaries() { FooterController::SwitchPanel(this, dictionariesScene); }
void SettingsController::OpenProgress() { FooterController::SwitchPanel(this, progressScene); }
void SettingsController::OpenShop() { FooterController::SwitchPanel(this, shopScene); }

// GB with FEMALE gives GB_FEMALE, and GB with MIXED gives GB_MALE and GB_FEMALE. Only the voice is
// split: a MIXED pronunciation stays in the folder name, as in MIXED_MALE.
QStringList SettingsController::AudioFolders()
{
    const GameSettings& g = Player::profile.gameSettings;
    if (g.gameVoice == QLatin1String("MIXED"))
        return {g.gamePronunciation + QStringLiteral("_MALE"), g.gamePronunciation + QStringLiteral("_FEMALE")};
    return {g.gamePronunciation + u'_' + g.gameVoice};
}

void SettingsController::SetOfflineError(bool error)
{
    if (error == m_offlineError)
        return;
    m_offlineError = error;
    emit isOfflineErrorChanged();
}

void SettingsController::SetSyncRunning(bool running)
{
    if (running == m_syncRunning)
        return;
    m_syncRunning = running;
    emit isSyncRunningChanged();
}

void SettingsController::DownloadVoice(bool fullMedia)
{
    m_tasks.Start([this, fullMedia] { return DownloadVoiceIE(fullMedia); });
}

QCoro::Task<> SettingsController::DownloadVoiceIE(bool fullMedia)
{
    // A run stopped for space may resume after its retry began: it then ends without a step.
    const int run = ++m_runs;
    // Checked after each wait, since the tasks may have been stopped or a newer run may have
    // raised m_runs in the meantime.
    const auto stale = [this, run] { return m_tasks.Stopped() || run != m_runs; };
    SetSyncRunning(true);
    if (popupLoadingWordsController)
        popupLoadingWordsController->ShowPopup();
    const QStringList folders = AudioFolders();
    // A copy, so changes to the learner's list during a wait cannot upset the loop. The folders
    // are fixed here as well: a voice changed later counts only for the run it starts.
    const std::vector<LessonWord> words = Player::profile.userWords.list;
    const int n = static_cast<int>(words.size());
    for (int i = 0; i < n; ++i) {
        // Words marked with localFile 1 are skipped whole; a word the vocabulary does not know is
        // still tried.
        const VocabularyWord* word = Vocabulary::SearchWordById(words[i].i);
        if (word && word->localFile == 1)
            continue;
        const QString id = QString::number(words[i].i);
        if (fullMedia && !LocalAssets::IsImageFileExists(id)) {
            co_await DownloadImagesIE(id);
            // A stale run leaves isSyncRunning alone: either the newer run owns it now, or
            // ShowNoSpaceNotice has already cleared it.
            if (stale())
                co_return;
        }
        for (const QString& folder : folders) {
            // Word 42 needs 42, 42-0 and 42-1 in each folder, so a MIXED voice makes six files.
            // Files already present are passed over, which lets a repeated run pick up where the
            // last one ended.
            for (const QString& name : {id, id + QStringLiteral("-0"), id + QStringLiteral("-1")}) {
                if (LocalAssets::IsAudioFileExists(name, folder))
                    continue;
                co_await DownloadAudioIE(name, folder);
                if (stale())
                    co_return;
            }
        }
        // Looked at once per word, so after a failed file the word's other files are still tried
        // before the run ends.
        if (m_offlineError) {
            ShowOfflineNotice();
            SetSyncRunning(false);
            co_return;
        }
        if (popupLoadingWordsController)
            popupLoadingWordsController->UpdateProgress((100 / n) * i);
    }
    // Skipped words report no progress and an empty list never enters the loop, so the full value
    // is set here.
    if (popupLoadingWordsController)
        popupLoadingWordsController->UpdateProgress(100);
    const bool waited = co_await m_tasks.Sleep(std::chrono::milliseconds(finishPauseMs));
    if (!waited || stale())
        co_return;
    if (popupLoadingWordsController)
        popupLoadingWordsController->ClosePopup();
    // The first pause holds the popup at 100 and the second follows its closing. With 500 ms each,
    // isSyncRunning stays true for about a second after the last file.
    const bool waited2 = co_await m_tasks.Sleep(std::chrono::milliseconds(finishPauseMs));
    if (!waited2 || stale())
        co_return;
    SetSyncRunning(false);
}

// The name is taken by value so that the coroutine keeps its own copy across the wait.
QCoro::Task<> SettingsController::DownloadImagesIE(QString imageFileName)
{
    Report(co_await MediaFetch::Image(m_tasks, imageFileName));
}

QCoro::Task<> SettingsController::DownloadAudioIE(QString audioFileName, QString voiceType)
{
    Report(co_await MediaFetch::Audio(m_tasks, audioFileName, voiceType));
}

// Other results pass silently. The offline flag lets the current word finish, while a lack of
// space stops the run at its next check.
void SettingsController::Report(MediaFetch::Result result)
{
    if (result == MediaFetch::Result::Failed || result == MediaFetch::Result::Missing) // a missing file fails the load
        ShowOfflineNotice();
    else if (result == MediaFetch::Result::NoSpace)
        ShowNoSpaceNotice();
}

void SettingsController::RetrySync()
{
    Ui::Tap();
    // Must come before the new run, which would otherwise end after its first fetched word on the
    // old flag.
    SetOfflineError(false);
    DownloadVoice(false);
}

void SettingsController::ShowOfflineNotice()
{
    SetOfflineError(true);
    if (!offlineNotice)
        return;
    // The notice keeps this callback and may outlive the panel; the guarded pointer then turns
    // null and the retry does nothing.
    QPointer<SettingsController> self(this);
    offlineNotice->ShowWithRetry([self] {
        if (self)
            self->RetrySync();
    });
    offlineNotice->BringToFront();
}

void SettingsController::ShowNoSpaceNotice()
{
    // Reached from inside the running download through Report; the stop makes its stale check
    // true, so it returns without fetching more.
    m_tasks.StopAll();
    SetSyncRunning(false);
    if (!noSpaceNotice)
        return;
    noSpaceNotice->ShowWithRetry(this, [](SettingsController& settings) { settings.DownloadVoice(false); });
}
