// The lesson's requests against the real word server on loopback: a finished lesson's profile
// upload and the word card's content reports arrive as the learner's data, byte for byte.
#include "LessonFixture.h"
#include "LessonScene.h"

#include "LessonController.h"
#include "LessonOverController.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "NoticeController.h"
#include "ProgressBarController.h"
#include "QuestionModeController.h"
#include "RecordsJson.h"
#include "platform/QtHttpClient.h"
#include "platform/Services.h"
#include "server_harness.h"
#include "sqlite_store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace testing_server;

class LessonServerTest : public LessonFixture {
    Q_OBJECT

    std::unique_ptr<TempDir> tmp;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<QtHttpClient> client;

    using Scene = LessonScene;

    // The learner registered on the server with the profile the app holds; its id.
    int Register()
    {
        httplib::Client http("127.0.0.1", server->port());
        http.set_url_encode(false);
        const std::string body = "op=shortRegister&language=en&data="
            + enc(RecordsJson::ProfileToText(Player::profile).toStdString());
        auto reply = http.Post("/edu/words.php", body, "application/x-www-form-urlencoded");
        if (!reply || reply->status != 200)
            return -1;
        return std::stoi(reply->body);
    }

    wordserver::SqliteLearnerStore Stored() const
    {
        return wordserver::SqliteLearnerStore(tmp->path() / "data" / "wordserver.sqlite");
    }

private slots:
    void init()
    {
        InitLesson();
        tmp = std::make_unique<TempDir>();
        // The server knows a word by its picture.
        writeFile(tmp->path() / "media" / "pics" / "3.jpg", Jpeg().toStdString());
        server = std::make_unique<ServerProcess>(std::vector<std::string>{
            "--data", (tmp->path() / "data").string(), "--media", (tmp->path() / "media").string()});
        QVERIFY2(server->running(), server->stderrText().c_str());
        client = std::make_unique<QtHttpClient>();
        Services::SetHttp(client.get());
        Words::domain = QStringLiteral("http://127.0.0.1:%1/edu").arg(server->port());
    }
    void cleanup()
    {
        Services::SetHttp(nullptr);
        client.reset();
        server.reset();
        tmp.reset();
        CleanupLesson();
    }

    // The profile of a finished lesson, with "&", "=", "+", "%" and non-ASCII letters in the
    // learner's name, is the server's copy afterwards.
    void finishedLessonUploadsTheProfile()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Player::profile.name = QStringLiteral("Zoë & Co = 50%+");
        Player::profile.email = QStringLiteral("zoe@example.test");
        const int id = Register();
        QVERIFY(id > 0);
        Player::profile.id = id;
        Player::SaveProfileDataOnLocal();
        Words::questionModeRandomer() = {4};

        Scene s;
        s.lesson.StartLesson();
        for (int asked = 0; !s.over.IsShown(); ++asked) {
            QVERIFY2(asked < 10, "the lesson does not end");
            QuestionModeController* q = s.lesson.QuestionMode();
            q->AnimationInFinished();
            if (q->Mode() != 0) {
                q->SetAsCorrectAnswer();
                q->ShowAnswer();
            }
            q->Card()->NextQuestion();
        }
        QTRY_COMPARE_WITH_TIMEOUT(s.lesson.RunningUploads(), 0, 10000);
        const QString saved = store.GetString(QStringLiteral("profile"), QString());
        QVERIFY(saved.contains(QStringLiteral("Zoë & Co = 50%+")));
        QVERIFY(Player::profile.xp > 0);
        const std::optional<std::string> copy = Stored().profileJson(id);
        QVERIFY(copy);
        // The server keeps no e-mail address in its copy; everything else is the device's.
        QJsonObject mine = QJsonDocument::fromJson(saved.toUtf8()).object();
        QJsonObject theirs = QJsonDocument::fromJson(QByteArray::fromStdString(*copy)).object();
        QVERIFY(!theirs.isEmpty());
        mine.remove(QStringLiteral("email"));
        theirs.remove(QStringLiteral("email"));
        QCOMPARE(theirs, mine);
    }

    // Reports on the card's word reach the server with their kind, the learner, the word, the
    // language and the free text intact; a report the server refuses shows the offline notice.
    void contentReportsReachTheServer()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Player::profile.email = QStringLiteral("ann@example.test");
        const int id = Register();
        QVERIFY(id > 0);
        Player::profile.id = id;
        Scene s;
        s.lesson.StartLesson();
        NewWordModeController* card = s.lesson.QuestionMode()->Card();

        card->ReportImage();
        QTRY_COMPARE_WITH_TIMEOUT(card->RunningReports(), 0, 10000);
        QVERIFY2(s.sent.IsShown(), server->stderrText().c_str());
        QVERIFY(!s.offline.IsShown());
        const QString text = QStringLiteral("a & b = c+d 50% é?");
        card->SetReportOtherText(text);
        card->ReportOther();
        card->SetReportOtherText(QString());
        card->ReportOther(); // an empty text is sent as it is
        QTRY_COMPARE_WITH_TIMEOUT(card->RunningReports(), 0, 10000);

        const std::vector<wordserver::ContentReport> reports = Stored().reports();
        QCOMPARE(reports.size(), size_t(3));
        QCOMPARE(QString::fromStdString(reports[0].kind), QStringLiteral("image"));
        QCOMPARE(reports[0].playerId, id);
        QCOMPARE(reports[0].wordId, 3);
        QCOMPARE(QString::fromStdString(reports[0].language), QStringLiteral("en"));
        // The two other-reports run at once: the server may store them in either order.
        QCOMPARE(QString::fromStdString(reports[1].kind), QStringLiteral("other"));
        QCOMPARE(QString::fromStdString(reports[2].kind), QStringLiteral("other"));
        QStringList others = {QString::fromStdString(reports[1].text), QString::fromStdString(reports[2].text)};
        others.sort();
        QCOMPARE(others, QStringList({QString(), text}));

        // A learner the server does not know: refused, so the offline notice offers a retry.
        Player::profile.id = id + 100;
        s.sent.Hide();
        card->ReportAudio();
        QTRY_COMPARE_WITH_TIMEOUT(card->RunningReports(), 0, 10000);
        QVERIFY(s.offline.IsShown());
        QVERIFY(!s.sent.IsShown());
        QCOMPARE(Stored().reports().size(), size_t(3));
    }
};

QTEST_MAIN(LessonServerTest)
#include "LessonServerTest.moc"
