#pragma once

#include "ScreenController.h"
#include "platform/TaskScope.h"

#include <optional>

#include "NoticeController.h"
#include "PopupController.h"

// The registration panel: a generated user id, the pronunciation variant, the new profile posted
// to the word server, the server's numeric id stored, then "Game" (RegisterScreen.qml: `bg`,
// `loader`, `line1`, `line2`). A panel with a typed address binds its field's text to
// `emailInputField` and its button's enabled state to `continueBtnEnabled`.
class RegisterController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice)
    Q_PROPERTY(ScreenController* selectLanguage MEMBER selectLanguage)
    Q_PROPERTY(QString emailInputField MEMBER emailInputField)
    Q_PROPERTY(bool continueBtnEnabled READ ContinueBtnEnabled NOTIFY continueBtnEnabledChanged)
    Q_PROPERTY(PopupRegisterNewUserController* popupRegisterNewUserController MEMBER popupRegisterNewUserController)

public:
    explicit RegisterController(QObject* parent = nullptr);

    OfflineNoticeController* offlineNotice = nullptr;
    ScreenController* selectLanguage = nullptr;
    QString emailInputField;
    PopupRegisterNewUserController* popupRegisterNewUserController = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void RegisterNewUserTemp();
    Q_INVOKABLE void RegisterNewUser();
    Q_INVOKABLE void EnableInputField();
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE static bool IsValidEmail(const QString& email);
    static QString GenerateUserId(int size);
    void ShowOfflineNotice();

    // The server's id in a reply: a signed 32-bit decimal, white space around it allowed.
    static std::optional<int> ParseUserId(const QByteArray& reply);

    // Time-out of the registration request (30 s).
    static int registerTimeoutMs;

    bool IsRequestRunning() const { return m_running; }
    bool ContinueBtnEnabled() const { return m_continueEnabled; }

signals:
    void registered(int id);
    void continueBtnEnabledChanged();
    // Asks the screen to select the e-mail field and open typing.
    void inputFieldEnabled();

private:
    void StartRequest();
    QCoro::Task<> RegisterNewUserIE();
    void Progress(int value);

    bool m_started = false;
    bool m_continueEnabled = true;
    bool m_running = false;
    TaskScope m_tasks;
};
