// Registration: the generated id, the reply, failures with the offline notice's retry.
#include "Breadcrumbs.h"
#include "NoticeController.h"
#include "Player.h"
#include "PopupController.h"
#include "RegisterController.h"
#include "StartupFixture.h"
#include "Words.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// Checks the helpers that make a user id, read the reply and judge an address, then runs whole
// registrations against scripted replies. RegisterController sends the request, stores the number
// from the reply in Player::profile.id and loads the "Game" scene. After a failure the offline
// notice appears, and its retry sends the request again once the notice has slid out. The replies
// arrive through the event loop, so their effects are awaited with the QTRY macros.
class RegisterTest : public StartupFixture {
    Q_OBJECT

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    void userIds()
    {
        const QString a = RegisterController::GenerateUserId(32);
        const QString b = RegisterController::GenerateUserId(32);
        QCOMPARE(a.size(), 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z]{32}$")).match(a).hasMatch());
        // With 26 letters in 32 places, two random ids are practically never equal, so a match
        // would mean that the generator repeats itself.
        QVERIFY(a != b);
    }

    void replyParse_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("id");
        QTest::newRow("plain") << QByteArray("12345") << 12345;
        // Line breaks and spaces around the number are accepted, as is a plus sign in the next
        // row; any other text gives no id.
        QTest::newRow("spaces") << QByteArray(" \n42\r\n") << 42;
        QTest::newRow("sign") << QByteArray("+7") << 7;
        QTest::newRow("word") << QByteArray("error") << -1;
        QTest::newRow("empty") << QByteArray("") << -1;
        // Larger than an int can hold, at most 2147483647, so it must be refused and not wrapped
        // into some other user's number.
        QTest::newRow("too big") << QByteArray("99999999999") << -1;
    }
    void replyParse()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, id);
        const auto parsed = RegisterController::ParseUserId(reply);
        // An empty result is turned into -1 for the comparison, which works because no row expects
        // -1 as a real id.
        QCOMPARE(parsed.value_or(-1), id);
    }

    void registrationFailures_data()
    {
        QTest::addColumn<int>("kind"); // 0 offline, 1 not a number, 2 time-out
        QTest::newRow("offline") << 0;
        QTest::newRow("not a number") << 1;
        QTest::newRow("time-out") << 2;
    }
    void registrationFailures()
    {
        QFETCH(int, kind);
        const QUrl url(Words::domain + QStringLiteral("/words.php"));
        if (kind == 0)
            http.ScriptFailure(url);
        else if (kind == 1)
            http.ScriptOk(url, "welcome");
        else {
            // The reply takes 5000 ms and the limit is 100 ms, so the request times out without a
            // long wait in the test.
            RegisterController::registerTimeoutMs = 100;
            http.ScriptOk(url, "5", 5000);
        }
        // The replies for one address are used in order: the first request meets the failure above
        // and the retry gets 777.
        http.ScriptOk(url, "777");
        PopupRegisterNewUserController popup;
        OfflineNoticeController notice;
        QSignalSpy slideOut(&notice, &NoticeController::messageSlideOut);
        RegisterController reg;
        reg.popupRegisterNewUserController = &popup;
        reg.offlineNotice = &notice;
        reg.Show();
        QVERIFY(popup.IsShown());
        QCOMPARE(Player::profile.gameSettings.gamePronunciation, QStringLiteral("GB"));
        // The id made by Show is kept, to prove later that the retry registers the same user and
        // not a new one.
        const QString id = Player::profile.email;
        QTRY_VERIFY(notice.IsShown());
        // The progress stops at 20 while the notice is up and reaches 99 only after the good
        // reply.
        QCOMPARE(popup.Progress(), 20);
        QCOMPARE(Player::profile.id, 0);
        QCOMPARE(http.Requests().size(), 1);
        QVERIFY(http.Requests()[0].body.startsWith("op=shortRegister&language=en&data="));
        QCOMPARE(http.Requests()[0].timeout.value_or(std::chrono::milliseconds(0)),
                 std::chrono::milliseconds(RegisterController::registerTimeoutMs));
        notice.RetryInternetConnection();
        QCOMPARE(slideOut.size(), 1);
        QCOMPARE(http.Requests().size(), 1); // the retry waits for the slide out
        // Reports the end of the slide-out, which is what sends the second request.
        notice.SlideFinished();
        QVERIFY(!notice.IsShown());
        QTRY_COMPARE(Player::profile.id, 777);
        QCOMPARE(Player::profile.email, id);
        QCOMPARE(http.Requests().size(), 2);
        const QByteArray body = http.Requests()[1].body;
        // Adding 5 skips "data=" itself; the rest is percent-encoded and must be decoded before
        // the id can be looked for.
        QVERIFY(QByteArray::fromPercentEncoding(body.mid(body.indexOf("data=") + 5)).contains(id.toUtf8()));
        // One entry only: the failed attempt must not have loaded the scene.
        QCOMPARE(scenes.loaded, QStringList{QStringLiteral("Game")});
        QCOMPARE(popup.Progress(), 99);
        QCOMPARE(popup.ProgressText(), QStringLiteral("99%"));
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 4")));
    }

    void typedAddressAndGoingBack()
    {
        http.ScriptOk(QUrl(Words::domain + QStringLiteral("/words.php")), "5");
        ScreenController list;
        RegisterController reg;
        reg.selectLanguage = &list;
        QSignalSpy focus(&reg, &RegisterController::inputFieldEnabled);
        reg.EnableInputField();
        QCOMPARE(focus.size(), 1);
        reg.emailInputField = QStringLiteral("ann@example.com");
        // The button follows the text of the field; no other call is needed to enable it.
        QVERIFY(reg.ContinueBtnEnabled());
        reg.RegisterNewUser();
        // It is off while the request is under way, so the same address cannot be sent twice.
        QVERIFY(!reg.ContinueBtnEnabled());
        QCOMPARE(Player::profile.email, QStringLiteral("ann@example.com"));
        QTRY_COMPARE(Player::profile.id, 5);
        // Shown first, so that the hidden state at the end is the work of GoBack.
        reg.Show();
        reg.GoBack();
        QVERIFY(list.IsShown());
        QVERIFY(!reg.IsShown());
    }

    void emailCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ann@example.com" << true;
        // Only the bare address counts: a display name around a good address is refused, and a
        // leading space is not trimmed away.
        QTest::newRow("display name") << "Ann <ann@example.com>" << false;
        QTest::newRow("leading space") << " ann@example.com" << false;
        QTest::newRow("no domain") << "ann@" << false;
        QTest::newRow("empty") << "" << false;
    }
    void emailCheck()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(RegisterController::IsValidEmail(email), valid);
    }
};

QTEST_MAIN(RegisterTest)
#include "RegisterTest.moc"
