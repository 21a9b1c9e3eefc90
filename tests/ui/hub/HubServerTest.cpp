// The leaderboard and the feedback form against the real word server on loopback (plain HTTP,
// the app's own HTTP client), and against small loopback servers for the replies the real server
// never sends (more than 100 entries, missing keys, a reply that never comes).
#include "HubCanvas.h"
#include "LeaderboardController.h"
#include "Player.h"
#include "PopupRateAppController.h"
#include "SettingsController.h"
#include "TimeFormat.h"
#include "Words.h"
#include "platform/QtHttpClient.h"
#include "platform/Services.h"
#include "server_harness.h"
#include "sqlite_store.h"
#include "../../unit/platform/LocalHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(rewardsPlugin)
Q_IMPORT_QML_PLUGIN(hubPlugin)

using namespace testing_server;

namespace {

// The leaderboard panel's controllers, wired as the panel wires them.
struct Board {
    LeaderboardController board;
    LeaderListController list;
    OfflineNoticeController offline;
    Board()
    {
        board.leaderList = &list;
        list.offlineNotice = &offline;
    }
    // Shows the panel and waits for its download to end.
    bool ShowAndWait()
    {
        QSignalSpy ended(&list, &LeaderListController::downloadEnded);
        board.Show();
        return ended.wait(15000);
    }
};

QStringList Names(const LeaderListController& list)
{
    QStringList out;
    for (const auto& row : list.Rows())
        out << row->LeaderName();
    return out;
}

} // namespace

class HubServerTest : public StartupFixture {
    Q_OBJECT

    std::unique_ptr<TempDir> tmp;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<QtHttpClient> client;

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/edu").arg(server->port()); }

    // Registers a learner of the learning language "en"; answers the server's id.
    int Register(const std::string& identity, const std::string& name, int xp, int streak = 0, int crowns = 0)
    {
        httplib::Client http("127.0.0.1", server->port());
        auto r = http.Post("/edu/words.php", formBody("shortRegister", profile(0, identity, name, xp, streak, crowns)),
                           "application/x-www-form-urlencoded");
        if (!r || r->status != 200) {
            qWarning("registration failed: %s", r ? r->body.c_str() : "no reply");
            return -1;
        }
        return std::stoi(r->body);
    }

    std::vector<wordserver::FeedbackMessage> StoredFeedback() const
    {
        wordserver::SqliteLearnerStore store(tmp->path() / "data" / "wordserver.sqlite");
        return store.feedback();
    }

private slots:
    void init()
    {
        InitFixture();
        UseInterfaceTexts(QStringLiteral("en"));
        tmp = std::make_unique<TempDir>();
        server = std::make_unique<ServerProcess>(std::vector<std::string>{
            "--data", (tmp->path() / "data").string(), "--media", (tmp->path() / "media").string()});
        QVERIFY2(server->running(), server->stderrText().c_str());
        client = std::make_unique<QtHttpClient>();
        Services::SetHttp(client.get());
        Words::domain = Base();
    }
    void cleanup()
    {
        CleanupFixture();
        client.reset();
        server.reset();
        tmp.reset();
    }

    // The server's ranking of the learning language, in its order: none, a few (a name with
    // markup among them, kept as its text), and 150 learners of whom the first 100 are listed.
    void leaderboardFromTheServer_data()
    {
        QTest::addColumn<int>("learners");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("150 learners") << 150 << 100;
    }
    void leaderboardFromTheServer()
    {
        QFETCH(int, learners);
        QFETCH(int, rows);
        for (int k = 0; k < learners; ++k) {
            const std::string name = k == 1 ? "<b>Eve</b>" : "Learner " + std::to_string(k);
            QVERIFY(Register("identity-" + std::to_string(k), name, 1000 - k, k % 7, k % 3) > 0);
        }
        Board panel;
        auto& [board, list, offline] = panel;
        QVERIFY(panel.ShowAndWait());
        QVERIFY(!offline.IsShown());
        QCOMPARE(list.Rows().size(), rows);
        QCOMPARE(list.LeaderList().size(), rows);
        if (rows == 0)
            return;
        const LeaderController& first = *list.Rows().first();
        QCOMPARE(first.Rank(), QStringLiteral("1."));
        QCOMPARE(first.LeaderName(), QStringLiteral("Learner 0"));
        QCOMPARE(first.XpTxt(), QStringLiteral("1000"));
        QCOMPARE(list.Rows()[1]->LeaderName(), QStringLiteral("<b>Eve</b>"));
        QCOMPARE(list.Rows()[1]->StreakTxt(), QStringLiteral("1"));
        QCOMPARE(list.Rows()[2]->CrownsTxt(), QStringLiteral("2"));
        QCOMPARE(list.Rows().last()->Rank(), QStringLiteral("%1.").arg(rows));
        QCOMPARE(list.Rows().last()->XpTxt(), QString::number(1000 - (rows - 1)));
    }

    // What the real server never sends: more than 100 entries (the first 100 in the reply's
    // order, ranks as sent) and entries with keys missing (their defaults).
    void leaderboardReplyLimitsAndDefaults_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first"); // rank, name, streak, crowns, xp of the first row
        QTest::addColumn<QString>("lastRank");
        QJsonArray many;
        for (int k = 0; k < 150; ++k)
            many.append(QJsonObject{{"id", k}, {"rank", 150 - k}, {"name", QStringLiteral("N%1").arg(k)},
                                    {"xp", k}, {"streak", 1}, {"crowns", 2}});
        QTest::newRow("150 entries") << QJsonDocument(QJsonObject{{"list", many}}).toJson() << 100
                                     << QStringList{"150.", "N0", "1", "2", "0"} << "51.";
        QTest::newRow("missing keys") << QByteArray(R"({"list": [{"id": 3}, {"name": "Zoe", "xp": 7}]})") << 2
                                      << QStringList{"0.", "", "0", "0", "0"} << "0.";
        QTest::newRow("no list") << QByteArray("{}") << 0 << QStringList{} << "";
    }
    void leaderboardReplyLimitsAndDefaults()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        QFETCH(QString, lastRank);
        LocalHttpServer stub([body](const ReceivedRequest&) { return CannedReply{200, body}; });
        QVERIFY(stub.Start());
        Words::domain = QStringLiteral("http://127.0.0.1:%1/edu").arg(stub.serverPort());
        Board panel;
        QVERIFY(panel.ShowAndWait());
        const LeaderListController& list = panel.list;
        QCOMPARE(stub.Requests().size(), 1);
        QCOMPARE(stub.Requests()[0].target, QByteArray("/edu/words.php?op=leaderlist&language=en"));
        QCOMPARE(list.Rows().size(), rows);
        if (rows == 0)
            return;
        const LeaderController& row = *list.Rows().first();
        QCOMPARE((QStringList{row.Rank(), row.LeaderName(), row.StreakTxt(), row.CrownsTxt(), row.XpTxt()}), first);
        QCOMPARE(list.Rows().last()->Rank(), lastRank);
    }

    // A failed download shows the offline notice and no rows; its tap downloads again.
    void offlineNoticeRetries()
    {
        QVERIFY(Register("identity-ann", "Ann", 10) > 0);
        Words::domain = QStringLiteral("http://127.0.0.1:1/edu"); // nothing listens there
        Board panel;
        auto& [board, list, offline] = panel;
        QVERIFY(panel.ShowAndWait());
        QVERIFY(offline.IsShown());
        QVERIFY(list.Rows().isEmpty());

        Words::domain = Base();
        QSignalSpy ended(&list, &LeaderListController::downloadEnded);
        offline.RetryInternetConnection();
        offline.SlideFinished();
        QVERIFY(ended.wait(15000));
        QCOMPARE(Names(list), QStringList{"Ann"});
    }

    // Leaving the panel during a download and coming back: the rows appear once, from the new
    // download; the first one is dropped.
    void leavingDuringADownload()
    {
        int asked = 0;
        const QByteArray body = R"({"list": [{"id": 1, "rank": 1, "name": "Ann"}]})";
        LocalHttpServer stub([&asked, body](const ReceivedRequest&) {
            return CannedReply{200, body, ++asked == 1};
        });
        QVERIFY(stub.Start());
        Words::domain = QStringLiteral("http://127.0.0.1:%1/edu").arg(stub.serverPort());
        Board panel;
        auto& [board, list, offline] = panel;
        board.Show();
        QTRY_COMPARE(asked, 1);
        board.Hide();
        QVERIFY(!list.IsShown() && !list.IsDownloading());
        QSignalSpy ended(&list, &LeaderListController::downloadEnded);
        board.Show();
        QVERIFY(ended.wait(15000));
        QVERIFY2(ended.last().value(0).toBool(), qPrintable(QString::number(asked)));
        QCOMPARE(Names(list), QStringList{"Ann"});
        Spin(200);
        QCOMPARE(Names(list), QStringList{"Ann"});
        QCOMPARE(list.Downloads(), 2);
    }

    // Names from the server and the learner's own name are drawn as plain text: a name that holds
    // an image tag shows the tag's characters and fetches nothing.
    void namesWithMarkupFetchNothing()
    {
        LocalHttpServer images([](const ReceivedRequest&) { return CannedReply{200, "GIF89a"}; });
        QVERIFY(images.Start());
        const QString tag = QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\" width=\"200\">").arg(images.serverPort());
        QVERIFY(Register("identity-eve", (tag + QStringLiteral("Eve")).toStdString(), 50) > 0);
        Player::profile.name = tag + QStringLiteral("Me");

        HubCanvas canvas;
        QQuickItem* root = canvas.Make(QStringLiteral(
            "LeaderboardPanel { id: board }"
            " SettingsPanel { id: settings }"));
        QVERIFY(root);
        auto* board = canvas.Find(QStringLiteral("bg"))->parentItem()->property("leaderboard").value<LeaderboardController*>();
        QVERIFY(board);
        auto* list = board->leaderList.data();
        QVERIFY(list);
        QSignalSpy ended(list, &LeaderListController::downloadEnded);
        board->Show();
        QVERIFY(ended.wait(15000));
        QTRY_VERIFY(canvas.Find(QStringLiteral("leaderName")) != nullptr);
        QQuickItem* name = canvas.Find(QStringLiteral("leaderName"));
        canvas.Grab(200);
        QCOMPARE(name->property("text").toString(), tag + QStringLiteral("Eve"));
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));

        board->Hide();
        auto* settings = root->findChild<SettingsController*>();
        QVERIFY(settings);
        settings->Show();
        canvas.Grab(200);
        QQuickItem* own = canvas.Find(QStringLiteral("userName"));
        QVERIFY(own && HubCanvas::Shown(own));
        QCOMPARE(own->property("text").toString(), tag + QStringLiteral("Me"));
        QCOMPARE(own->property("textFormat").toInt(), int(Qt::PlainText));
        Spin(300);
        QVERIFY(images.Requests().isEmpty());
    }

    // The form's message reaches the server whole, as typed (empty fields too), with the date
    // and the learning language; the sent notice shows and the popup stays open.
    void feedbackReachesTheServer_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("msg");
        QTest::newRow("typed") << "a+b@example.org" << "Spaces & ampersands = equals #hash 100% ünï 世界";
        QTest::newRow("empty") << "" << "";
    }
    void feedbackReachesTheServer()
    {
        QFETCH(QString, email);
        QFETCH(QString, msg);
        const int id = Register("identity-ann", "Ann", 10);
        QVERIFY(id > 0);
        Player::profile.id = id;
        SetNow(At(2025, 1, 31, 23, 10));
        PopupRateAppController popup;
        RateSubPopupController form;
        OfflineNoticeController offline;
        ReportNoticeController sent;
        popup.messageUs = &form;
        popup.offlineNotice = &offline;
        popup.reportNotice = &sent;
        popup.ShowSubPopup(&form, false);
        popup.inputFieldEmail = email;
        popup.inputFieldMsg = msg;
        QSignalSpy ended(&popup, &PopupRateAppController::reportSent);
        popup.SendMsg();
        QVERIFY(ended.wait(15000));
        QVERIFY(ended.last().value(0).toBool());
        QVERIFY(sent.IsShown());
        QVERIFY(!offline.IsShown());
        QVERIFY(popup.IsShown() && form.IsShown());

        const auto stored = StoredFeedback();
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(int(stored[0].playerId), id);
        QCOMPARE(QString::fromStdString(stored[0].email), email);
        QCOMPARE(QString::fromStdString(stored[0].message), msg);
        QCOMPARE(QString::fromStdString(stored[0].day), QStringLiteral("01/31/2025"));
        QCOMPARE(QString::fromStdString(stored[0].language), QStringLiteral("en"));
    }

    // A message the server refuses (an unknown learner) is a failure: the offline notice, no sent
    // notice, nothing stored.
    void refusedFeedbackIsNotSuccess()
    {
        Player::profile.id = 999;
        PopupRateAppController popup;
        OfflineNoticeController offline;
        ReportNoticeController sent;
        popup.offlineNotice = &offline;
        popup.reportNotice = &sent;
        popup.inputFieldMsg = QStringLiteral("hello");
        QSignalSpy ended(&popup, &PopupRateAppController::reportSent);
        popup.SendMsg();
        QVERIFY(ended.wait(15000));
        QVERIFY(!ended.last().value(0).toBool());
        QVERIFY(offline.IsShown());
        QVERIFY(!sent.IsShown());
        QVERIFY(StoredFeedback().empty());
    }
};

QTEST_MAIN(HubServerTest)
#include "HubServerTest.moc"
