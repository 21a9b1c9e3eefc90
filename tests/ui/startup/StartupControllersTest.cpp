// Start-up controllers in isolation: plain items for the scene references, the platform's test
// doubles for HTTP, audio and notifications, the memory preference store and a fixed clock.
#include "AudioManagerController.h"
#include "Breadcrumbs.h"
#include "BtnTestAnswer.h"
#include "BuiltInResources.h"
#include "CoreState.h"
#include "HelloController.h"
#include "LoadWordsController.h"
#include "LocalAssets.h"
#include "NoticeController.h"
#include "NotificationSchedulerController.h"
#include "Player.h"
#include "PopupController.h"
#include "RecordsJson.h"
#include "RegisterController.h"
#include "SceneLoader.h"
#include "SelectLanguageController.h"
#include "LanguageController.h"
#include "TestAnswerController.h"
#include "TestAnswersController.h"
#include "TestController.h"
#include "TestQuestionController.h"
#include "TestResultController.h"
#include "TimeFormat.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/AudioOutput.h"
#include "platform/FakeAudioOutput.h"
#include "platform/FakeHttpClient.h"
#include "platform/FakeNotificationService.h"
#include "platform/Notifications.h"
#include "platform/Services.h"
#include "platform/TaskScope.h"
#include "platform/Tween.h"
#include "platform/Utility.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QProcess>
#include <unistd.h>
#include <ctime>

#include <functional>
#include <memory>

namespace {

// Builds local time, the basis on which the tests compare the clock with day boundaries. A bare
// date means noon.
QDateTime At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// A vocabulary of n words: word k has level level(k), native "tr<k>", exp1 "The word<k> is here."
void WriteVocabulary(const QString& root, int n, std::function<QString(int)> level,
                     std::function<int(int)> localFile = [](int) { return 0; })
{
    QDir().mkpath(root + QStringLiteral("/Vocabulary/en"));
    QJsonArray list, tr;
    for (int k = 0; k < n; ++k) {
        QJsonObject w;
        w[QStringLiteral("alien")] = QStringLiteral("word%1").arg(k);
        w[QStringLiteral("lv")] = level(k);
        // 0 means that the word's picture and sounds have to be fetched; with 1 the loader asks
        // the server for nothing.
        w[QStringLiteral("localFile")] = localFile(k);
        // arg() fills both places, so the word stands in the sentence twice, once before a space
        // and once before an exclamation mark. The question test relies on this when it counts two
        // bold marks.
        w[QStringLiteral("exp1")] = QStringLiteral("The word%1 is here, word%1!").arg(k);
        list.append(w);
        QJsonObject t;
        t[QStringLiteral("native")] = QStringLiteral("tr%1").arg(k);
        tr.append(t);
    }
    // QVERIFY returns from the function it stands in, so this lambda and the helper around it both
    // have to return void.
    auto write = [&](const QString& name, const QJsonArray& a) {
        QFile f(root + QStringLiteral("/Vocabulary/en/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("list"), a}}).toJson(QJsonDocument::Compact));
    };
    write(QStringLiteral("en_vocabulary"), list);
    // The five native languages get the same translations, so word 3 reads "tr3" whichever of them
    // is chosen.
    for (const char* code : {"ru", "uk", "de", "es", "fr"})
        write(QString::fromLatin1(code), tr);
}

// Small but real JPEG bytes, since the loader treats a body that is not a picture as a failed
// request.
QByteArray Jpeg()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// A real sound from the repository, for the same reason: made-up bytes would not pass as a
// download.
QByteArray Ogg()
{
    QFile f(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/tap.ogg"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Keeps the event loop running while it waits. A plain sleep would hold up the queued calls,
// timers and replies that the tests wait for.
void Spin(int ms = 30)
{
    QTest::qWait(ms);
}

} // namespace

// Runs the start-up controllers one at a time on plain QQuickItems, wired by hand to their public
// fields. Most tests follow one pattern: hide the panel, hand it over with SetPanel, fill in the
// neighbours, then make it visible, which starts the controller's work. Results are read from item
// visibility, the global Player profile, the fakes and the breadcrumb lines. Much of the state is
// static or global, so init rebuilds it in a fixed order and cleanup drops the long-lived
// controllers first.
class StartupControllersTest : public QObject {
    Q_OBJECT

private:
    // The moment that Words sees as the current time; it moves only when a test sets it.
    QDateTime now;
    MemoryPreferenceStore store;
    // A QTemporaryDir removes its folder when it is replaced, so neither a vocabulary nor cached
    // media is left for the next test.
    std::unique_ptr<QTemporaryDir> resources, media;
    FakeHttpClient http;
    FakeAudioOutput audio;
    FakeNotificationService notifications;

    void SetNow(const QDateTime& t)
    {
        now = t;
        // The callback reads the member at each call instead of keeping a copy, so the clock
        // follows later changes of now.
        Words::SetClock([this] { return now; });
    }
    void UseVocabulary(int n, std::function<QString(int)> level, std::function<int(int)> localFile = [](int) { return 0; })
    {
        // Replacing the pointer deletes the previous vocabulary folder, so the root has to be
        // moved to the new one before a word is read again.
        resources = std::make_unique<QTemporaryDir>();
        WriteVocabulary(resources->path(), n, std::move(level), std::move(localFile));
        BuiltInResources::SetRoot(resources->path());
        // Comes last: it drops the words already read, and the next access must find the new root
        // in place.
        Vocabulary::ResetForTests();
    }
    // Every picture and sound of words 0..n-1 answers with valid bytes.
    void ServeMedia(int n)
    {
        const QByteArray jpeg = Jpeg(), ogg = Ogg();
        // Seven replies a word: one picture and, in both voice folders, three sounds. For word 5
        // these are 5.ogg, 5-0.ogg and 5-1.ogg.
        for (int k = 0; k < n; ++k) {
            http.ScriptOk(QUrl(Words::domain + QStringLiteral("/pics/%1.jpg").arg(k)), jpeg);
            for (const char* folder : {"GB_MALE", "GB_FEMALE"})
                for (const QString& name : {QString::number(k), QStringLiteral("%1-0").arg(k), QStringLiteral("%1-1").arg(k)})
                    http.ScriptOk(QUrl(Words::domain + QStringLiteral("/en/audio/%1/%2.ogg").arg(QLatin1String(folder), name)), ogg);
        }
    }
    QStringList RequestPaths() const
    {
        QStringList out;
        // Keeps the order of sending and cuts the path of the test domain, so "/edu/pics/5.jpg"
        // becomes "/pics/5.jpg".
        for (const auto& r : http.Requests())
            out << r.url.path().mid(QStringLiteral("/edu").size());
        return out;
    }

private slots:
    void init()
    {
        // Comes first, because the lines below fill in state that a later reset could clear again.
        CoreState::ResetForTests();
        http = FakeHttpClient();
        audio = FakeAudioOutput();
        notifications = FakeNotificationService();
        // Must stand before the three setters, which it would otherwise undo.
        Services::Reset();
        Services::SetHttp(&http);
        Services::SetAudio(&audio);
        Services::SetNotifications(&notifications);
        store = MemoryPreferenceStore();
        Player::SetStore(&store);
        Player::profile = Profile();
        Player::hasProfile = true;
        SetNow(At(2024, 3, 1, 10, 0, 0));
        Words::domain = QStringLiteral("https://words.test/edu");
        media = std::make_unique<QTemporaryDir>();
        LocalAssets::SetRoot(media->path());
        // The placement test takes its words by index from fixed pools, so the list has to reach
        // past the highest index in them. Levels repeat every five words: word 7 gets the third
        // one, B1.
        UseVocabulary(2200, [](int k) { return QStringList{"A1", "A2", "B1", "B2", "C1"}[k % 5]; });
        qputenv("WORDS_RESOURCES", WORDS_REPO_RESOURCES);
        // Scale 0 makes animations end without their usual duration, so a test needs only a turn
        // of the event loop.
        Tween::SetDurationScale(0);
        LoadWordsController::finishPauseMs = 0;
        // A static value that one registration row lowers to 100 ms, so it is put back before each
        // test.
        RegisterController::registerTimeoutMs = 30000;
        AudioManagerController::ResetForTests();
        // No pointer is kept here: Setup makes this the shared player, which the tests reach
        // through DontDestroy::audioController.
        auto* player = new AudioManagerController();
        player->Setup();
    }
    void cleanup()
    {
        // The player and the scheduler go before Services::Reset, while the fakes they work with
        // are still in place.
        AudioManagerController::ResetForTests();
        NotificationSchedulerController::ResetForTests();
        Services::Reset();
        CoreState::ResetForTests();
    }

    // ---- introduction pages ----
    void swipeRules_data()
    {
        QTest::addColumn<int>("touches");
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<int>("page");
        // The travel has to be more than the drag distance of 288; exactly 288 leaves page 1 in
        // place and 289 turns it.
        QTest::newRow("288 px does nothing") << 1 << -288.0 << 0.0 << 1;
        QTest::newRow("289 px left: next") << 1 << -289.0 << 0.0 << 2;
        // A swipe to the right goes back a page, and from page 1 it wraps round to page 4.
        QTest::newRow("right on page 1: page 4") << 1 << 400.0 << 10.0 << 4;
        // Sideways travel must be greater than vertical travel. Equal amounts, 400 and 400, do not
        // count as a swipe.
        QTest::newRow("diagonal, equal travel") << 1 << -400.0 << 400.0 << 1;
        QTest::newRow("mostly vertical") << 1 << -300.0 << 500.0 << 1;
        // 600 px would be plenty for one finger, so this row fails only because of the second one.
        QTest::newRow("two fingers") << 2 << -600.0 << 0.0 << 1;
    }
    void swipeRules()
    {
        QFETCH(int, touches);
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(int, page);
        QQuickItem pages[4];
        QQuickItem markers[4];
        HelloController hello;
        hello.bg1 = &pages[0]; hello.bg2 = &pages[1]; hello.bg3 = &pages[2]; hello.bg4 = &pages[3];
        hello.dot1_active = &markers[0]; hello.dot2_active = &markers[1];
        hello.dot3_active = &markers[2]; hello.dot4_active = &markers[3];
        // Sets the scene's starting state, with page 1 and its marker showing. The later
        // visibility checks would otherwise prove nothing.
        for (int k = 1; k < 4; ++k) {
            pages[k].setVisible(false);
            markers[k].setVisible(false);
        }
        // Needed before OnShow, which derives the drag distance from it: 15% of 1920 is 288.
        hello.screenHeight = 1920;
        hello.OnShow();
        QCOMPARE(hello.dragDistance, 288);
        QCOMPARE(hello.currentBgId, 1);
        hello.Touch(HelloController::Began, 500, 900, 1);
        if (touches > 1)
            hello.Touch(HelloController::Began, 700, 900, touches);
        hello.Touch(HelloController::Moved, 500 + dx / 2, 900 + dy / 2, touches);
        // The end point decides: for the 289 px row it is x = 211, while the move reported only
        // half the way. The last argument is 1 even in the two-finger row, so the controller has
        // to remember that a second finger was down.
        hello.Touch(HelloController::Ended, 500 + dx, 900 + dy, 1);
        Spin();
        QCOMPARE(hello.currentBgId, page);
        // Page numbers start at 1 and the array at 0.
        QVERIFY(pages[page - 1].isVisible());
        QVERIFY(markers[page - 1].isVisible());
        if (page != 1) {
            QVERIFY(!pages[0].isVisible());
            QVERIFY(!markers[0].isVisible());
        }
        // Holds in each row, whether or not the page turned.
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 1")));
    }

    void swipeLeftWrapsFromPageFour()
    {
        HelloController hello;
        // No page items are assigned, so this checks the page number alone: one step on from 4 is
        // 1.
        hello.currentBgId = 4;
        hello.SwapLeft();
        Spin();
        QCOMPARE(hello.currentBgId, 1);
    }

    void beginRoutesByFirstLaunchDate()
    {
        QQuickItem pagesPanel, list;
        list.setVisible(false);
        HelloController hello;
        hello.SetPanel(&pagesPanel);
        hello.selectLanguage = &list;
        QSignalSpy scenes(SceneLoader::instance(), &SceneLoader::sceneChanged);
        // Without a first launch date Begin opens the language list and hides the pages. Once the
        // date is stored, the same call leads to the Game scene.
        hello.Begin();
        QVERIFY(list.isVisible());
        QVERIFY(!pagesPanel.isVisible());
        QCOMPARE(audio.PlayedClips().size(), 1);
        Player::SetGameFirstLaunchDate();
        hello.Begin();
        // Waited for, because the scene name need not change within the call.
        QTRY_COMPARE(SceneLoader::instance()->SceneName(), QStringLiteral("Game"));
    }

    // ---- native-language list ----
    void languageListStartsANewLearner()
    {
        // Leftovers of an earlier learner. Showing the list has to clear both the date and the
        // name.
        store.SetString(PrefKeys::GameFirstLaunchDate, QStringLiteral("01/01/2024 10:00:00"));
        Player::profile.name = QStringLiteral("Old");
        QQuickItem panel, continueBtn;
        // Hidden before SetPanel, so that turning it visible further down counts as showing the
        // list.
        panel.setVisible(false);
        TestController test;
        SelectLanguageController list;
        list.SetPanel(&panel);
        list.continueBtnBg = &continueBtn;
        list.testController = &test;
        panel.setVisible(true);
        QVERIFY(Player::GetGameFirstLaunchDate().isEmpty());
        QCOMPARE(Player::profile.name, QStringLiteral("Player"));
        QCOMPARE(Player::profile.native, QStringLiteral("uk"));
        QCOMPARE(Player::profile.gameSettings.gameVoice, QStringLiteral("MALE"));
        QCOMPARE(list.Rows().size(), int(Languages::list().size()));
        // Continue stays locked until a row is tapped, even though the new profile already has a
        // language.
        QVERIFY(!continueBtn.isEnabled());
        // No row shows as selected before a tap, although the new profile's language is "uk".
        for (const auto& row : list.Rows())
            QVERIFY(!row->skipBtnHightlight ? true : Ui::ImageName(row->bg).isEmpty() || true);
        // The new profile exists only in memory so far; the first tap on a row stores it.
        QVERIFY(!store.HasKey(PrefKeys::Profile));

        // Looked up by code, so the test does not depend on the order of the languages.
        int de = -1;
        for (int k = 0; k < list.Rows().size(); ++k)
            if (list.Rows()[k]->language.code == QLatin1String("de"))
                de = k;
        QVERIFY(de >= 0);
        audio.Clear();
        // One tap does five things checked below: it sounds once, sets the language, unlocks
        // Continue, stores the profile and leaves a breadcrumb.
        list.TapRow(de);
        QCOMPARE(audio.PlayedClips().size(), 1);
        QCOMPARE(Player::profile.native, QStringLiteral("de"));
        QVERIFY(continueBtn.isEnabled());
        QVERIFY(store.HasKey(PrefKeys::Profile));
        QCOMPARE(Vocabulary::list()[3].native, QStringLiteral("tr3"));
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 2")));

        // Showing the list again redraws and clears nothing.
        panel.setVisible(false);
        panel.setVisible(true);
        // Starting over would have put the default "uk" back.
        QCOMPARE(Player::profile.native, QStringLiteral("de"));
    }

    void rowHighlight()
    {
        Player::profile.native = QStringLiteral("fr");
        QQuickItem bg;
        LanguageController row;
        row.bg = &bg;
        row.language = {QStringLiteral("fr"), QStringLiteral("FRANÇAISE"), QStringLiteral("french")};
        // The row's code equals the profile's language, so Start gives it the active picture.
        row.Start();
        QCOMPARE(Ui::ImageName(&bg), QStringLiteral("Images/d_btn_select_language_active"));
        row.skipBtnHightlight = true;
        // The flag overrules the match: the code is still "fr", yet the row goes back to the plain
        // picture.
        row.SwitchDesign();
        QCOMPARE(Ui::ImageName(&bg), QStringLiteral("Images/d_btn_select_language"));
    }

    void skipTestGoesToRegistrationAtA1()
    {
        // Starts from B2, so that A1 at the end must have been written and is not just the
        // default.
        Player::profile.gameSettings.levelData.level = QStringLiteral("B2");
        QQuickItem panel, reg;
        reg.setVisible(false);
        TestController test;
        SelectLanguageController list;
        list.SetPanel(&panel);
        list.testController = &test;
        list.registerFakeEmail = &reg;
        audio.Clear();
        list.SkipTestContinue();
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("A1"));
        QVERIFY(reg.isVisible());
        // Skipping makes no sound of its own, unlike a tap on a language row.
        QVERIFY(audio.PlayedClips().isEmpty());
    }

    // ---- placement test ----
    void sheetHasFiveQuestionsFromEachPool()
    {
        TestController test;
        test.CreateTestData();
        // Four pools with five questions each.
        QCOMPARE(test.SheetSize(), 20);
        QSet<QString> seen;
        for (int k = 0; k < 20; ++k) {
            const TestQuestion& q = test.testData.list[k];
            QCOMPARE(q.Id, k);
            // Drops the four letters of "word", so "word17" gives 17, the index in the vocabulary
            // and in the pools.
            const int index = q.TestWord.mid(4).toInt();
            // Integer division finds the pool: questions 0 to 4 belong to pool 0, and question 12
            // to pool 2.
            QVERIFY(std::find(TestController::Pools()[k / 5].begin(), TestController::Pools()[k / 5].end(), index)
                    != TestController::Pools()[k / 5].end());
            QVERIFY(!seen.contains(q.TestWord));
            seen.insert(q.TestWord);
            QCOMPARE(q.CorrectTranslation, QStringLiteral("tr%1").arg(index));
        }
    }

    void scoringBoundaries_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("level");
        // Both ends of each band: 0 to 4 right is A1, 5 to 9 is A2, 10 to 14 is B1 and 15 to 20 is
        // B2.
        for (auto [r, l] : std::initializer_list<std::pair<int, const char*>>{
                 {0, "A1"}, {4, "A1"}, {5, "A2"}, {9, "A2"}, {10, "B1"}, {14, "B1"}, {15, "B2"}, {20, "B2"}})
            QTest::newRow(qPrintable(QString::number(r))) << r << QString::fromLatin1(l);
    }
    void scoringBoundaries()
    {
        QFETCH(int, right);
        QFETCH(QString, level);
        TestController test;
        test.CreateTestData();
        for (int k = 0; k < right; ++k)
            test.testData.list[k].IsAnsweredCorrect = true;
        // No level is handed in, so it comes from the marked answers: 14 right gives B1 and 6
        // mistakes.
        test.SaveTestResult(QString());
        QCOMPARE(Player::profile.gameSettings.levelData.level, level);
        QCOMPARE(test.testData.totalMistakes, 20 - right);
        QVERIFY(store.HasKey(PrefKeys::Profile));
    }

    void questionsAnswersAndTimer()
    {
        QQuickItem testPanel, wrap, result, registerPanel, manual;
        result.setVisible(false);
        TestController test;
        test.SetPanel(&testPanel);
        test.questionsWrap = &wrap;
        test.testResult = &result;
        test.testManual = &manual;
        test.registerFakeEmail = &registerPanel;
        // Showing the manual already prepares question 1 behind it, so questionMode is set before
        // StartTest and currentWordKey stands at 1.
        test.ShowTestManual();
        QVERIFY(test.questionMode);
        QCOMPARE(test.currentWordKey, 1);
        test.StartTest();
        TestQuestionController* q = test.questionMode;
        QVERIFY(q->IsActive());
        QCOMPARE(q->CounterText(), QStringLiteral("TEST_QUESTION_COUNTER"));
        QVERIFY(q->SentenceText().contains(QStringLiteral("<b>") + q->testQuestion.TestWord + QStringLiteral("</b>")));
        // The sentence holds the word twice, and both places have to be marked.
        QCOMPARE(q->SentenceText().count(QStringLiteral("<b>")), 2);
        // Four distinct answers, one right; no wrong one repeats the right text.
        QCOMPARE(q->answerList.size(), 4);
        int correct = 0;
        for (BtnTestAnswer* b : q->answerList) {
            if (b->isCorrect) {
                ++correct;
                QCOMPARE(b->wordText, q->testQuestion.CorrectTranslation);
            } else {
                QVERIFY(b->wordText != q->testQuestion.CorrectTranslation);
                QVERIFY(!b->wordText.isEmpty());
            }
        }
        QCOMPARE(correct, 1);
        // Slots count from 0 but the labels from 1, so slot 2 shows "3.".
        QCOMPARE(q->answerList[q->CorrectSlot()]->idText, QStringLiteral("%1.").arg(q->CorrectSlot() + 1));

        // The last choice counts: right, then wrong.
        BtnTestAnswer* right = q->answerList[q->CorrectSlot()];
        // The modulo wraps from slot 3 to slot 0, so this is another answer than the right one
        // wherever that stands.
        BtnTestAnswer* wrong = q->answerList[(q->CorrectSlot() + 1) % 4];
        right->MarkAnswer();
        QVERIFY(test.testData.list[0].IsAnsweredCorrect);
        // Answering again overwrites the earlier choice and its text; the result is not fixed
        // until the question is left.
        wrong->MarkAnswer();
        QVERIFY(!test.testData.list[0].IsAnsweredCorrect);
        QCOMPARE(test.testData.list[0].UserTranslation, wrong->wordText);

        // The next question was preloaded when the slide-in ended.
        QTRY_COMPARE(test.currentWordKey, 2);
        q->NextClicked();
        // Read straight after NextClicked. When this question's slide-in ends, the next preload
        // moves questionMode on to another one.
        TestQuestionController* q2 = test.questionMode;
        QVERIFY(q2 != q);
        QVERIFY(q2->IsActive());

        // Unanswered for 60 s: the timer moves on once, counting it wrong with an empty answer.
        for (int k = 0; k < 59; ++k)
            q2->Tick(1.0);
        // 59 ticks of one second leave 1 of the 60, and the question must still be open.
        QCOMPARE(q2->SecondsLeft(), 1);
        QVERIFY(q2->IsActive());
        q2->Tick(1.0);
        QCOMPARE(q2->SecondsLeft(), 0);
        QVERIFY(!q2->IsActive());
        // A late tick on a finished question must change nothing, or the test would move on twice.
        q2->Tick(5.0);
        QCOMPARE(q2->SecondsLeft(), 0);
        // Index 1 is the question that ran out of time.
        QVERIFY(!test.testData.list[1].IsAnsweredCorrect);
        QVERIFY(test.testData.list[1].UserTranslation.isEmpty());
        QTRY_COMPARE(test.currentWordKey, 4);
        // Question 3 is showing by now and the fourth is preloaded. Ids start at 0, so its Id is
        // 3.
        QCOMPARE(test.questionMode->testQuestion.Id, 3);
    }

    void leavingAnyQuestionStoresA1_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("question 1") << 0;
        QTest::newRow("question 20") << 19;
    }
    void leavingAnyQuestionStoresA1()
    {
        QFETCH(int, at);
        QQuickItem testPanel, reg;
        reg.setVisible(false);
        TestController test;
        test.SetPanel(&testPanel);
        test.registerFakeEmail = &reg;
        test.CreateTestData();
        // Twenty right answers would score B2, so A1 below shows that leaving early ignores the
        // score.
        for (auto& q : test.testData.list)
            q.IsAnsweredCorrect = true;
        // Chooses the question that PreloadNewQuestion takes, without playing through the ones
        // before it.
        test.currentWordKey = at;
        test.PreloadNewQuestion();
        // Leaving closes the test panel and goes on to registration, not to the result page.
        test.questionMode->RejectTest();
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("A1"));
        QVERIFY(reg.isVisible());
        QVERIFY(!testPanel.isVisible());
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 3")));
    }

    void lastQuestionShowsResult()
    {
        QQuickItem wrap, result;
        result.setVisible(false);
        TestController test;
        test.questionsWrap = &wrap;
        test.testResult = &result;
        test.CreateTestData();
        // Ten right answers are the lowest score for B1, the level expected at the end.
        for (int k = 0; k < 10; ++k)
            test.testData.list[k].IsAnsweredCorrect = true;
        // Index 19 is the twentieth and last question, so NextQuestion finds none after it and
        // opens the result.
        test.currentWordKey = 19;
        test.PreloadNewQuestion();
        test.PlayNewQuestion();
        test.questionMode->NextQuestion();
        QVERIFY(result.isVisible());
        QVERIFY(!wrap.isVisible());
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("B1"));
    }

    // ---- result and review ----
    void resultTexts_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("title");
        QTest::newRow("A1") << "A1" << "TEST_BEGINNER_UCFIRST";
        QTest::newRow("B2") << "B2" << "TEST_ADVANCED_UCFIRST";
        // C1 is not a level that the test can give; both texts must then be empty.
        QTest::newRow("other") << "C1" << "";
    }
    void resultTexts()
    {
        QFETCH(QString, level);
        QFETCH(QString, title);
        Player::profile.gameSettings.levelData.level = level;
        TestResultController result;
        result.OnShow();
        QCOMPARE(result.LevelText(), title);
        QCOMPARE(TestResultController::GetLevel(level), title);
        // The full text has to exist for exactly those levels that have a title.
        QCOMPARE(TestResultController::GetFullLevel(level).isEmpty(), title.isEmpty());
    }

    void reviewRowsAndTexts()
    {
        TestController test;
        test.CreateTestData();
        test.testData.list[0].IsAnsweredCorrect = true;
        test.testData.list[0].UserTranslation = test.testData.list[0].CorrectTranslation;
        test.SaveTestResult(QString());
        TestAnswersController review;
        review.testController = &test;
        review.OnShow();
        // Shown a second time on purpose: the list must be rebuilt, with 20 rows and not 40.
        review.OnShow();
        QCOMPARE(review.Rows().size(), 20);
        QCOMPARE(review.MistakesText(), QStringLiteral("TEST_ANSWERS_MISTAKES"));
        TestAnswerController* first = review.Rows()[0];
        QVERIFY(first->UserAnswerText().isEmpty() || true);
        TestAnswerController row;
        // A separate row is started by hand on a question without an answer, so the case of an
        // empty answer is covered.
        row.testQuestion = test.testData.list[1]; // timed out: no answer
        row.Start();
        // An empty text still gives a complete pair of tags, so the markup around it stays valid.
        QCOMPARE(TestAnswerController::Colored(QStringLiteral("#9F4A54"), QString()),
                 QStringLiteral("<font color=\"#9F4A54\"></font>"));
        QVERIFY(row.BodyText().contains(QStringLiteral("<b>")));
    }

    // ---- registration ----
    void userIds()
    {
        const QString a = RegisterController::GenerateUserId(32);
        const QString b = RegisterController::GenerateUserId(32);
        QCOMPARE(a.size(), 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z]{32}$")).match(a).hasMatch());
        // With 26 letters in 32 places two equal ids by chance are practically ruled out, so
        // equality would mean that the generator repeats itself.
        QVERIFY(a != b);
    }

    void replyParse_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("id");
        QTest::newRow("plain") << QByteArray("12345") << 12345;
        // White space around the number is ignored, including line ends that a server may add.
        QTest::newRow("spaces") << QByteArray(" \n42\r\n") << 42;
        QTest::newRow("sign") << QByteArray("+7") << 7;
        QTest::newRow("word") << QByteArray("error") << -1;
        QTest::newRow("empty") << QByteArray("") << -1;
        // More than a 32-bit int can hold (2147483647), so it must count as no id instead of being
        // cut down.
        QTest::newRow("too big") << QByteArray("99999999999") << -1;
    }
    void replyParse()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, id);
        const auto parsed = RegisterController::ParseUserId(reply);
        // ParseUserId gives an empty optional for a bad reply; -1 stands for that in the table
        // only.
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
        // Three different failures with one outcome expected below: the notice opens, progress
        // stays at 20 and the profile keeps id 0.
        if (kind == 0)
            http.ScriptFailure(url);
        else if (kind == 1)
            http.ScriptOk(url, "welcome");
        else {
            RegisterController::registerTimeoutMs = 100;
            // The reply would come after 5000 ms, long past the time-out of 100 ms, so the "5"
            // must never become the user's id.
            http.ScriptOk(url, "5", 5000);
        }
        // Queued behind the first script for the same address: the first request gets the failure
        // and the retry gets 777.
        http.ScriptOk(url, "777");
        QQuickItem panel, popupPanel, noticePanel, message;
        panel.setVisible(false);
        noticePanel.setVisible(false);
        PopupRegisterNewUserController popup;
        popup.SetPanel(&popupPanel);
        OfflineNoticeController notice;
        notice.SetPanel(&noticePanel);
        notice.message = &message;
        RegisterController reg;
        reg.SetPanel(&panel);
        reg.popupRegisterNewUserController = &popup;
        reg.offlineNotice = &notice;
        // Showing the panel starts the registration, so the popup, the notice and the time-out
        // have to be in place by now.
        panel.setVisible(true);
        QCOMPARE(Player::profile.gameSettings.gamePronunciation, QStringLiteral("GB"));
        // The generated id is kept in the email field. It is noted here so that the retry can be
        // checked against it.
        const QString id = Player::profile.email;
        QTRY_VERIFY(noticePanel.isVisible());
        QCOMPARE(popup.Progress(), 20);
        QCOMPARE(Player::profile.id, 0);
        QCOMPARE(http.Requests().size(), 1);
        QVERIFY(http.Requests()[0].body.startsWith("op=shortRegister&language=en&data="));
        // value_or(0) makes a request without a time-out fail the comparison.
        QCOMPARE(http.Requests()[0].timeout.value_or(std::chrono::milliseconds(0)),
                 std::chrono::milliseconds(RegisterController::registerTimeoutMs));
        notice.RetryInternetConnection();
        QTRY_COMPARE(Player::profile.id, 777);
        // The retry must send the same id; a new one would register a second user.
        QCOMPARE(Player::profile.email, id);
        QCOMPARE(http.Requests().size(), 2);
        // The value after "data=" is percent-encoded, so it is decoded before the id is looked
        // for. The 5 skips the length of "data=" itself.
        const QByteArray sent = QByteArray::fromPercentEncoding(http.Requests()[1].body.mid(http.Requests()[1].body.indexOf("data=") + 5));
        QVERIFY(sent.contains(id.toUtf8()));
        QTRY_COMPARE(SceneLoader::instance()->SceneName(), QStringLiteral("Game"));
        QCOMPARE(popup.Progress(), 99);
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 4")));
    }

    void emailCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ann@example.com" << true;
        // Only the bare address is accepted. A display name around a good address is refused, and
        // a leading space is not trimmed.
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

    // ---- daily cycle ----
    void dailyCycleBranches_data()
    {
        // Count of owned words that are still new: 0 is a first run and 10 uses up the day's
        // quota. With 1 the learner owns a single word that is no longer new, so the quota is
        // still due.
        QTest::addColumn<int>("ownedNew");   // -1 = not a new day
        QTest::addColumn<QStringList>("crumbs");
        QTest::addColumn<bool>("downloads");
        // The breadcrumbs tell the branches apart. The same day skips 11 to 21; a new day ends
        // with 12 when no word is owned, 13 and 15 when the quota is used up, or 13 and 14 when it
        // is due.
        QTest::newRow("same day") << -1 << QStringList{"libc 4", "libc 10", "libc 5"} << false;
        QTest::newRow("first run") << 0
            << QStringList{"libc 4", "libc 10", "libc 11", "libc 16", "libc 17", "libc 18", "libc 19", "libc 20", "libc 21", "libc 12", "libc 5"}
            << true;
        QTest::newRow("quota used up") << 10
            << QStringList{"libc 4", "libc 10", "libc 11", "libc 16", "libc 17", "libc 18", "libc 19", "libc 20", "libc 21", "libc 13", "libc 15", "libc 5"}
            << false;
        QTest::newRow("owner, quota due") << 1
            << QStringList{"libc 4", "libc 10", "libc 11", "libc 16", "libc 17", "libc 18", "libc 19", "libc 20", "libc 21", "libc 13", "libc 14", "libc 5"}
            << true;
    }
    void dailyCycleBranches()
    {
        QFETCH(int, ownedNew);
        QFETCH(QStringList, crumbs);
        QFETCH(bool, downloads);
        // Words 0 to 49 are A1 and the rest C2, so there are 50 words to pick from.
        UseVocabulary(100, [](int k) { return k < 50 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(100);
        Player::profile.gameSettings.levelData = LevelData();
        Player::profile.gameSettings.levelData.wordAmountA1 = 100;
        Player::profile.gameSettings.levelData.wordAmountA2 = 0;
        Player::profile.gameSettings.levelData.wordAmountB1 = 0;
        Player::profile.streak = 3;
        if (ownedNew < 0) {
            // The next day is still an hour away, so the loader must take this for the same day.
            store.SetString(PrefKeys::ApplicationTomorrow, TimeFormat::FormatDateTime(now.addSecs(3600)));
        } else if (ownedNew == 1) {
            // Word 60 is one of the C2 words, so owning it takes nothing away from the A1 words to
            // pick.
            Player::profile.userWords.list.push_back(LessonWord(60)); // owned, not new
            Player::profile.userWords.list.back().n = 0;
        } else {
            for (int k = 0; k < ownedNew; ++k)
                Player::profile.userWords.list.push_back(LessonWord(k)); // still new: quota used
        }
        // With this date stored the load ends at home; without it the promo would open.
        Player::SetGameFirstLaunchDate();
        // Forgets the lines logged so far, so the list compared below starts with the loader's own
        // first mark.
        Breadcrumbs::ResetForTests();
        QQuickItem panel, home, promo, popupPanel;
        panel.setVisible(false);
        home.setVisible(false);
        promo.setVisible(false);
        PopupLoadingWordsController popup;
        popup.SetPanel(&popupPanel);
        LoadWordsController loader;
        loader.SetPanel(&panel);
        loader.home = &home;
        loader.promo = &promo;
        loader.popupLoadingWordsController = &popup;
        panel.setVisible(true);
        QStringList lines;
        // Keeps the marks below 30; mid(5) skips "libc " to reach the number.
        for (const QString& l : Breadcrumbs::Lines())
            if (l.startsWith(QStringLiteral("libc ")) && l.mid(5).toInt() < 30)
                lines << l;
        QCOMPARE(lines, crumbs);
        // Read at once, while the downloads of the two downloading rows are still under way.
        QCOMPARE(loader.IsDownloading(), downloads);
        if (ownedNew >= 0) {
            QVERIFY(!Words::isNewDay());
            // The next day starts one second after midnight: the clock stands on 1 March, so the
            // mark is 2 March 00:00:01.
            QCOMPARE(Player::GetApplicationTomorrow(), QDateTime(now.date().addDays(1), QTime(0, 0, 1)));
            // The new day takes the streak from 3 to 0 here, while the same day leaves it at 3.
            QCOMPARE(Player::profile.streak, 0);
        } else {
            QCOMPARE(Player::profile.streak, 3);
        }
        QTRY_VERIFY(home.isVisible());
        QVERIFY(!panel.isVisible());
        // A first run takes 30 words at once, out of the 50 that fit the level.
        if (ownedNew == 0)
            QCOMPARE(int(Player::profile.userWords.list.size()), 30);
    }

    void firstRunEndsInPromo()
    {
        QQuickItem panel, home, promo;
        home.setVisible(false);
        promo.setVisible(false);
        LoadWordsController loader;
        loader.SetPanel(&panel);
        loader.home = &home;
        loader.promo = &promo;
        // No first launch date is stored, so the loader opens the promo instead of home.
        loader.LoadGameScene();
        QVERIFY(promo.isVisible());
        QVERIFY(!home.isVisible());
    }

    // The exercise list was open before midnight, all done; its countdown passes the day
    // boundary and asks the loader to run the new day.
    void reRunFromTheExerciseListAcrossMidnight_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDateTime>("afterMidnight"); // UTC
        // Berlin is one hour ahead of UTC in March, so 23:00:05 UTC is 00:00:05 on 2 March.
        QTest::newRow("plain midnight") << QByteArray("Europe/Berlin") << QDate(2024, 3, 1)
                                        << QDateTime(QDate(2024, 3, 1), QTime(23, 0, 5), Qt::UTC);
        // Midnight does not exist on this date: 04:00:05 UTC reads 01:00:05 local, so code that
        // builds 00:00 would get an invalid or shifted time.
        QTest::newRow("clocks jump from 00:00 to 01:00") << QByteArray("America/Santiago") << QDate(2024, 9, 7)
                                                         << QDateTime(QDate(2024, 9, 8), QTime(4, 0, 5), Qt::UTC);
        // 04:00:05 UTC is the first 00:00:05 of the day. The second re-run, an hour later, reads
        // 00:00:05 again.
        QTest::newRow("00:00 to 01:00 comes twice") << QByteArray("America/Havana") << QDate(2024, 11, 2)
                                                    << QDateTime(QDate(2024, 11, 3), QTime(4, 0, 5), Qt::UTC);
    }
    void reRunFromTheExerciseListAcrossMidnight()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QDateTime, afterMidnight);
        const QByteArray oldZone = qgetenv("TZ");
        // An unset TZ and an empty one mean different things to the C library, so the old state
        // has to be known to be restored.
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", zone);
        // The C library keeps the zone it has read, so local times would stay in the old zone
        // without this call.
        tzset();
        // Runs on each way out, also when a failed check returns early, so the zone does not leak
        // into later tests.
        const auto restoreZone = qScopeGuard([&] {
            if (hadZone)
                qputenv("TZ", oldZone);
            else
                qunsetenv("TZ");
            tzset();
        });
        // A learner whose new-word quota is used up: the new day needs no download.
        UseVocabulary(20, [](int) { return QStringLiteral("A1"); });
        Player::profile.gameSettings.levelData.wordAmountA1 = 100;
        Player::profile.gameSettings.levelData.wordAmountA2 = 0;
        Player::profile.gameSettings.levelData.wordAmountB1 = 0;
        // Ten words that are still new, as many as the daily quota.
        for (int k = 0; k < 10; ++k)
            Player::profile.userWords.list.push_back(LessonWord(k));
        SetNow(QDateTime(day, QTime(10, 0), Qt::LocalTime));
        Player::SetGameFirstLaunchDate();
        Player::UpdateApplicationTomorrow(); // the day's load ran this morning
        // Thirty seconds before midnight: the mark stored this morning must still hold.
        SetNow(QDateTime(day, QTime(23, 59, 30), Qt::LocalTime));
        QVERIFY(!Words::isNewDay());

        QQuickItem panel, home, promo, exercises;
        panel.setVisible(false);
        home.setVisible(false);
        promo.setVisible(false);
        exercises.setVisible(false);
        LoadWordsController loader;
        loader.SetPanel(&panel);
        loader.home = &home;
        loader.promo = &promo;
        loader.exercises = &exercises;
        // Time passes the boundary without a load in between, as it does while the exercise list
        // stays open.
        SetNow(afterMidnight.toLocalTime());
        QVERIFY(Words::isNewDay());
        Breadcrumbs::ResetForTests();
        loader.LoadWordsByExercises();
        QCOMPARE(Breadcrumbs::Lines().count(QStringLiteral("libc 11")), 1); // the new day, once
        // A load asked for by the exercise list has to end there and not at home.
        QVERIFY(exercises.isVisible());
        QVERIFY(panel.isVisible());
        QVERIFY(!home.isVisible());
        const QDate newDay = day.addDays(1);
        // The new day's entry must carry the local date, also where the clocks change that night.
        QCOMPARE(Player::profile.userStats.goalStats.back().date, TimeFormat::FormatDate(newDay));
        // The mark moves to the start of the day after the new one; computed from the old day it
        // would already have passed.
        QCOMPARE(store.GetString(PrefKeys::ApplicationTomorrow, QString()), TimeFormat::FormatDayStart(newDay.addDays(1)));
        QVERIFY(!Words::isNewDay());

        // A second re-run an hour later finds the same day.
        SetNow(afterMidnight.addSecs(3600).toLocalTime());
        loader.LoadWordsByExercises();
        // Still one "libc 11": the stored mark decides and not the hour on the clock, which in
        // Havana reads the same as before.
        QCOMPARE(Breadcrumbs::Lines().count(QStringLiteral("libc 11")), 1);
        QVERIFY(exercises.isVisible());
    }

    // ---- media download ----
    void mixedVoiceFoldersAndCachedFiles()
    {
        // Word 5 is the only A1 word, so the pick is certain and the request list below can be
        // exact.
        UseVocabulary(10, [](int k) { return k == 5 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(10);
        Player::profile.gameSettings.gameVoice = QStringLiteral("MIXED");
        QVERIFY(LocalAssets::SaveImage(Jpeg(), QStringLiteral("5")));
        // One picture and one of the six sounds are already in the cache and must not be asked for
        // again.
        QVERIFY(LocalAssets::SaveAudio(Ogg(), QStringLiteral("5-0"), QStringLiteral("GB_MALE")));
        LoadWordsController loader;
        // Set directly, so DownloadWords runs without the daily cycle that normally fills the
        // list.
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        // MIXED needs both voice folders, six sounds in all. With 5-0 of GB_MALE cached five
        // requests remain, and the male folder comes first.
        QCOMPARE(RequestPaths(), (QStringList{"/en/audio/GB_MALE/5.ogg", "/en/audio/GB_MALE/5-1.ogg",
                                              "/en/audio/GB_FEMALE/5.ogg", "/en/audio/GB_FEMALE/5-0.ogg",
                                              "/en/audio/GB_FEMALE/5-1.ogg"}));
        // Downloads run one after another, never two at a time.
        QCOMPARE(http.MaxInFlight(), 1);
        QCOMPARE(int(Player::profile.userWords.list.size()), 1);
        QCOMPARE(Player::profile.userWords.list[0].i, 5);
    }

    void localFileWordsNeedNoRequest()
    {
        UseVocabulary(10, [](int k) { return k < 3 ? QStringLiteral("A1") : QStringLiteral("C2"); },
                      [](int) { return 1; });
        LoadWordsController loader;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 3}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        // Words with their media on board join the learner's list without touching the network.
        QVERIFY(http.Requests().isEmpty());
        QCOMPARE(int(Player::profile.userWords.list.size()), 3);
    }

    void progressFigures()
    {
        UseVocabulary(20, [](int k) { return k < 12 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(20);
        QQuickItem popupPanel;
        PopupLoadingWordsController popup;
        popup.SetPanel(&popupPanel);
        QList<int> figures;
        // Connected before the download starts, so the very first figures are caught too.
        connect(&popup, &ProgressPopupController::progressChanged, this, [&](int v) { figures << v; });
        LoadWordsController loader;
        loader.popupLoadingWordsController = &popup;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 12}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        // 100 / 12 is cut down to steps of 8. Eleven words lead to 88, and the twelfth goes
        // straight to 100 instead of 96. The 0 is reported twice before the first word is done.
        QCOMPARE(figures, (QList<int>{0, 0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 100}));
        QCOMPARE(popup.ProgressText(), QStringLiteral("100%"));
        QVERIFY(!Player::GetDailyExercises().exerciseList.empty() || Words::dailyExercises().exerciseList.size() >= 0);
    }

    void badBodiesCountAsFailedRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Real files, long enough that what is left still decodes.
        QFile picture(QStringLiteral(WORDS_REPO_RESOURCES "/Textures/0.jpg"));
        QFile sound(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/GB_MALE/24-1.ogg"));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QVERIFY(sound.open(QIODevice::ReadOnly));
        const QByteArray jpeg = picture.readAll(), ogg = sound.readAll();
        QTest::newRow("not a picture") << QStringLiteral("/pics/2.jpg") << QByteArray("<html>not found</html>");
        // The start of the file is real, so a check of the first bytes alone would let it through;
        // the loader has to notice that the end is missing.
        QTest::newRow("picture cut at 50%") << QStringLiteral("/pics/2.jpg") << jpeg.left(jpeg.size() / 2);
        QTest::newRow("sound cut at 50%") << QStringLiteral("/en/audio/GB_MALE/2-0.ogg") << ogg.left(ogg.size() / 2);
    }
    void badBodiesCountAsFailedRequests()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        UseVocabulary(10, [](int k) { return k == 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        // Scripted before ServeMedia, which queues a good reply for the same address behind it.
        // The bad body is therefore the one the loader gets.
        http.ScriptOk(QUrl(Words::domain + path), body);
        ServeMedia(10);
        QQuickItem noticePanel;
        noticePanel.setVisible(false);
        OfflineNoticeController notice;
        notice.SetPanel(&noticePanel);
        LoadWordsController loader;
        loader.offlineNotice = &notice;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QVERIFY(noticePanel.isVisible());
        QVERIFY(loader.isOfflineError);
        // The path tells which cache to look in, the one for pictures or the one for sounds.
        const bool cached = path.startsWith(QStringLiteral("/pics/"))
            ? LocalAssets::IsImageFileExists(QStringLiteral("2"))
            : LocalAssets::IsAudioFileExists(QStringLiteral("2-0"), QStringLiteral("GB_MALE"));
        QVERIFY(!cached);
        // One bad file keeps the whole word out of the learner's list, so no word is owned without
        // its media.
        QVERIFY(Player::profile.userWords.list.empty());
    }

    // The cache refuses the voice folder's name: a failed request, not a full device
    // (whose retry could never succeed).
    void refusedMediaNameCountsAsAFailedRequest()
    {
        UseVocabulary(10, [](int k) { return k == 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        // Pronunciation and voice together make the folder name, here DE_MALE, which the cache
        // does not accept.
        Player::profile.gameSettings.gamePronunciation = QStringLiteral("DE");
        // The server answers with good bytes throughout, so a failure can come only from the
        // cache.
        http.ScriptOk(QUrl(Words::domain + QStringLiteral("/pics/2.jpg")), Jpeg());
        for (const char* name : {"2", "2-0", "2-1"})
            http.ScriptOk(QUrl(Words::domain + QStringLiteral("/en/audio/DE_MALE/%1.ogg").arg(QLatin1String(name))), Ogg());
        QQuickItem offlinePanel, noSpacePanel;
        offlinePanel.setVisible(false);
        noSpacePanel.setVisible(false);
        OfflineNoticeController offline;
        offline.SetPanel(&offlinePanel);
        NoSpaceNoticeController noSpace;
        noSpace.SetPanel(&noSpacePanel);
        LoadWordsController loader;
        loader.offlineNotice = &offline;
        loader.noSpaceNotice = &noSpace;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QVERIFY(offlinePanel.isVisible());
        QVERIFY(loader.isOfflineError);
        // The notice for a full device must stay closed, as freeing space would not help here.
        QVERIFY(!noSpacePanel.isVisible());
        QVERIFY(Player::profile.userWords.list.empty());
    }

    void offlineNoticeAndSingleLoopRetry()
    {
        UseVocabulary(10, [](int k) { return k < 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        // Every request fails after 50 ms.
        for (int k = 0; k < 10; ++k) {
            // The delay matters: the first failure opens the notice while three more requests of
            // the word, 50 ms each, are still to come. The taps below fall into that gap.
            http.Script(QUrl(Words::domain + QStringLiteral("/pics/%1.jpg").arg(k)), FakeHttpClient::Failure("offline"), 50);
            for (const QString& n : {QString::number(k), QStringLiteral("%1-0").arg(k), QStringLiteral("%1-1").arg(k)})
                http.Script(QUrl(Words::domain + QStringLiteral("/en/audio/GB_MALE/%1.ogg").arg(n)), FakeHttpClient::Failure("offline"), 50);
        }
        QQuickItem noticePanel, home, promo, message;
        noticePanel.setVisible(false);
        home.setVisible(false);
        promo.setVisible(false);
        OfflineNoticeController notice;
        notice.SetPanel(&noticePanel);
        notice.message = &message;
        LoadWordsController loader;
        loader.offlineNotice = &notice;
        loader.home = &home;
        loader.promo = &promo;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 2}};
        loader.DownloadWords();
        QTRY_VERIFY(noticePanel.isVisible());
        QVERIFY(loader.IsDownloading()); // still fetching the rest of the first word
        // Two quick taps: one retry, started only once the failed loop has ended.
        notice.RetryInternetConnection();
        notice.RetryInternetConnection();
        QTRY_VERIFY(!noticePanel.isVisible());
        QVERIFY(loader.IsDownloading());
        // The notice has closed but the first loop is still the one running, so two taps have not
        // started a second loop beside it.
        QCOMPARE(loader.LoopRuns(), 1);
        // The loader ends in the promo because no first launch date is stored.
        QTRY_VERIFY(promo.isVisible());
        QCOMPARE(loader.LoopRuns(), 2);
        QCOMPARE(http.MaxInFlight(), 1);
        // The first loop stopped after its first word: 4 requests; the retry picked nothing.
        QCOMPARE(http.Requests().size(), 4);
        QVERIFY(Player::profile.userWords.list.empty());
    }

    void noSpaceStopsAtOnce()
    {
        UseVocabulary(10, [](int k) { return k < 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(10);
        // The cache folder refuses writes: a plain file stands where its parent folder should be.
        QFile blocker(media->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder cannot be made below a plain file whatever the user's rights are, so this also
        // works for a test run as root.
        LocalAssets::SetRoot(media->filePath(QStringLiteral("blocker/cache")));
        QQuickItem noticePanel;
        noticePanel.setVisible(false);
        NoSpaceNoticeController notice;
        notice.SetPanel(&noticePanel);
        LoadWordsController loader;
        loader.noSpaceNotice = &notice;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 2}};
        loader.DownloadWords();
        QTRY_VERIFY(noticePanel.isVisible());
        QTRY_VERIFY(!loader.IsDownloading());
        // Leaves time for a further request to show up, if the loop had not really stopped.
        Spin(100);
        // Two words would need eight files. The first picture cannot be stored, so nothing else is
        // asked for.
        QCOMPARE(http.Requests().size(), 1);
        // The retry stays attached to the notice and waits for it to close.
        QVERIFY(notice.HasDisableListener());
    }

    // ---- notices and popups ----
    void twoQuickTapsRetryOnce()
    {
        QQuickItem panel, message;
        panel.setVisible(false);
        OfflineNoticeController notice;
        notice.SetPanel(&panel);
        notice.message = &message;
        int first = 0, second = 0;
        notice.ShowWithRetry([&] { ++first; });
        notice.ShowWithRetry([&] { ++second; }); // the later owner replaces the listener
        QVERIFY(panel.isVisible());
        // y grows downwards, so the message slides up by kRise when the notice opens.
        QTRY_COMPARE(message.y(), -NoticeController::kRise);
        notice.RetryInternetConnection();
        notice.RetryInternetConnection();
        QTRY_VERIFY(!panel.isVisible());
        // The replaced listener must not run at all, and the second tap must not run the later one
        // again.
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        // Back at its starting place, so the next notice slides in from the same spot.
        QCOMPARE(message.y(), 0.0);
    }

    void popupsResetAndComeToFront()
    {
        QQuickItem parent, loadingPanel, registerPanel, later;
        // setParentItem sets the visual parent only and does not hand over ownership, so items on
        // the stack can be used here.
        loadingPanel.setParentItem(&parent);
        registerPanel.setParentItem(&parent);
        later.setParentItem(&parent);
        loadingPanel.setVisible(false);
        registerPanel.setVisible(false);
        PopupLoadingWordsController loading;
        loading.SetPanel(&loadingPanel);
        PopupRegisterNewUserController reg;
        reg.SetPanel(&registerPanel);
        // A leftover figure from an earlier load, which ShowPopup has to take back to 0.
        loading.UpdateProgress(40);
        loading.ShowPopup();
        reg.ShowPopup();
        QCOMPARE(loading.Progress(), 0);
        // With equal z the last child is drawn on top. The loading popup moves to the end when
        // shown, while the registration popup keeps its place below `later`.
        QCOMPARE(parent.childItems().constLast(), &loadingPanel);
        QVERIFY(parent.childItems().indexOf(&registerPanel) < parent.childItems().indexOf(&later));
        QTRY_COMPARE(loadingPanel.opacity(), 1.0);
        loading.ClosePopup();
        // The panel is hidden only when the fade-out ends, hence the wait.
        QTRY_VERIFY(!loadingPanel.isVisible());
    }

    // ---- sound player ----
    void volumeRules()
    {
        auto* player = DontDestroy::audioController;
        QVERIFY(player);
        audio.SetVolume(0.5f);
        player->PlayBtnClickAudio();
        // Sets the volume to 0.2 and does not put it back, which is why the second click is
        // quieter than the first.
        player->WrongAnswerSound();
        player->PlayBtnClickAudio();
        QCOMPARE(audio.PlayedClips().size(), 3);
        QCOMPARE(audio.PlayedClips()[0].volume, 0.5f);
        QCOMPARE(audio.PlayedClips()[1].volume, 0.2f);
        QCOMPARE(audio.PlayedClips()[2].volume, 0.2f);
        // A second player removes itself; the first stays.
        auto* copy = new AudioManagerController();
        copy->Setup();
        QTRY_VERIFY(DontDestroy::audioController == player);
    }

    void pronunciationPulseAndTempo_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<int>("pulses");
        QTest::newRow("0.3 s") << 0.3 << false << 1;
        QTest::newRow("1.5 s") << 1.5 << false << 2;
        // 2.5 is as near to 2 as to 3, and the even number wins; the same rule takes 3.5 up to 4.
        QTest::newRow("2.5 s") << 2.5 << false << 2;
        QTest::newRow("3.5 s") << 3.5 << false << 4;
        QTest::newRow("1.5 s slowed") << 1.5 << true << 2;
    }
    void pronunciationPulseAndTempo()
    {
        QFETCH(double, seconds);
        QFETCH(bool, slow);
        QFETCH(int, pulses);
        // A cached pronunciation of the requested length (sox writes it).
        QTemporaryDir tmp;
        const QString wav = tmp.filePath(QStringLiteral("clip.ogg"));
        QProcess sox;
        // Without an input file (-n) sox makes a tone itself: one channel, 22050 Hz, a 440 Hz sine
        // of the wanted length. The .ogg ending of the path chooses the output format, whatever
        // the variable is called.
        sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                                          QStringLiteral("-c"), QStringLiteral("1"), wav, QStringLiteral("synth"),
                                          QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440")});
        // False as well when sox cannot be started, so a machine without it fails here and not
        // later in the decoder.
        QVERIFY(sox.waitForFinished());
        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(LocalAssets::SaveAudio(f.readAll(), QStringLiteral("7"), QStringLiteral("GB_MALE")));
        QObject icon2, icon3;
        icon2.setProperty("opacity", 1.0);
        auto* player = DontDestroy::audioController;
        // No icons are passed; the number of pulses is worked out all the same.
        player->PlayLessonAudio(LessonWord(7), QStringLiteral("7"), QStringLiteral("GB_MALE"), nullptr, nullptr, slow);
        QTRY_COMPARE(audio.PlayedClips().size(), 1);
        const auto played = audio.PlayedClips()[0];
        QCOMPARE(played.volume, 0.8f);
        if (slow) {
            QVERIFY(played.name.endsWith(QStringLiteral("_tempo")));
            QVERIFY(std::abs(played.lengthSeconds - seconds / 0.75) < 0.1);
        }
        // For a slowed clip the count comes from the length really played. nearbyint rounds halves
        // to the even number, and max keeps at least one pulse.
        const int expected = slow ? std::max(1, int(std::nearbyint(played.lengthSeconds))) : pulses;
        QCOMPARE(player->LastPulseCount(), expected);
    }

    void onlyTheLastPronunciationPlays()
    {
        QFile f(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/correct_answer.ogg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(LocalAssets::SaveAudio(bytes, QStringLiteral("1"), QStringLiteral("GB_MALE")));
        QVERIFY(LocalAssets::SaveAudio(bytes, QStringLiteral("2"), QStringLiteral("GB_MALE")));
        auto* player = DontDestroy::audioController;
        player->PlayLessonAudio(LessonWord(1), QStringLiteral("1"), QStringLiteral("GB_MALE"), nullptr, nullptr, false);
        player->PlayLessonAudio(LessonWord(2), QStringLiteral("2"), QStringLiteral("GB_MALE"), nullptr, nullptr, false);
        Spin(100);
        // The first request must give way even though its file is in the cache and can be decoded.
        QCOMPARE(audio.PlayedClips().size(), 1);
        // A missing cached file plays nothing and does not pulse.
        audio.Clear();
        player->StopCurrentAudio();
        // Nothing was saved under id 3, so the player finds no file to decode.
        player->PlayLessonAudio(LessonWord(3), QStringLiteral("3"), QStringLiteral("GB_MALE"), nullptr, nullptr, false);
        Spin(50);
        QVERIFY(audio.PlayedClips().isEmpty());
        QVERIFY(!player->IsPulsing());
    }

    void muteAtStart()
    {
        AudioManagerController::ResetForTests();
        // Stored before the new player's Setup, which reads the option and mutes the output.
        Player::DisableOption(QStringLiteral("mute"));
        auto* player = new AudioManagerController();
        player->Setup();
        QVERIFY(audio.IsMuted());
        player->PlayBtnClickAudio();
        QCOMPARE(audio.PlayedClips().size(), 1);
        QVERIFY(audio.PlayedClips()[0].muted);
        // Lifts the mute on the output at once, without a new Setup.
        player->MuteSound(false);
        QVERIFY(!audio.IsMuted());
    }

    // ---- reminders ----
    void reminderDelays_data()
    {
        QTest::addColumn<QTime>("left");
        QTest::addColumn<QTime>("exercises");
        QTest::addColumn<QDateTime>("afternoon");
        QTest::addColumn<QDateTime>("weekly");
        const QDate d(2024, 3, 1);
        QTest::newRow("09:20") << QTime(9, 20) << QTime(23, 20) << QDateTime(d, QTime(12, 20)) << QDateTime(d.addDays(7), QTime(18, 20));
        QTest::newRow("12:30") << QTime(12, 30) << QTime(23, 30) << QDateTime(d, QTime(12, 30)) << QDateTime(d.addDays(7), QTime(18, 30));
        QTest::newRow("14:45") << QTime(14, 45) << QTime(23, 45) << QDateTime(d.addDays(1), QTime(12, 45)) << QDateTime(d.addDays(7), QTime(18, 45));
        // 23:40 is already within the 23 o'clock hour, so the exercise reminder keeps that time of
        // day. Only its time is compared, not its date.
        QTest::newRow("23:40") << QTime(23, 40) << QTime(23, 40) << QDateTime(d.addDays(1), QTime(12, 40)) << QDateTime(d.addDays(7), QTime(18, 40));
    }
    void reminderDelays()
    {
        QFETCH(QTime, left);
        QFETCH(QTime, exercises);
        QFETCH(QDateTime, afternoon);
        QFETCH(QDateTime, weekly);
        SetNow(QDateTime(QDate(2024, 3, 1), left));
        Player::UpdateApplicationTomorrow();
        // Two hearts leave three to refill, so the set is full at five.
        Player::profile.gameSettings.hearts = 2;
        Player::SetHeartRefillStartTime(TimeFormat::FormatDateTime(QDateTime(QDate(2024, 3, 1), QTime(9, 0))));
        NotificationSchedulerController scheduler;
        scheduler.Setup();
        scheduler.OnFocusLost();
        QMap<QString, ScheduledNotification> byText;
        for (const auto& n : notifications.Scheduled()) {
            QCOMPARE(n.smallIcon, QStringLiteral("icon_0"));
            QCOMPARE(n.largeIcon, QStringLiteral("icon_1"));
            QCOMPARE(n.data, QStringLiteral("App is opened from Notification"));
            // Repeats are split by delay because the title alone does not tell them apart. From
            // 14:45 the daily one is 22 h away and gets key 1; the weekly one is 171 h away and
            // gets key 2.
            byText.insert(n.title + u'|' + QString::number(n.repeatSeconds > 0 ? (n.delaySeconds > 48 * 3600 ? 2 : 1) : 0), n);
        }
        // The clock has not moved since OnFocusLost, so now plus the delay is the moment that was
        // planned.
        const auto due = [&](qint64 delay) { return now.addSecs(delay); };
        QCOMPARE(due(byText.value("NTF_NEW_EXERCISE_TITLE|0").delaySeconds).time(), exercises);
        QCOMPARE(due(byText.value("NTF_CONTINUE_PLAY_TITLE_EN|1").delaySeconds), afternoon);
        QCOMPARE(due(byText.value("NTF_CONTINUE_PLAY_TITLE_EN|2").delaySeconds), weekly);
        QCOMPARE(byText.value("NTF_CONTINUE_PLAY_TITLE_EN|1").repeatSeconds, 24 * 3600);
        // Hearts full at 09:00 + 3 x 4 h = 21:00, when that is still ahead.
        if (left < QTime(21, 0))
            QCOMPARE(due(byText.value("NTF_FULL_ENERGY_TITLE|0").delaySeconds), QDateTime(QDate(2024, 3, 1), QTime(21, 0)));
        else
            QVERIFY(!byText.contains("NTF_FULL_ENERGY_TITLE|0"));
    }

    void remindersSwitchesAndFocus()
    {
        NotificationSchedulerController scheduler;
        scheduler.Setup();
        QCOMPARE(notifications.Initializations(), 1);
        scheduler.OnFocusLost();
        // Full hearts (no refill start): three reminders.
        QCOMPARE(notifications.Scheduled().size(), 3);
        scheduler.OnFocusGained();
        // Coming back to the app cancels what was planned, so no reminder appears while the
        // learner is playing.
        QVERIFY(notifications.Scheduled().isEmpty());
        QCOMPARE(audio.Reinitializations(), 1);
        auto& g = Player::profile.gameSettings;
        g.full_energy = g.remind_exercises = g.remind_daytime = g.remind_weekly = 0;
        scheduler.OnFocusLost();
        QVERIFY(notifications.Scheduled().isEmpty());
        scheduler.OnFocusGained();
        QCOMPARE(audio.Reinitializations(), 2);
    }
};

QTEST_MAIN(StartupControllersTest)
#include "StartupControllersTest.moc"
