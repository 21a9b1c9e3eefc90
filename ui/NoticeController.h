#pragma once

#include "ScreenController.h"

#include <QPointer>

#include <functional>

// The offline and no-space notices: a message that slides up into view over a dimmed cover; the
// first tap slides it away and fires `disable`, on which the screen that showed it last has hung
// its retry. The slides run in QML: messageSlideIn() and messageSlideOut() start them, and the QML
// calls SlideFinished() when the slide out ends.
class NoticeController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a notice is one of its kinds")
    Q_PROPERTY(bool isMembraneClickReceived READ IsMembraneClickReceived NOTIFY isMembraneClickReceivedChanged)

public:
    using ScreenController::ScreenController;

    // Owner convention: shows the notice and makes `action` its only `disable` listener.
    void ShowWithRetry(std::function<void()> action);
    // The same, the retry a tap and then `retry` on `owner` (a member or a callable taking it),
    // nothing once `owner` has gone.
    template <typename Owner, typename Retry> void ShowWithRetry(Owner* owner, Retry retry)
    {
        QPointer<Owner> self(owner);
        ShowWithRetry(std::function<void()>([self, retry] {
            if (!self)
                return;
            Ui::Tap();
            std::invoke(retry, *self);
        }));
    }
    // `disable`: removes every listener and adds one.
    void ReplaceDisableListeners(std::function<void()> action) { m_disable = std::move(action); }
    bool HasDisableListener() const { return bool(m_disable); }

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void MessageSlideIn() { emit messageSlideIn(); }
    Q_INVOKABLE void MessageSlideOut() { emit messageSlideOut(); }
    Q_INVOKABLE void SlideFinished();
    bool IsMembraneClickReceived() const { return m_clicked; }

signals:
    // `message` to local y 200 (up) over 0.3 s, InOutSine.
    void messageSlideIn();
    // `message` back to y 0 over 0.3 s, InOutSine, then SlideFinished().
    void messageSlideOut();
    // Fired with `disable` (for the scene).
    void disabled();
    void isMembraneClickReceivedChanged();

protected:
    void OnTap();

private:
    void SetClicked(bool clicked);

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

// The small notice that confirms a sent report or message: it slides in when shown and away on
// MessageSlideOut(); its `disable` event is never raised.
class ReportNoticeController : public NoticeController {
    Q_OBJECT
    QML_ELEMENT
public:
    using NoticeController::NoticeController;
};
