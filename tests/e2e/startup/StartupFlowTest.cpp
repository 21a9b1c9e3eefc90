// The app's real scenes, offscreen, against the real word server on loopback over TLS: a new
// learner from the introduction to the first lesson, a returning learner on later days, the
// offline notice with its retry, the no-space notice, and the system languages that give English.

#include "AppServices.h"
#include "BuiltInResources.h"
#include "CoreState.h"
#include "LocalAssets.h"
#include "Player.h"
#include "PreloadController.h"
#include "SceneLoader.h"
#include "StudyJob.h"
#include "TimeFormat.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/AppPaths.h"
#include "platform/Localization.h"
#include "platform/QmlRegistration.h"
#include "platform/Services.h"
#include "platform/TaskScope.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "QuestionModeController.h"
#include "FooterController.h"
#include "ScreenController.h"
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <set>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

namespace {

constexpr int kWaitMs = 30000;

// Paths from the environment ctest sets: the source tree (tools and fixtures), the word server
// program and the screenshot folder.
QString RequiredEnv(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set (ctest sets it)", name);
    return value;
}
QString Repo() { return RequiredEnv("WORDS_SOURCE_TREE"); }
QString ScreenshotFolder() { return RequiredEnv("WORDS_SCREENSHOTS"); }

// The word server as a child process, on a fixed port once it has one.
class ServerProcess {
public:
    ServerProcess(QString data, QString media, QString tls) : m_data(data), m_media(media), m_tls(tls) {}
    ~ServerProcess() { Stop(); }

    bool Start()
    {
        m_process.setProgram(RequiredEnv("WORDSERVER_BIN"));
        m_process.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                                QString::number(m_port), QStringLiteral("--cert"), m_tls + QStringLiteral("/server.pem"),
                                QStringLiteral("--key"), m_tls + QStringLiteral("/server.key"), QStringLiteral("--data"),
                                m_data, QStringLiteral("--media"), m_media});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        static const QRegularExpression listening(QStringLiteral(":(\\d+)/edu"));
        while (clock.elapsed() < 10000) {
            if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
                return false;
            const QString line = QString::fromUtf8(m_process.readLine());
            const auto match = listening.match(line);
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                return true;
            }
        }
        return false;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }

    QString Base() const { return QStringLiteral("https://127.0.0.1:%1/edu").arg(m_port); }

private:
    QProcess m_process;
    QString m_data, m_media, m_tls;
    int m_port = 0;
};

bool Run(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class StartupFlowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_data;
    std::unique_ptr<ServerProcess> m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QDateTime m_now;

    QQuickWindow* Window() const { return qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0)); }

    QQuickItem* Scene() const
    {
        auto* loader = Window()->findChild<QQuickItem*>(QStringLiteral("sceneLoader"));
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // The item of that objectName in the shown scene, searched through the item tree (the rows of a
    // Repeater are its items' children, not its objects').
    // The scene's own items come first: a panel inside may reuse a name (its own notices).
    QQuickItem* Find(const QString& name) const
    {
        if (QQuickItem* scene = Scene())
            for (QQuickItem* child : scene->childItems())
                if (child->objectName() == name)
                    return child;
        return FindIn(Scene(), name);
    }

    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = FindIn(child, name))
                return found;
        }
        return nullptr;
    }

    static bool Shown(const QQuickItem* item)
    {
        for (const QQuickItem* i = item; i; i = i->parentItem()) {
            if (!i->isVisible() || i->opacity() <= 0.0)
                return false;
        }
        return item != nullptr;
    }

    bool WaitForScene(const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            QQuickItem* scene = Scene();
            if (scene && scene->objectName() == name)
                return true;
            QTest::qWait(20);
        }
        qWarning("waited for %s, the scene is %s", qPrintable(name), Scene() ? qPrintable(Scene()->objectName()) : "none");
        return false;
    }

    bool WaitShown(const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            if (Shown(Find(name)))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // A tap in the middle of an item, as a learner's finger gives it.
    void Tap(QQuickItem* item)
    {
        QVERIFY2(item, "nothing to tap");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(30);
    }

    void Shot(const QString& name)
    {
        QTest::qWait(60);
        QDir().mkpath(ScreenshotFolder());
        Window()->grabWindow().save(ScreenshotFolder() + QStringLiteral("/%1.png").arg(name));
    }

    // Starts the app from its splash, as a new process would: the profile is read from the store.
    void StartApp()
    {
        CoreState::ResetForTests();
        AppServices::Wire();
        Words::domain = m_server->Base();
        Words::SetClock([this] { return m_now; });
        SceneLoader::instance()->LoadScene(QStringLiteral("Preload"));
        QVERIFY(WaitForScene(QStringLiteral("Preload")));
        QVERIFY(WaitForScene(QStringLiteral("Intro")));
    }

    void ClearLearner()
    {
        Player::Store().DeleteAll();
        QDir(m_data + QStringLiteral("/Assets")).removeRecursively();
    }

    // The words a new learner of this level gets on the first day, as the scheduler picks them.
    static std::vector<int> FirstWordsOf(const QString& level)
    {
        const Profile saved = Player::profile;
        Player::profile = Profile();
        Words::SetLevel(level);
        auto quota = Words::GetNewWordDownloadList(3);
        std::vector<int> ids;
        for (const VocabularyWord& w : Vocabulary::GetNewWords(quota))
            ids.push_back(w.i);
        Player::profile = saved;
        return ids;
    }

    // Builds the server's media for the given words with the media tool and the committed emoji.
    bool BuildMedia(const std::vector<int>& ids, const QString& media)
    {
        QFile source(Repo() + QStringLiteral("/Resources/Vocabulary/en/en_vocabulary"));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QJsonArray all = QJsonDocument::fromJson(source.readAll()).object().value(QStringLiteral("list")).toArray();
        const std::set<int> wanted(ids.begin(), ids.end());
        QJsonArray subset;
        for (const QJsonValue& w : all) {
            if (wanted.count(w.toObject().value(QStringLiteral("i")).toInt()))
                subset.append(w);
        }
        const QString path = m_work.filePath(QStringLiteral("vocabulary-subset"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(QJsonDocument(QJsonObject{{QStringLiteral("list"), subset}}).toJson(QJsonDocument::Compact));
        out.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WORDS_VOCABULARY"), path);
        return Run(QStringLiteral("bash"), {Repo() + QStringLiteral("/tools/media/build-media.sh"), QStringLiteral("--emoji"),
                                            Repo() + QStringLiteral("/tools/media/fixture/emoji"), media}, env);
    }

    // Intro pages -> language list -> the native language row.
    void ChooseLanguage(const QString& code)
    {
        QVERIFY(WaitShown(QStringLiteral("hello")));
        Tap(Find(QStringLiteral("introStart")));
        QVERIFY(WaitShown(QStringLiteral("selectLanguage")));
        Shot(QStringLiteral("02-language-list"));
        QQuickItem* row = Find(QStringLiteral("languageRow_") + code);
        QVERIFY2(row, "no row for the language");
        Tap(row);
        QTRY_COMPARE(Player::profile.native, code);
    }

    // Answers the visible placement question, right or wrong, and goes on.
    void AnswerQuestion(bool right, int number)
    {
        // The question on screen: shown, its slide-in ended.
        QQuickItem* screen = nullptr;
        QElapsedTimer clock;
        clock.start();
        while (!screen && clock.elapsed() < kWaitMs) {
            for (QQuickItem* item : Find(QStringLiteral("questionsWrap"))->childItems()) {
                auto* wrap = FindIn(item, QStringLiteral("wrap"));
                if (Shown(item) && wrap && qFuzzyIsNull(wrap->x()))
                    screen = item;
            }
            if (!screen)
                QTest::qWait(20);
        }
        QVERIFY2(screen, "no question on screen");
        QQuickItem* pick = nullptr;
        for (int k = 1; k <= 4 && !pick; ++k) {
            auto* answer = FindIn(screen, QStringLiteral("answer%1").arg(k));
            QVERIFY(answer);
            if (answer->property("modelData").value<QObject*>()->property("isCorrect").toBool() == right)
                pick = answer;
        }
        QVERIFY(pick);
        Tap(pick);
        QTRY_VERIFY(pick->property("imageName").toString().endsWith(QLatin1String("_testanswer_marked")));
        if (number == 1)
            Shot(QStringLiteral("05-test-question"));
        auto* next = FindIn(screen, QStringLiteral("nextQuestionBtn"));
        QTRY_VERIFY(Shown(next));
        Tap(next);
    }

    // Answers every question of the lesson on screen rightly, by taps, leaves each card with its
    // next button, and goes from the lesson-over card back to "Game".
    void PlayFirstLessonToItsEnd()
    {
        PlayLessonToTheLessonOverCard();
        Tap(Find(QStringLiteral("continueBtn")));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
    }

    // The same up to the lesson-over card, which stays.
    void PlayLessonToTheLessonOverCard()
    {
        for (int asked = 0; !Shown(Find(QStringLiteral("lessonOver"))); ++asked) {
            QVERIFY2(asked < 100, "the lesson does not end");
            // The question slid in (after the lesson's countdown, when there is one).
            QQuickItem* slot = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((slot = Find(QStringLiteral("questionMode"))) && slot->x() == 0
                                         && slot->property("item").value<QQuickItem*>(),
                                     kWaitMs);
            auto* screen = slot->property("item").value<QQuickItem*>();
            QVERIFY(screen);
            auto* question = qobject_cast<QuestionModeController*>(screen->property("question").value<QObject*>());
            QVERIFY(question);
            if (question->Mode() >= 6) {
                question->SetAsCorrectAnswer(); // the writing modes: a typed answer taken as right
                QTRY_VERIFY_WITH_TIMEOUT(FindIn(screen, QStringLiteral("answerWrap"))->y() == 0, kWaitMs);
            } else if (question->Mode() != 0) {
                const LessonQuestion& q = question->question();
                Tap(FindIn(screen, q.IsChoice() ? QStringLiteral("answer%1").arg(q.rightPosition) : QStringLiteral("btnYes")));
                QCOMPARE(question->Answer(), QStringLiteral("correct"));
                QTRY_VERIFY_WITH_TIMEOUT(FindIn(screen, QStringLiteral("answerWrap"))->y() == 0, kWaitMs);
            }
            QTRY_VERIFY_WITH_TIMEOUT(question->Card()->IsNextBtnEnabled() || Shown(Find(QStringLiteral("lessonOver"))), kWaitMs);
            if (asked == 1)
                Shot(QStringLiteral("11-lesson-question-card"));
            Tap(FindIn(screen, QStringLiteral("nextQuestionBtn")));
        }
        QTest::qWait(1000); // the lesson-over card slides in
        Shot(QStringLiteral("12-lesson-over"));
    }

    // From a hub panel back to the home menu: its tab bar's home button, or the panel switch of
    // a panel without one.
    void BackHome(const QString& panel)
    {
        QQuickItem* item = Find(panel);
        QQuickItem* home = FindIn(item, QStringLiteral("homeSceneBtn"));
        if (home && Shown(home)) {
            Tap(home);
        } else {
            auto* own = item->property("controller").value<ScreenController*>();
            auto* target = Find(QStringLiteral("homeScene"))->property("controller").value<ScreenController*>();
            FooterController::SwitchPanel(own, target);
        }
        QVERIFY2(WaitShown(QStringLiteral("homeScene")), qPrintable(panel));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_data = m_work.filePath(QStringLiteral("data"));
        QDir().mkpath(m_data);
        const QString tls = m_work.filePath(QStringLiteral("tls"));
        QVERIFY(Run(QStringLiteral("bash"), {Repo() + QStringLiteral("/tools/make-local-tls.sh"), tls}));
        const QString media = m_work.filePath(QStringLiteral("media"));

        qputenv("WORDS_DATA_DIR", m_data.toUtf8());
        qputenv("WORDS_SERVER_CA", (tls + QStringLiteral("/ca.pem")).toUtf8());
        m_now = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        Words::SetClock([this] { return m_now; });
        PreloadController::splashWaitMs = 300;
        PreloadController::systemLanguageValue = [] { return 30; }; // Russian

        // Media of the first words of every level the test below can reach.
        BuiltInResources::SetRoot(AppPaths::ResourcesRoot());
        std::vector<int> ids;
        for (const char* level : {"A1", "A2", "B1", "B2"}) {
            for (int id : FirstWordsOf(QString::fromLatin1(level)))
                ids.push_back(id);
        }
        QVERIFY(!ids.empty());
        QVERIFY(BuildMedia(ids, media));

        m_server = std::make_unique<ServerProcess>(m_work.filePath(QStringLiteral("server")), media, tls);
        QVERIFY(m_server->Start());
        qputenv("WORDS_SERVER", m_server->Base().toUtf8());

        AppServices::Start();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        RegisterPlatformQml(m_engine.get());
        m_engine->load(QUrl(QStringLiteral("qrc:/app/Main.qml")));
        QVERIFY(Window());
    }

    void newLearnerReachesTheFirstLesson()
    {
        ClearLearner();
        StartApp();
        QCOMPARE(Services::Texts()->Language(), QStringLiteral("ru"));
        Shot(QStringLiteral("01-intro"));
        ChooseLanguage(QStringLiteral("ru"));
        Shot(QStringLiteral("03-language-chosen"));
        Tap(Find(QStringLiteral("languageContinue")));
        QVERIFY(WaitShown(QStringLiteral("selectLevel")));
        Shot(QStringLiteral("04-level"));
        Tap(Find(QStringLiteral("level_B1_2")));
        QVERIFY(WaitShown(QStringLiteral("testManual")));
        Shot(QStringLiteral("04b-test-manual"));
        Tap(Find(QStringLiteral("testStart")));

        // 12 of 20 right: 60 %, level B1.
        for (int q = 1; q <= 20; ++q)
            AnswerQuestion(q <= 12, q);
        QVERIFY(WaitShown(QStringLiteral("testResult")));
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("B1"));
        Shot(QStringLiteral("06-test-result"));
        Tap(Find(QStringLiteral("resultAnswers")));
        QVERIFY(WaitShown(QStringLiteral("testAnswers")));
        Shot(QStringLiteral("07-test-answers"));
        Tap(Find(QStringLiteral("answersClose")));
        QVERIFY(WaitShown(QStringLiteral("testResult")));
        Tap(Find(QStringLiteral("resultStart")));

        // Registration, then the daily load with its downloads, the promotion and the lesson.
        // The registration panel may already be gone when the server answers at once.
        QTRY_VERIFY_WITH_TIMEOUT(Shown(Find(QStringLiteral("register"))) || Scene()->objectName() == QLatin1String("Game"),
                                 kWaitMs);
        if (Shown(Find(QStringLiteral("register"))))
            Shot(QStringLiteral("08-register"));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
        Shot(QStringLiteral("09-game-loading"));
        QVERIFY(WaitForScene(QStringLiteral("Lesson")));
        // A new learner's first question is the card of a new word, slid in.
        QTRY_VERIFY_WITH_TIMEOUT(Shown(Find(QStringLiteral("newWordMode"))) && Find(QStringLiteral("questionMode"))->x() == 0,
                                 kWaitMs);
        QVERIFY(Shown(Find(QStringLiteral("nextQuestionBtn"))));
        Shot(QStringLiteral("10-first-lesson"));
        PlayFirstLessonToItsEnd();
        QVERIFY(Player::profile.id > 0);
        QVERIFY(!Player::GetGameFirstLaunchDate().isEmpty());
        QCOMPARE(StudyJob::name, QStringLiteral("start_daily_exercise"));

        // Every word of the first day is owned, its media built in or cached.
        const std::vector<int> expected = FirstWordsOf(QStringLiteral("B1"));
        QVERIFY(!expected.empty());
        QCOMPARE(int(Player::profile.userWords.list.size()), int(expected.size()));
        const QString folder = Player::profile.gameSettings.gamePronunciation + QLatin1Char('_')
                               + Player::profile.gameSettings.gameVoice;
        for (const LessonWord& w : Player::profile.userWords.list) {
            if (Vocabulary::SearchWordById(w.i)->localFile == 1)
                continue;
            const QString name = QString::number(w.i);
            QVERIFY2(LocalAssets::IsImageFileExists(name), qPrintable(name));
            for (const QString& n : {name, name + QStringLiteral("-0"), name + QStringLiteral("-1")})
                QVERIFY2(LocalAssets::IsAudioFileExists(n, folder), qPrintable(n));
        }
        QVERIFY(!Words::dailyExercises().exerciseList.empty());
    }

    void returningLearnerOnLaterDays()
    {
        // The next morning: the one-time timer repair runs, the day boundary moves 24 hours on.
        m_now = m_now.addDays(1);
        const int owned = int(Player::profile.userWords.list.size());
        StartApp();
        QVERIFY(WaitShown(QStringLiteral("hello")));
        Tap(Find(QStringLiteral("introStart")));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
        QVERIFY(WaitShown(QStringLiteral("homeScene")));
        Shot(QStringLiteral("11-returning-home"));
        QCOMPARE(Player::Store().GetInt(QStringLiteral("apply_patch_time2"), 0), 1);
        QCOMPARE(int(Player::profile.userWords.list.size()), owned);

        // A day later the daily load runs again and the home panel follows.
        m_now = m_now.addDays(1).addSecs(60);
        StartApp();
        QVERIFY(WaitShown(QStringLiteral("hello")));
        Tap(Find(QStringLiteral("introStart")));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
        QVERIFY(WaitShown(QStringLiteral("homeScene")));
        QVERIFY(Words::Now() < Player::GetApplicationTomorrow());
        QCOMPARE(Player::profile.userStats.dailyStats.back().date, TimeFormat::FormatDate(m_now.date()));
    }

    // The returning learner goes through the hub: every panel of the home menu and of the tab bar,
    // then a lesson from the exercise list, and back to the list with that exercise's stars.
    void learnerGoesThroughTheHub()
    {
        StartApp();
        QVERIFY(WaitShown(QStringLiteral("hello")));
        Tap(Find(QStringLiteral("introStart")));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
        QVERIFY(WaitShown(QStringLiteral("homeScene")));
        QVERIFY(Shown(Find(QStringLiteral("profileHeader"))));
        Shot(QStringLiteral("20-hub-home"));

        // Each menu button opens its panel; the panel's tab bar (or the home menu) leads back.
        const QList<std::pair<QString, QString>> menu{
            {QStringLiteral("exercisesSceneBtn"), QStringLiteral("exercisesScene")},
            {QStringLiteral("dictionariesSceneBtn"), QStringLiteral("dictionariesScene")},
            {QStringLiteral("leaderboardSceneBtn"), QStringLiteral("leaderboardScene")},
            {QStringLiteral("progressSceneBtn"), QStringLiteral("progressScene")},
            {QStringLiteral("settingsSceneBtn"), QStringLiteral("settingsScene")},
            {QStringLiteral("shopSceneBtn"), QStringLiteral("shopScene")}};
        for (const auto& [button, panel] : menu) {
            Tap(FindIn(Find(QStringLiteral("homeScene")), button));
            QVERIFY2(WaitShown(panel), qPrintable(panel));
            QVERIFY(!Shown(Find(QStringLiteral("homeScene"))));
            QTest::qWait(350);
            Shot(QStringLiteral("21-hub-") + panel);
            BackHome(panel);
        }

        // The exercises panel's tab bar reaches the tab panels.
        Tap(FindIn(Find(QStringLiteral("homeScene")), QStringLiteral("exercisesSceneBtn")));
        QVERIFY(WaitShown(QStringLiteral("exercisesScene")));
        for (const auto& [button, panel] : QList<std::pair<QString, QString>>{
                 {QStringLiteral("dictionariesSceneBtn"), QStringLiteral("dictionariesScene")},
                 {QStringLiteral("progressSceneBtn"), QStringLiteral("progressScene")},
                 {QStringLiteral("shopSceneBtn"), QStringLiteral("shopScene")},
                 {QStringLiteral("exercisesSceneBtn"), QStringLiteral("exercisesScene")},
                 {QStringLiteral("homeSceneBtn"), QStringLiteral("homeScene")}}) {
            QQuickItem* bar = FindIn(Find(QStringLiteral("exercisesScene")), QStringLiteral("footer"));
            Tap(FindIn(bar, button));
            QVERIFY2(WaitShown(panel), qPrintable(panel));
            if (panel != QLatin1String("homeScene") && panel != QLatin1String("exercisesScene")) {
                BackHome(panel);
                Tap(FindIn(Find(QStringLiteral("homeScene")), QStringLiteral("exercisesSceneBtn")));
                QVERIFY(WaitShown(QStringLiteral("exercisesScene")));
            }
        }

        // A lesson from an exercise card that is not finished yet (not the interval test).
        Tap(FindIn(Find(QStringLiteral("homeScene")), QStringLiteral("exercisesSceneBtn")));
        QVERIFY(WaitShown(QStringLiteral("exercisesScene")));
        QTest::qWait(350);
        const auto& exercises = Words::dailyExercises().exerciseList;
        int chosen = -1;
        for (int i = 0; i < int(exercises.size()) && chosen < 0; ++i)
            if (!exercises[std::size_t(i)].isFinished && exercises[std::size_t(i)].exerciseType != QLatin1String("interval_words"))
                chosen = i;
        QVERIFY2(chosen >= 0, "no open exercise on the list");
        QQuickItem* card = Find(QStringLiteral("exercise%1").arg(chosen));
        QVERIFY(card);
        Shot(QStringLiteral("22-hub-exercises"));
        Player::profile.gameSettings.hearts = 5; // no ad offer on the way
        Tap(FindIn(card, QStringLiteral("startExercise")));
        QVERIFY(WaitForScene(QStringLiteral("Lesson")));
        QCOMPARE(StudyJob::name, QStringLiteral("start_daily_exercise"));
        QCOMPARE(StudyJob::id, chosen);
        PlayFirstLessonToItsEnd();

        // Back in the hub: the exercise is finished without a mistake, three full stars.
        QVERIFY(WaitShown(QStringLiteral("homeScene")));
        Tap(FindIn(Find(QStringLiteral("homeScene")), QStringLiteral("exercisesSceneBtn")));
        QVERIFY(WaitShown(QStringLiteral("exercisesScene")));
        QTest::qWait(350);
        card = Find(QStringLiteral("exercise%1").arg(chosen));
        QVERIFY(card);
        int full = 0;
        for (int s = 1; s <= 3; ++s) {
            QQuickItem* star = FindIn(card, QStringLiteral("star%1").arg(s));
            QVERIFY(Shown(star));
            full += star->property("imageName").toString().endsWith(QLatin1String("_star_full")) ? 1 : 0;
        }
        QCOMPARE(full, 3);
        QVERIFY(FindIn(card, QStringLiteral("subBg"))->property("imageName").toString().endsWith(QLatin1String("_exercise_crown_done")));
        Shot(QStringLiteral("23-hub-exercise-stars"));
    }

    // The lesson-over card's next-lesson button replaces the finished lesson by a fresh one: a
    // new "Lesson" scene whose first question comes after its countdown.
    void nextLessonFromTheLessonOverCard()
    {
        StartApp();
        QVERIFY(WaitShown(QStringLiteral("hello")));
        Tap(Find(QStringLiteral("introStart")));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
        QVERIFY(WaitShown(QStringLiteral("homeScene")));
        Player::profile.gameSettings.hearts = 5; // no ad offer on the way
        Tap(FindIn(Find(QStringLiteral("homeScene")), QStringLiteral("studySceneBtn")));
        QVERIFY(WaitForScene(QStringLiteral("Lesson")));
        PlayLessonToTheLessonOverCard();
        QPointer<QQuickItem> finished = Scene();
        Tap(Find(QStringLiteral("repeatBtn")));
        QTRY_VERIFY_WITH_TIMEOUT(finished.isNull(), kWaitMs);
        QVERIFY(WaitForScene(QStringLiteral("Lesson")));
        QVERIFY(!Shown(Find(QStringLiteral("lessonOver"))));
        QQuickItem* slot = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((slot = Find(QStringLiteral("questionMode"))) && slot->x() == 0
                                     && slot->property("item").value<QQuickItem*>(),
                                 kWaitMs);
    }

    void offlineNoticeRetriesRegistration()
    {
        ClearLearner();
        StartApp();
        ChooseLanguage(QStringLiteral("de"));
        m_server->Stop();
        Tap(Find(QStringLiteral("skipTest")));
        QVERIFY(WaitShown(QStringLiteral("offlineNotice")));
        Shot(QStringLiteral("12-offline-notice"));
        QCOMPARE(Player::profile.id, 0);
        const QString identity = Player::profile.email;
        QVERIFY(m_server->Start());
        QTest::qWait(300);
        Tap(Find(QStringLiteral("offlineNotice")));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
        QVERIFY(Player::profile.id > 0);
        QCOMPARE(Player::profile.email, identity);
        QVERIFY(WaitForScene(QStringLiteral("Lesson")));
        // The first question on screen: the road has settled before the next test starts the app.
        QTRY_VERIFY_WITH_TIMEOUT(Shown(Find(QStringLiteral("newWordMode"))) && Find(QStringLiteral("questionMode"))->x() == 0,
                                 kWaitMs);
    }

    void noSpaceNoticeWhenTheCacheRefusesWrites()
    {
        ClearLearner();
        // A file where the picture folder belongs: every picture write fails.
        QDir().mkpath(m_data + QStringLiteral("/Assets/Resources"));
        QFile blocker(m_data + QStringLiteral("/Assets/Resources/Imagesen"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        StartApp();
        ChooseLanguage(QStringLiteral("ru"));
        Tap(Find(QStringLiteral("languageContinue")));
        QVERIFY(WaitShown(QStringLiteral("selectLevel")));
        Tap(Find(QStringLiteral("level_B1_2")));
        QVERIFY(WaitShown(QStringLiteral("testManual")));
        Tap(Find(QStringLiteral("testStart")));
        for (int q = 1; q <= 20; ++q)
            AnswerQuestion(q <= 12, q);
        QVERIFY(WaitShown(QStringLiteral("testResult")));
        Tap(Find(QStringLiteral("resultStart")));
        QVERIFY(WaitForScene(QStringLiteral("Game")));
        QVERIFY(WaitShown(QStringLiteral("noSpaceNotice")));
        Shot(QStringLiteral("13-no-space-notice"));
        QVERIFY(Shown(Find(QStringLiteral("loadingPopup"))));
        QFile::remove(m_data + QStringLiteral("/Assets/Resources/Imagesen"));
    }

    void germanAndSpanishDevicesGetEnglish_data()
    {
        QTest::addColumn<int>("systemLanguage");
        QTest::newRow("German") << 15;
        QTest::newRow("Spanish") << 34;
    }

    void germanAndSpanishDevicesGetEnglish()
    {
        QFETCH(int, systemLanguage);
        ClearLearner();
        PreloadController::systemLanguageValue = [systemLanguage] { return systemLanguage; };
        Services::Texts()->SetLanguage(QStringLiteral("ru"));
        StartApp();
        QCOMPARE(Services::Texts()->Language(), QStringLiteral("en"));
        Shot(QStringLiteral("14-intro-english-") + QString::number(systemLanguage));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_server.reset();
    }
};

QTEST_MAIN(StartupFlowTest)
#include "StartupFlowTest.moc"
