#pragma once

#include "ScreenController.h"

#include <functional>

// The offline and no-space notices: a message that slides up into view over a dimmed cover; the
// first tap slides it away and fires `disable`, on which the screen that showed it last has hung
// its retry.
class NoticeController : public ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* message MEMBER message)
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* membrane MEMBER membrane)
    Q_PROPERTY(QQuickItem* desc MEMBER desc)
    Q_PROPERTY(bool isMembraneClickReceived READ IsMembraneClickReceived)

public:
    using ScreenController::ScreenController;

    QQuickItem* message = nullptr;
    QQuickItem* bg = nullptr;
    QQuickItem* membrane = nullptr;
    QQuickItem* desc = nullptr;

    // How far the message rises when it slides in (the panel's local units).
    static constexpr qreal kRise = 200;

    // Owner convention: shows the notice and makes `action` its only `disable` listener.
    void ShowWithRetry(std::function<void()> action);
    // `disable`: removes every listener and adds one.
    void ReplaceDisableListeners(std::function<void()> action) { m_disable = std::move(action); }
    bool HasDisableListener() const { return bool(m_disable); }

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE void MessageSlideIn();
    Q_INVOKABLE void MessageSlideOut();
    Q_INVOKABLE void SlideFinished();
    bool IsMembraneClickReceived() const { return m_clicked; }

signals:
    // Fired with `disable` (for the scene).
    void disabled();

protected:
    void OnTap();

private:
    std::function<void()> m_disable;
    bool m_clicked = false;
};

class OfflineNoticeController : public NoticeController {
    Q_OBJECT
    QML_ELEMENT
public:
    using NoticeController::NoticeController;
    Q_INVOKABLE void RetryInternetConnection() { OnTap(); }
};

class NoSpaceNoticeController : public NoticeController {
    Q_OBJECT
    QML_ELEMENT
public:
    using NoticeController::NoticeController;
    Q_INVOKABLE void RetryAction() { OnTap(); }
};
