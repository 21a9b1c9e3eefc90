#pragma once

#include "NoticeController.h"
#include "PopupController.h"
#include "platform/TaskScope.h"

#include <QPointer>

// One sub-popup of the rate popup ("AskRate", the remind-later choice, the sorry page, the
// write-to-us form): shown or hidden, with the fades of its group alpha that its QML runs.
class RateSubPopupController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
public:
    using ScreenController::ScreenController;
    void FadeTo(qreal alpha, qreal seconds) { emit fadeTo(alpha, seconds); }
signals:
    // Group alpha to `alpha` over `seconds` (OutCirc; 0 s sets it at once). The QML calls the
    // popup's SubPopupFaded(this) when the fade ends.
    void fadeTo(qreal alpha, qreal seconds);
};

// The rate-app and feedback popup of the hub: the ask (shown by the exercise list on its own
// schedule), the remind-later choice, the sorry page and the write-to-us form, whose message and
// reply address go to the word server as a feedback report. Only the next ask time is kept.
class PopupRateAppController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    // The ask; the exercise list is bound to it.
    Q_PROPERTY(RateSubPopupController* askRate MEMBER askRate NOTIFY askRateChanged)
    Q_PROPERTY(RateSubPopupController* remindAgain MEMBER remindAgain)
    Q_PROPERTY(RateSubPopupController* sad MEMBER sad)
    Q_PROPERTY(RateSubPopupController* messageUs MEMBER messageUs)
    // The form's two fields, as typed.
    Q_PROPERTY(QString inputFieldMsg MEMBER inputFieldMsg)
    Q_PROPERTY(QString inputFieldEmail MEMBER inputFieldEmail)
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice)
    // The sent notice.
    Q_PROPERTY(NoticeController* reportNotice MEMBER reportNotice)
    Q_PROPERTY(bool isSending READ IsSending NOTIFY isSendingChanged)

public:
    explicit PopupRateAppController(QObject* parent = nullptr);

    QPointer<RateSubPopupController> askRate, remindAgain, sad, messageUs;
    QString inputFieldMsg, inputFieldEmail;
    QPointer<OfflineNoticeController> offlineNotice;
    QPointer<NoticeController> reportNotice;

    // `subPopup` shown at alpha 1; the popup fades in, after 1 s when `enablePause`. Showing the
    // ask pushes the next ask a year ahead.
    Q_INVOKABLE void ShowSubPopup(ScreenController* subPopup, bool enablePause);
    Q_INVOKABLE void SwitchSubPopup(RateSubPopupController* newSubPopup);
    Q_INVOKABLE void SubPopupFaded(RateSubPopupController* subPopup);
    Q_INVOKABLE void RateAppOnGoogle();
    Q_INVOKABLE void RemindAgain(const QString& time);
    Q_INVOKABLE void ClosePopup() override;
    Q_INVOKABLE void SendMsg();
    void ShowReportNotice();
    Q_INVOKABLE void CloseReportNotice();
    void ShowOfflineNotice();

    // The feedback request's address for the form's texts now (every value URL-encoded).
    static QUrl ReportUrl(const QString& email, const QString& msg);

    bool IsSending() const { return m_sending; }

signals:
    // The popup's alpha to 1 over 0.35 s (OutCirc) after `pauseMs`.
    void fadeInAfter(int pauseMs);
    void isSendingChanged();
    void askRateChanged();
    // The feedback request ended: sent or not.
    void reportSent(bool ok);

private:
    QList<RateSubPopupController*> SubPopups() const;
    void Close(bool tap);
    void StartReport();
    QCoro::Task<> ReportMsgIE();

    QPointer<RateSubPopupController> m_switchTarget;
    bool m_sending = false;
    TaskScope m_tasks;
};
