/*
 * Runs the rate popup as a frame around sub-popups, swapping them by fades and sending the
 * feedback form as a web request. A swap takes two steps: SwitchSubPopup fades the shown page out
 * and remembers the target, and SubPopupFaded, called by the QML at the end of the fade, hides the
 * old page and brings in the new one. Closing drops a pending swap. The report runs as a coroutine
 * in the task scope and ends in either the sent notice or the offline notice, whose retry starts
 * it again.
 */
#include "PopupRateAppController.h"

#include "Languages.h"
#include "Player.h"
#include "RateApp.h"
#include "TimeFormat.h"
#include "Words.h"
#include "platform/AppStore.h"
#include "platform/Services.h"

#include <QUrl>

PopupRateAppController::PopupRateAppController(QObject* parent) : PopupController(parent)
{
    // Hidden after a close: every sub-popup goes with it.
    connect(this, &ScreenController::shownChanged, this, [this] {
        // The signal comes on showing as well as on hiding, and only hiding may take the pages
        // away.
        if (IsShown())
            return;
        for (RateSubPopupController* sub : SubPopups())
            sub->Hide();
    });
}

QList<RateSubPopupController*> PopupRateAppController::SubPopups() const
{
    QList<RateSubPopupController*> out;
    // The pages are weak pointers set from QML, so one that is unset or already destroyed is left
    // out and callers need no null check.
    for (const auto& sub : {askRate, remindAgain, sad, messageUs})
        if (sub)
            out << sub.data();
    return out;
}

void PopupRateAppController::ShowSubPopup(ScreenController* subPopup, bool enablePause)
{
    if (!subPopup)
        return;
    if (subPopup->objectName() == QLatin1String("AskRate"))
        RateApp::AskShown(Words::Now());
    // An earlier swap may have left this page at alpha 0, so it is set back to 1 without a fade
    // before it is shown.
    if (auto* sub = qobject_cast<RateSubPopupController*>(subPopup))
        sub->FadeTo(1, 0);
    subPopup->Show();
    BringToFront();
    Show();
    emit fadeInAfter(enablePause ? 1000 : 0);
}

void PopupRateAppController::SwitchSubPopup(RateSubPopupController* newSubPopup)
{
    Ui::Tap();
    // Only the first shown page is faded. With no page shown, no target is remembered and nothing
    // but the tap happens.
    for (RateSubPopupController* sub : SubPopups()) {
        if (!sub->IsShown())
            continue;
        m_switchTarget = newSubPopup;
        sub->FadeTo(0, 0.15);
        return;
    }
}

void PopupRateAppController::SubPopupFaded(RateSubPopupController* subPopup)
{
    // Fade ends also arrive from a page fading in or being set to alpha 1. Without a pending
    // target, or when the target itself reports, there is nothing to swap.
    if (!subPopup || !m_switchTarget || subPopup == m_switchTarget)
        return;
    subPopup->Hide();
    RateSubPopupController* next = m_switchTarget;
    // Cleared before the new page fades in, so that the end of that fade is not taken for another
    // swap.
    m_switchTarget.clear();
    next->Show();
    next->FadeTo(1, 0.35);
}

void PopupRateAppController::RateAppOnGoogle()
{
    Close(true);
    if (AppStore* store = Services::Store())
        store->OpenStorePage();
}

void PopupRateAppController::RemindAgain(const QString& time)
{
    Ui::Tap();
    // The popup stays open when the reminder choice is not accepted.
    if (RateApp::RemindAgain(time, Words::Now()))
        Close(false);
}

void PopupRateAppController::ClosePopup() { Close(true); }

void PopupRateAppController::Close(bool tap)
{
    if (reportNotice && reportNotice->IsShown())
        CloseReportNotice();
    if (tap)
        Ui::Tap();
    // A page may still be fading out for a swap; without a target its late SubPopupFaded call
    // cannot show the next page in a closed popup.
    m_switchTarget.clear();
    PopupController::ClosePopup();
}

void PopupRateAppController::SendMsg()
{
    Ui::Tap();
    StartReport();
}

// Kept apart from SendMsg so that the offline notice's retry can call it without that tap sound.
void PopupRateAppController::StartReport()
{
    m_tasks.Start([this] { return ReportMsgIE(); });
}

QUrl PopupRateAppController::ReportUrl(const QString& email, const QString& msg)
{
    const QString address = Words::domain + QStringLiteral("/words.php?report=other&playerId=")
        + UrlEncode(QString::number(Player::profile.id)) + QStringLiteral("&email=") + UrlEncode(email)
        + QStringLiteral("&msg=") + UrlEncode(msg) + QStringLiteral("&time=")
        + UrlEncode(TimeFormat::FormatDate(Words::Now().date())) + QStringLiteral("&language=")
        + UrlEncode(LanguageConfig::learningLanguage);
    return QUrl(address, QUrl::StrictMode);
}

QCoro::Task<> PopupRateAppController::ReportMsgIE()
{
    m_sending = true;
    emit isSendingChanged();
    // The address is built from the fields at this moment, so a retry sends the texts as they read
    // then, not those of the failed try.
    const HttpResult result = co_await m_tasks.Get(ReportUrl(inputFieldEmail, inputFieldMsg));
    // A stopped request ends without a notice and without reportSent.
    if (m_tasks.Stopped() || result.stopped)
        co_return;
    m_sending = false;
    emit isSendingChanged();
    if (result.ok)
        ShowReportNotice();
    else
        ShowOfflineNotice();
    emit reportSent(result.ok);
}

void PopupRateAppController::ShowReportNotice()
{
    if (!reportNotice)
        return;
    reportNotice->Show();
    reportNotice->BringToFront();
}

void PopupRateAppController::CloseReportNotice()
{
    if (!reportNotice)
        return;
    reportNotice->MessageSlideOut();
}

void PopupRateAppController::ShowOfflineNotice()
{
    if (!offlineNotice)
        return;
    offlineNotice->ShowWithRetry(this, &PopupRateAppController::StartReport);
    offlineNotice->BringToFront();
}
