// The notices (slide in, one slide out and one retry per showing) and the progress popups.
#include "NoticeController.h"
#include "PopupController.h"
#include "StartupFixture.h"

#include <QSignalSpy>
#include <QtTest>

class NoticesPopupsTest : public StartupFixture {
    Q_OBJECT

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    void twoQuickTapsRetryOnce()
    {
        OfflineNoticeController notice;
        QSignalSpy slideIn(&notice, &NoticeController::messageSlideIn);
        QSignalSpy slideOut(&notice, &NoticeController::messageSlideOut);
        QSignalSpy disabled(&notice, &NoticeController::disabled);
        int first = 0, second = 0;
        notice.ShowWithRetry([&] { ++first; });
        notice.ShowWithRetry([&] { ++second; }); // the later owner replaces the listener
        QVERIFY(notice.IsShown());
        QCOMPARE(slideIn.size(), 1); // shown again while shown: no second slide
        QVERIFY(!notice.IsMembraneClickReceived());
        notice.RetryInternetConnection();
        notice.RetryInternetConnection();
        QCOMPARE(slideOut.size(), 1);
        QVERIFY(notice.IsMembraneClickReceived());
        QVERIFY(notice.IsShown()); // until the slide out ends
        // Shown again during its slide out: the tap guard stays, a further tap does nothing.
        notice.ShowWithRetry([&] { ++second; });
        QVERIFY(notice.IsMembraneClickReceived());
        notice.RetryInternetConnection();
        QCOMPARE(slideOut.size(), 1);
        QCOMPARE(slideIn.size(), 1);
        QCOMPARE(second, 0);
        notice.SlideFinished();
        QVERIFY(!notice.IsShown());
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        QCOMPARE(disabled.size(), 1);
        // Shown again, it takes a tap again.
        notice.ShowWithRetry([&] { ++first; });
        QVERIFY(!notice.IsMembraneClickReceived());
        NoSpaceNoticeController noSpace;
        QSignalSpy noSpaceOut(&noSpace, &NoticeController::messageSlideOut);
        noSpace.Show();
        noSpace.RetryAction();
        noSpace.RetryAction();
        QCOMPARE(noSpaceOut.size(), 1);
    }

    void popupsResetAndComeToFront()
    {
        ScreenController later; // a sibling drawn above the popups
        later.BringToFront();
        PopupLoadingWordsController loading;
        PopupRegisterNewUserController reg;
        QSignalSpy fadeIn(&loading, &PopupController::fadeIn);
        QSignalSpy fadeOut(&loading, &PopupController::fadeOut);
        loading.UpdateProgress(40);
        QCOMPARE(loading.ProgressText(), QStringLiteral("40%"));
        loading.ShowPopup();
        reg.ShowPopup();
        QVERIFY(loading.IsShown());
        QCOMPARE(fadeIn.size(), 1);
        QCOMPARE(loading.Progress(), 0);
        QCOMPARE(loading.ProgressText(), QStringLiteral("0%"));
        QVERIFY(loading.StackOrder() > later.StackOrder());
        QVERIFY(reg.StackOrder() < later.StackOrder());
        // Shown again while shown: the show step does not run again, the percentage stays.
        loading.UpdateProgress(60);
        const int order = loading.StackOrder();
        loading.ShowPopup();
        QCOMPARE(loading.ProgressText(), QStringLiteral("60%"));
        QCOMPARE(loading.StackOrder(), order);
        QCOMPARE(fadeIn.size(), 2);
        // Hidden and shown again: it starts over.
        loading.Hide();
        loading.ShowPopup();
        QCOMPARE(loading.ProgressText(), QStringLiteral("0%"));
        loading.ClosePopup();
        QCOMPARE(fadeOut.size(), 1);
        QVERIFY(loading.IsShown()); // until the fade ends
        loading.FadeOutFinished();
        QVERIFY(!loading.IsShown());
    }

    void reloadPopupTapsBeforeClosing()
    {
        PopupReloadExercises popup;
        QSignalSpy fadeOut(&popup, &PopupController::fadeOut);
        ScreenController later;
        later.BringToFront();
        popup.ShowPopup();
        QVERIFY(popup.StackOrder() > later.StackOrder());
        popup.ClosePopup();
        QCOMPARE(audio.PlayedClips().size(), 1);
        QCOMPARE(fadeOut.size(), 1);
    }
};

QTEST_MAIN(NoticesPopupsTest)
#include "NoticesPopupsTest.moc"
