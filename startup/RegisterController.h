#pragma once

#include "ScreenController.h"
#include "platform/TaskScope.h"

#include <optional>

#include "NoticeController.h"
#include "PopupController.h"

// The registration panel: a generated user id, the pronunciation variant, the new profile posted
// to the word server, the server's numeric id stored, then "Game".
class RegisterController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice)
    Q_PROPERTY(QQuickItem* selectLanguage MEMBER selectLanguage)
    Q_PROPERTY(QQuickItem* emailInputField MEMBER emailInputField)
    Q_PROPERTY(QQuickItem* continueBtn MEMBER continueBtn)
    Q_PROPERTY(PopupRegisterNewUserController* popupRegisterNewUserController MEMBER popupRegisterNewUserController)
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* loader MEMBER loader)
    Q_PROPERTY(QQuickItem* line1 MEMBER line1)
    Q_PROPERTY(QQuickItem* line2 MEMBER line2)

public:
    explicit RegisterController(QObject* parent = nullptr);

    OfflineNoticeController* offlineNotice = nullptr;
    QQuickItem* selectLanguage = nullptr;
    QQuickItem* emailInputField = nullptr;
    QQuickItem* continueBtn = nullptr;
    PopupRegisterNewUserController* popupRegisterNewUserController = nullptr;
    QQuickItem* bg = nullptr;
    QQuickItem* loader = nullptr;
    QQuickItem* line1 = nullptr;
    QQuickItem* line2 = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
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

signals:
    void registered(int id);

private:
    void StartRequest();
    QCoro::Task<> RegisterNewUserIE();
    void Progress(int value);

    bool m_started = false;
    bool m_running = false;
    TaskScope m_tasks;
};
