#pragma once

#include "NoticeController.h"
#include "PopupController.h"
#include "ScreenController.h"
#include "platform/TaskScope.h"

#include <QPointer>
#include <QStringList>

class LevelExerciseSettingsController;
class PopupChangeNameController;
class PopupRateAppController;

// The settings panel of the hub: the learner's name (through the name popup), the pronunciation
// voice and variant, the native language (the language list), the level page, the option
// switches placed on it (SwitcherController), the media re-sync of every owned word and the
// write-to-us form. Everything it changes is saved in the profile at once.
class SettingsController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Texts the panel shows.
    Q_PROPERTY(QString userName READ UserName NOTIFY userNameChanged)
    Q_PROPERTY(QString gameVoice READ GameVoice NOTIFY gameVoiceChanged)
    Q_PROPERTY(QString gamePronunciation READ GamePronunciation NOTIFY gamePronunciationChanged)
    Q_PROPERTY(QString currentGameLanguage READ CurrentGameLanguage NOTIFY translationDrawn)
    // The flag picture's name ("u_flag_ru").
    Q_PROPERTY(QString flag READ Flag NOTIFY translationDrawn)
    // The name popup's input field text when it opens.
    Q_PROPERTY(QString userNameInputField READ UserNameInputField NOTIFY userNameInputFieldChanged)
    Q_PROPERTY(bool isOfflineError READ IsOfflineError NOTIFY isOfflineErrorChanged)
    Q_PROPERTY(bool isSyncRunning READ IsSyncRunning NOTIFY isSyncRunningChanged)

    // Panels and popups placed in the scene.
    Q_PROPERTY(ScreenController* homeScene MEMBER homeScene)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene)
    Q_PROPERTY(ScreenController* dictionariesScene MEMBER dictionariesScene)
    Q_PROPERTY(ScreenController* progressScene MEMBER progressScene)
    Q_PROPERTY(ScreenController* shopScene MEMBER shopScene)
    Q_PROPERTY(PopupChangeNameController* popupChangeName MEMBER popupChangeName)
    Q_PROPERTY(PopupRateAppController* popupRateAppController MEMBER popupRateAppController)
    Q_PROPERTY(ScreenController* messageUs MEMBER messageUs)
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice)
    Q_PROPERTY(NoSpaceNoticeController* noSpaceNotice MEMBER noSpaceNotice)
    Q_PROPERTY(PopupLoadingWordsController* popupLoadingWordsController MEMBER popupLoadingWordsController)
    Q_PROPERTY(LevelExerciseSettingsController* levelExerciseSettingsPage MEMBER levelExerciseSettingsPage)
    Q_PROPERTY(ScreenController* changeLanguagePanel MEMBER changeLanguagePanel)

public:
    explicit SettingsController(QObject* parent = nullptr);
    ~SettingsController() override;

    QPointer<ScreenController> homeScene, exercisesScene, dictionariesScene, progressScene, shopScene;
    QPointer<PopupChangeNameController> popupChangeName;
    QPointer<PopupRateAppController> popupRateAppController;
    QPointer<ScreenController> messageUs;
    QPointer<OfflineNoticeController> offlineNotice;
    QPointer<NoSpaceNoticeController> noSpaceNotice;
    QPointer<PopupLoadingWordsController> popupLoadingWordsController;
    QPointer<LevelExerciseSettingsController> levelExerciseSettingsPage;
    QPointer<ScreenController> changeLanguagePanel;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void DrawGameTranslation();
    Q_INVOKABLE void ShowPopupChangeName();
    Q_INVOKABLE void UpdateUserName(const QString& typed);
    Q_INVOKABLE void ClosePopup(PopupController* popup);
    Q_INVOKABLE void ChangeGameVoice();
    Q_INVOKABLE void ChangeGamePronunciation();
    Q_INVOKABLE void ChangeGameLanguage();
    Q_INVOKABLE void ShowLevelExerciseSettings();
    Q_INVOKABLE void WriteDevelopers();
    Q_INVOKABLE void SyncMedia();
    // The tab buttons: home, exercises, dictionaries, progress, shop.
    Q_INVOKABLE void OpenHome();
    Q_INVOKABLE void OpenExercises();
    Q_INVOKABLE void OpenDictionaries();
    Q_INVOKABLE void OpenProgress();
    Q_INVOKABLE void OpenShop();

    void ShowOfflineNotice();
    void ShowNoSpaceNotice();

    // The voice folders of the current pronunciation and voice (GB_MALE; MIXED: _MALE, _FEMALE).
    static QStringList AudioFolders();
    // The pauses at the end of the re-sync (0.5 s each).
    static int finishPauseMs;

    QString UserName() const { return m_userName; }
    QString GameVoice() const { return m_gameVoice; }
    QString GamePronunciation() const { return m_gamePronunciation; }
    QString CurrentGameLanguage() const { return m_language; }
    QString Flag() const { return m_flag; }
    QString UserNameInputField() const { return m_inputField; }
    bool IsOfflineError() const { return m_offlineError; }
    bool IsSyncRunning() const { return m_syncRunning; }

signals:
    void userNameChanged();
    void gameVoiceChanged();
    void gamePronunciationChanged();
    void translationDrawn();
    void userNameInputFieldChanged();
    void isOfflineErrorChanged();
    void isSyncRunningChanged();

private:
    void DownloadVoice(bool fullMedia);
    QCoro::Task<> DownloadVoiceIE(bool fullMedia);
    QCoro::Task<> DownloadImagesIE(QString imageFileName);
    QCoro::Task<> DownloadAudioIE(QString audioFileName, QString voiceType);
    void SetOfflineError(bool error);
    void SetSyncRunning(bool running);
    void RetrySync();

    bool m_activated = false;
    QString m_userName, m_gameVoice, m_gamePronunciation, m_language, m_flag, m_inputField;
    bool m_offlineError = false;
    bool m_syncRunning = false;
    int m_runs = 0;
    TaskScope m_tasks;
};
