// The level choice, the placement test's questions, its result and the answer review.
#include "Breadcrumbs.h"
#include "BtnTestAnswer.h"
#include "Player.h"
#include "SelectLevelController.h"
#include "StartupFixture.h"
#include "TestAnswerController.h"
#include "TestAnswersController.h"
#include "TestController.h"
#include "TestQuestionController.h"
#include "TestResultController.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <QSignalSpy>
#include <QtTest>

// Drives the placement flow by calling the controllers directly and checking their state, their
// signals and the stored profile. CreateTestData fills testData.list, PreloadNewQuestion builds
// the question at currentWordKey and moves the key on, and the answers are written back into the
// same list. SaveTestResult then turns the number of right answers into a level in
// Player::profile. The tests call the Finished methods themselves where an animation would end, so
// their order matters. The profile is static, so every test is bracketed by the fixture's init and
// cleanup.
class PlacementTestTest : public StartupFixture {
    Q_OBJECT


private slots:
    // Qt Test runs init and cleanup around every test function and every data row. The review test
    // compares literal English lines such as "Mistakes: 19 of 20", so the interface language is
    // fixed here.
    void init()
    {
        InitFixture();
        UseInterfaceTexts(QStringLiteral("en"));
    }
    void cleanup() { CleanupFixture(); }

    void levelChoiceLeadsToTheInstructions()
    {
        TestController test;
        SelectLevelController level;
        // The two controllers need each other: the test opens the level screen through
        // selectLevel, and the chosen level comes back through testController.
        level.testController = &test;
        QSignalSpy fade(&level, &ScreenController::slowNavigation);
        test.selectLevel = &level;
        test.CheckLanguageLevel();
        QVERIFY(test.IsShown());
        QVERIFY(level.IsShown());
        QCOMPARE(fade.size(), 1);
        QVERIFY(IsScreenFade(fade[0]));
        // Drops the clips heard so far, so that the single clip counted below belongs to the level
        // choice alone.
        audio.Clear();
        level.SelectLevel(QStringLiteral("B2"));
        QCOMPARE(audio.PlayedClips().size(), 1);
        QVERIFY(!level.IsShown());
        QVERIFY(test.TestManual()->IsShown());
        // The sheet exists as soon as the instructions show; CreateTestData is not called here, so
        // the level choice must lead to it.
        QCOMPARE(test.SheetSize(), 20);
        // The chosen level is in the profile before any question is answered.
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("B2"));
    }

    void sheetHasFiveQuestionsFromEachPool()
    {
        TestController test;
        test.CreateTestData();
        QCOMPARE(test.SheetSize(), 20);
        QSet<QString> seen;
        for (int k = 0; k < 20; ++k) {
            const TestQuestion& q = test.testData.list[k];
            QCOMPARE(q.Id, k);
            // mid(4) skips a four-character prefix: a word ending in 12 after it gives 12, and its
            // expected translation below is "tr12".
            const int index = q.TestWord.mid(4).toInt();
            // The sheet is laid out in blocks of five, one block for each pool, so k / 5 names the
            // pool: question 7 must come from pool 1 and question 19 from pool 3.
            const auto& pool = TestController::Pools()[k / 5];
            QVERIFY(std::find(pool.begin(), pool.end(), index) != pool.end());
            // A word may not come twice on the whole sheet, not just within its own block of five.
            QVERIFY(!seen.contains(q.TestWord));
            seen.insert(q.TestWord);
            QCOMPARE(q.CorrectTranslation, QStringLiteral("tr%1").arg(index));
        }
    }

    void scoringBoundaries_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("level");
        // The counts stand on both sides of each border: 4 right is still A1 and 5 is A2, 14 is B1
        // and 15 is B2. The top level has the wider range, from 15 up to all 20.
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
        // Only the flags are set above; saving has to count the mistakes itself. With 9 right,
        // totalMistakes becomes 11 and the level A2.
        test.SaveTestResult(QString());
        QCOMPARE(Player::profile.gameSettings.levelData.level, level);
        QCOMPARE(test.testData.totalMistakes, 20 - right);
        // Shows that the result reached the local store and not just the profile in memory.
        QVERIFY(store.HasKey(PrefKeys::Profile));
    }

    // Walks one sheet through its first questions in the order of the screens: instructions, first
    // question, a changed answer, Next, then a time-out on the second. Each step relies on the
    // state left by the one before it.
    void questionsAnswersAndTimer()
    {
        TestController test;
        // The spies must exist before ShowTestManual, because the signals they count are sent
        // during that call.
        QSignalSpy manualFade(test.TestManual(), &ScreenController::slowNavigation);
        QSignalSpy preloaded(&test, &TestController::questionPreloaded);
        test.ShowTestManual();
        QVERIFY(test.TestManual()->IsShown());
        QCOMPARE(manualFade.size(), 1);
        QCOMPARE(preloaded.size(), 1);
        // The first question is built, still hidden, while the instructions are on show. The key
        // already stands at 1, the next question to load.
        TestQuestionController* q = test.questionMode;
        QVERIFY(q);
        QCOMPARE(preloaded[0][0].value<TestQuestionController*>(), q);
        QVERIFY(!q->IsShown());
        QCOMPARE(test.currentWordKey, 1);

        QSignalSpy manualOut(&test, &TestController::testManualSlideOut);
        QSignalSpy slideIn(q, &TestQuestionController::slideIn);
        test.StartTest();
        QCOMPARE(manualOut.size(), 1);
        QVERIFY(test.QuestionsWrap()->IsShown());
        QCOMPARE(slideIn.size(), 1);
        QVERIFY(q->IsShown());
        QVERIFY(q->IsActive());
        // StartTest asks for the slide-out; this call reports its end, and only then does the test
        // expect the instructions to be hidden.
        test.TestManualSlideOutFinished();
        QVERIFY(!test.TestManual()->IsShown());

        QCOMPARE(q->CounterText(), QStringLiteral("1/20"));
        QVERIFY(q->SentenceText().contains(QStringLiteral("<b>") + q->testQuestion.TestWord + QStringLiteral("</b>")));
        QCOMPARE(q->SentenceText().count(QStringLiteral("<b>")), 2);
        // Four answers, one right; no wrong one repeats the right text.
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
        // The labels count from one while the slots count from zero: the answer in slot 2 is
        // labelled "3.".
        QCOMPARE(q->answerList[q->CorrectSlot()]->idText, QStringLiteral("%1.").arg(q->CorrectSlot() + 1));
        QVERIFY(!q->IsNextShown());

        // The last choice counts: right, then wrong; only the last is marked.
        BtnTestAnswer* right = q->answerList[q->CorrectSlot()];
        // The modulo keeps the neighbour inside the four answers: if the right one is in slot 3,
        // the wrong one is taken from slot 0.
        BtnTestAnswer* wrong = q->answerList[(q->CorrectSlot() + 1) % 4];
        QSignalSpy nextFade(q, &TestQuestionController::nextFadeIn);
        right->MarkAnswer();
        QVERIFY(test.testData.list[0].IsAnsweredCorrect);
        QVERIFY(right->IsMarked());
        QVERIFY(q->IsNextShown());
        wrong->MarkAnswer();
        QVERIFY(!test.testData.list[0].IsAnsweredCorrect);
        QCOMPARE(test.testData.list[0].UserTranslation, wrong->wordText);
        QVERIFY(wrong->IsMarked());
        QVERIFY(!right->IsMarked());
        // Each choice sends the signal, also the second one, when Next is already on show.
        QCOMPARE(nextFade.size(), 2);

        // The next question is preloaded when the slide-in ends.
        QCOMPARE(test.currentWordKey, 1);
        q->AnimationInFinished();
        QCOMPARE(test.currentWordKey, 2);
        QSignalSpy slideOut(q, &TestQuestionController::slideOut);
        // Taken while the question is alive; the QPointer turns null once the object is destroyed,
        // which the raw pointer q cannot tell.
        QPointer<TestQuestionController> first(q);
        q->NextClicked();
        QCOMPARE(slideOut.size(), 1);
        // questionMode names the question loaded last, not always the one on screen: it has
        // pointed to the second question since the first one's slide-in ended. NextClicked makes
        // that question active while the first is still sliding out.
        TestQuestionController* q2 = test.questionMode;
        QVERIFY(q2 != q);
        QVERIFY(q2->IsActive());
        QSignalSpy removed(q, &TestQuestionController::removed);
        q->AnimationOutFinished();
        QCOMPARE(removed.size(), 1);
        // QTRY_VERIFY runs the event loop until the question is gone, so a deferred deletion gets
        // its turn. From here on q dangles and must not be used.
        QTRY_VERIFY(!first);
        q2->AnimationInFinished();
        QCOMPARE(test.currentWordKey, 3);

        // Unanswered for 60 s: the timer moves on once, counting it wrong with an empty answer.
        for (int k = 0; k < 59; ++k)
            q2->Tick(1.0);
        // 59 ticks of one second leave 60 - 59 = 1, so the question is checked just before its
        // limit as well as on it.
        QCOMPARE(q2->SecondsLeft(), 1);
        QVERIFY(q2->IsActive());
        q2->Tick(1.0);
        QCOMPARE(q2->SecondsLeft(), 0);
        QVERIFY(!q2->IsActive());
        // A late tick after the time-out must change nothing: the seconds stay at 0, and the key
        // check below shows that no second move to a next question took place.
        q2->Tick(5.0);
        QCOMPARE(q2->SecondsLeft(), 0);
        QVERIFY(!test.testData.list[1].IsAnsweredCorrect);
        QVERIFY(test.testData.list[1].UserTranslation.isEmpty());
        test.questionMode->AnimationInFinished();
        QCOMPARE(test.currentWordKey, 4);
        // The third question, Id 2, is now on screen. The end of its slide-in loads the fourth, so
        // the key is 4 and questionMode already points to Id 3.
        QCOMPARE(test.questionMode->testQuestion.Id, 3);
    }

    void leavingAnyQuestionStoresA1_data()
    {
        // The column counts from zero and the row names from one. Row "question 20" is the last
        // entry, after which there is nothing more to load.
        QTest::addColumn<int>("at");
        QTest::newRow("question 1") << 0;
        QTest::newRow("question 20") << 19;
    }
    void leavingAnyQuestionStoresA1()
    {
        QFETCH(int, at);
        ScreenController reg;
        TestController test;
        // Shown first, so that the check for a hidden screen at the end proves that leaving closed
        // it.
        test.Show();
        test.registerFakeEmail = &reg;
        test.CreateTestData();
        // With all 20 right, normal scoring would store B2, so the A1 below can only come from
        // leaving the test.
        for (auto& q : test.testData.list)
            q.IsAnsweredCorrect = true;
        test.currentWordKey = at;
        // Builds the question for the given position; RejectTest is called on that question, as
        // from its own screen.
        test.PreloadNewQuestion();
        test.questionMode->RejectTest();
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("A1"));
        QVERIFY(reg.IsShown());
        QVERIFY(!test.IsShown());
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 3")));
    }

    void lastQuestionShowsResult()
    {
        // A plain ScreenController is enough as the result screen, since only its visibility is
        // checked.
        ScreenController result;
        TestController test;
        test.testResult = &result;
        // StartTest is skipped here, so the wrap is shown by hand; otherwise the later check that
        // it is hidden would pass without any work done.
        test.QuestionsWrap()->Show();
        test.CreateTestData();
        // Ten is the lowest count that gives B1, so one right answer lost on the way to the result
        // would show as A2.
        for (int k = 0; k < 10; ++k)
            test.testData.list[k].IsAnsweredCorrect = true;
        test.currentWordKey = 19;
        test.PreloadNewQuestion();
        test.PlayNewQuestion();
        // The last question preloads nothing after its slide-in.
        test.questionMode->AnimationInFinished();
        QCOMPARE(test.currentWordKey, 20);
        // With the key at 20 there is no next question, so moving on must save the score, hide the
        // questions and open the result.
        test.questionMode->NextQuestion();
        QVERIFY(result.IsShown());
        QVERIFY(!test.QuestionsWrap()->IsShown());
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("B1"));
    }

    void resultAnswersAndRepeat()
    {
        ScreenController result, answers;
        TestController test;
        test.testResult = &result;
        test.testAnswers = &answers;
        test.CreateTestData();
        test.ShowTestResult();
        test.ShowTestAnswers();
        QVERIFY(answers.IsShown());
        // The result and the answers take turns: each step checks that one is shown and also that
        // the other is hidden.
        QVERIFY(!result.IsShown());
        test.CloseTestAnswers();
        QVERIFY(result.IsShown());
        QVERIFY(!answers.IsShown());
        test.RepeatTest();
        QVERIFY(!result.IsShown());
        QVERIFY(test.TestManual()->IsShown());
        // Repeating starts from the top: the key is 1 again because the first question has been
        // loaded anew.
        QCOMPARE(test.currentWordKey, 1);
        // The clip list is not cleared within this test, so the three clips belong to the four
        // calls above taken together.
        QCOMPARE(audio.PlayedClips().size(), 3);
    }

    void resultTexts_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("A1") << "A1" << "TEST_BEGINNER_UCFIRST" << "TEST_BEGINNER_LOWER";
        QTest::newRow("B2") << "B2" << "TEST_ADVANCED_UCFIRST" << "TEST_ADVANCED_LOWER";
        // A level outside the known ones gives empty text keys instead of falling back to a
        // neighbouring level.
        QTest::newRow("other") << "C1" << "" << "";
    }
    void resultTexts()
    {
        QFETCH(QString, level);
        QFETCH(QString, title);
        QFETCH(QString, sentence);
        // The result screen is given no level directly; it reads the profile, so this must be set
        // before Show.
        Player::profile.gameSettings.levelData.level = level;
        TestResultController result;
        QSignalSpy fade(&result, &ScreenController::slowNavigation);
        result.Show();
        QCOMPARE(fade.size(), 1);
        QCOMPARE(TestResultController::GetLevel(level), title);
        QCOMPARE(TestResultController::GetFullLevel(level), sentence);
        QCOMPARE(result.LevelText(), title.isEmpty() ? QString() : texts->Text(title));
        // The level's name is itself a text and is put into the {level} place of
        // TEST_RESULT_LEVEL. For an unknown level the sentence stays, with an empty name in it.
        const QString named = sentence.isEmpty() ? QString() : texts->Text(sentence);
        QCOMPARE(result.FullLevelText(),
                 texts->Text(QStringLiteral("TEST_RESULT_LEVEL"), {{QStringLiteral("level"), named}}));
        // Guards the comparison above: if a known level's text came out empty, both sides there
        // would be empty and still match.
        QCOMPARE(result.LevelText().isEmpty(), title.isEmpty());
    }

    void reviewRowsAndTexts()
    {
        TestController test;
        test.CreateTestData();
        // These references point into the sheet itself, so writing through them changes what
        // SaveTestResult counts: one right of 20 leaves 19 mistakes. Entry 1 is left untouched as
        // the unanswered question.
        TestQuestion& right = test.testData.list[0];
        right.IsAnsweredCorrect = true;
        right.UserTranslation = right.CorrectTranslation;
        TestQuestion& wrong = test.testData.list[2];
        wrong.UserTranslation = QStringLiteral("a <b>wrong</b> one");
        test.SaveTestResult(QString());
        TestAnswersController review;
        review.testController = &test;
        // Showing the review a second time must not add a second set of rows: 20 are expected, not
        // 40.
        review.Show();
        review.Hide();
        review.Show();
        QTRY_COMPARE(review.Rows().size(), 20);
        QCOMPARE(review.MistakesText(), QStringLiteral("Mistakes: 19 of 20"));
        // The answer lines as parts: the line's own text and the answer, marked right or wrong.
        const auto part = [](const QString& text, const QString& mark) {
            return QVariant(QVariantMap{{"text", text}, {"mark", mark}});
        };
        const TestAnswerController* first = review.Rows()[0];
        QCOMPARE(first->UserAnswerParts(),
                 (QVariantList{part("Your answer: ", ""), part(right.CorrectTranslation, "right")}));
        QCOMPARE(first->CorrectAnswerParts(),
                 (QVariantList{part("Correct answer: ", ""), part(right.CorrectTranslation, "right")}));
        QVERIFY(first->BodyText().contains(QStringLiteral("<b>") + right.TestWord + QStringLiteral("</b>")));
        // A question that timed out shows an empty answer, wrong; the right one is still given.
        QCOMPARE(review.Rows()[1]->UserAnswerParts(), (QVariantList{part("Your answer: ", ""), part("", "wrong")}));
        QCOMPARE(review.Rows()[1]->CorrectAnswerParts().last(),
                 part(test.testData.list[1].CorrectTranslation, "right"));
        // The learner's text is kept as it is; the row shows it as text.
        QCOMPARE(review.Rows()[2]->UserAnswerParts().last(), part("a <b>wrong</b> one", "wrong"));
    }

    // The answer stands where the language puts it, with the text around it kept on both sides
    // (a key without a translation is its own text).
    void markedLineKeepsTheTextAroundTheAnswer()
    {
        const auto part = [](const QString& text, const QString& mark) {
            return QVariant(QVariantMap{{"text", text}, {"mark", mark}});
        };
        // Each {x} is replaced, not just the first, so two places with text around them give five
        // parts in reading order.
        QCOMPARE(TestAnswerController::MarkedLine(QStringLiteral("Said {x} twice: {x}."), QStringLiteral("x"),
                                                  QStringLiteral("hi"), true),
                 (QVariantList{part("Said ", ""), part("hi", "right"), part(" twice: ", ""), part("hi", "right"),
                               part(".", "")}));
        // When the place fills the whole line there must be no empty text part before or after the
        // answer.
        QCOMPARE(TestAnswerController::MarkedLine(QStringLiteral("{x}"), QStringLiteral("x"), QStringLiteral("no"), false),
                 (QVariantList{part("no", "wrong")}));
    }
};

// QTEST_MAIN supplies main for this one class. The moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PlacementTestTest)
#include "PlacementTestTest.moc"
