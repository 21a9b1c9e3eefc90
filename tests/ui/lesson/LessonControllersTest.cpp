// Whole lessons through the lesson's controllers, as the "Lesson" scene drives them: each
// question answered right, wrong or skipped, its card opened and left, up to the lesson-over card.
#include "LessonFixture.h"

#include "LessonController.h"
#include "LessonOverController.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "ProgressBarController.h"
#include "QuestionModeController.h"

#include <QSignalSpy>
#include <QTest>

namespace {

enum class Reply { Right, Wrong, Skip };

// The answer slot that is not the right one, for a choice question.
int WrongSlot(const LessonQuestion& q)
{
    for (int k = 0; k < int(q.answers.size()); ++k)
        if (k != q.rightPosition)
            return k;
    return -1;
}

} // namespace

class LessonControllersTest : public LessonFixture {
    Q_OBJECT

    struct Scene {
        LessonController lesson;
        ProgressBarController bar;
        LessonOverController over;
        Scene()
        {
            lesson.progressBarController = &bar;
            lesson.lessonOverController = &over;
            bar.lessonController = &lesson;
        }
    };

    // Answers the question on screen and opens its card, as the screen does after its pause.
    static void Answer(Scene& s, Reply reply)
    {
        QuestionModeController* q = s.lesson.QuestionMode();
        const LessonQuestion& lq = q->question();
        const bool choice = lq.IsChoice();
        switch (reply) {
        case Reply::Right:
            choice ? q->ChooseAnswer(lq.rightPosition) : q->SetAsCorrectAnswer();
            break;
        case Reply::Wrong:
            choice ? q->ChooseAnswer(WrongSlot(lq)) : q->SetAsWrongAnswer();
            break;
        case Reply::Skip:
            s.bar.btnSkipQuestion();
            break;
        }
        q->ShowAnswer();
    }

private slots:
    void init() { InitLesson(); }
    void cleanup() { CleanupLesson(); }

    // Two rated words, three answers each: right, wrong, skip, then right to the end.
    void wholeLessonAnsweringRightWrongAndSkipping()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Scene s;
        QSignalSpy questions(&s.lesson, &LessonController::questionModeChanged);
        QSignalSpy rewards(&s.bar, &ProgressBarController::rewardPopup);
        QSignalSpy heartsLost(&s.bar, &ProgressBarController::heartLostPopup);
        QSignalSpy opening(&s.over, &LessonOverController::opening);

        s.lesson.StartLesson();
        QCOMPARE(s.bar.HeartsTxt(), QStringLiteral("5"));
        const Reply script[] = {Reply::Right, Reply::Wrong, Reply::Skip};
        int asked = 0;
        while (!s.over.IsShown()) {
            QVERIFY2(asked < 20, "the lesson does not end");
            QCOMPARE(questions.count(), asked + 1);
            QuestionModeController* q = s.lesson.QuestionMode();
            QVERIFY(q && q->IsShown());
            QVERIFY(q->Mode() >= 1 && q->Mode() <= 5);
            QCOMPARE(s.bar.Title(), q->question().TitleKey());
            QVERIFY(s.bar.IsSkipBtnEnabled());
            q->AnimationInFinished();
            QVERIFY(s.lesson.session().preloadedQuestion() || s.lesson.session().lessonIsOver);

            // The card's next does nothing before an answer.
            q->Card()->NextQuestion();
            QCOMPARE(s.lesson.QuestionMode(), q);

            const Reply reply = asked < 3 ? script[asked] : Reply::Right;
            QSignalSpy answered(q, &QuestionModeController::answered);
            Answer(s, reply);
            const QString type = reply == Reply::Right ? "correct" : reply == Reply::Wrong ? "wrong" : "skip";
            QCOMPARE(answered.count(), 1);
            QCOMPARE(answered.at(0).at(0).toString(), type);
            QVERIFY(!s.bar.IsSkipBtnEnabled());
            QVERIFY(!q->IsAnswerBtnEnabled());
            // A second answer is ignored.
            q->SetAsCorrectAnswer();
            q->ChooseAnswer(0);
            QCOMPARE(answered.count(), 1);

            if (q->question().IsChoice() && reply != Reply::Skip) {
                const QVariantList answers = q->AnswerList();
                const int right = q->question().rightPosition;
                QCOMPARE(answers.at(right).toMap().value("look").toString(), QStringLiteral("right"));
                if (reply == Reply::Wrong)
                    QCOMPARE(answers.at(WrongSlot(q->question())).toMap().value("look").toString(),
                             QStringLiteral("wrong"));
            }
            NewWordModeController* card = q->Card();
            QVERIFY(card->IsShown());
            QCOMPARE(card->Result(), type);
            QVERIFY(card->Cheerup().startsWith(reply == Reply::Right ? "CHEERUP_GOOD_" : "CHEERUP_BAD_"));
            QVERIFY(card->IsNextBtnEnabled());
            card->NextQuestion();
            ++asked;
        }

        // 6 right answers (10, then 10, 20, 30, 40, 50 after the wrong one), a wrong one and a skip.
        QCOMPARE(asked, 8);
        QCOMPARE(s.bar.TotalPoints(), 160);
        QCOMPARE(s.bar.Progress(), 1.0);
        QCOMPARE(rewards.count(), 6);
        QCOMPARE(rewards.last().at(0).toString(), QStringLiteral("+50"));
        QCOMPARE(heartsLost.count(), 2);
        QCOMPARE(s.bar.HeartsTxt(), QStringLiteral("3"));
        QCOMPARE(Player::profile.gameSettings.hearts, 3);
        QCOMPARE(sound.Count("correct"), 6);
        QCOMPARE(sound.Count("wrong"), 2);

        QCOMPARE(opening.count(), 1);
        QCOMPARE(s.over.LessonPointsXP(), 160);
        QCOMPARE(s.over.LessonPoints(), QStringLiteral("+ 160 xp"));
        QCOMPARE(s.over.AccuracyRate(), 66); // (6 - 2) x 100 / 6
        QCOMPARE(s.over.LitSegments(), 0);
        s.over.PlayWordAudioIE();
        QCOMPARE(s.over.LitSegments(), 13);
        QCOMPARE(sound.Count("over"), 1);
        QVERIFY(scenes.loaded.isEmpty());
        s.over.ContinueWithSceneNoAdv("Game");
        QCOMPARE(scenes.loaded, QStringList{"Game"});
    }

    // A new word opens on its card; the remember button acts once the slide-in ended and counts
    // a right answer; the word's later questions are question modes.
    void newWordCardCountsOnRemember()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Scene s;
        s.lesson.StartLesson();
        QuestionModeController* q = s.lesson.QuestionMode();
        QVERIFY(q);
        QCOMPARE(q->Mode(), 0);
        QVERIFY(q->Card()->IsShown());
        QVERIFY(q->Card()->IsNewWord());
        QCOMPARE(q->Card()->Result(), QString());
        QCOMPARE(q->Card()->NextQuestionBtnTxt(), QStringLiteral("NEWQUESTIONMODE_STUDY"));
        QVERIFY(!s.bar.IsSkipBtnEnabled());
        s.bar.btnSkipQuestion(); // no skip on the card
        QVERIFY(!q->question().answer.has_value());

        q->Card()->NextQuestion(); // still sliding in
        QCOMPARE(s.lesson.QuestionMode(), q);
        q->AnimationInFinished();
        QVERIFY(q->Card()->IsNextBtnEnabled());
        q->Card()->NextQuestion();
        QVERIFY(s.lesson.QuestionMode() != q);
        QCOMPARE(s.lesson.QuestionMode()->Mode() > 0, true);
        QCOMPARE(s.bar.TotalPoints(), 10);
        QCOMPARE(s.bar.Progress(), 1.0 / 3);
        QCOMPARE(sound.Count("correct"), 1);
        QCOMPARE(s.lesson.PreviousQuestion(), q);
    }

    // The lesson-over buttons: a next lesson reloads "Lesson" with its new job, any other name
    // goes to the hub.
    void lessonOverRoutes()
    {
        const struct { const char* name; const char* scene; QString job; } cases[] = {
            {"Game", "Game", JobNames::RepeatUserDictionary},
            {"game", "Game", JobNames::RepeatUserDictionary},
            {"RepeatExercise", "Lesson", JobNames::RepeatExercise},
            {"FreeHeartExercise", "Lesson", JobNames::EarnFreeHeart},
        };
        for (const auto& c : cases) {
            GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
            scenes.loaded.clear();
            LessonOverController over;
            over.ContinueWithSceneNoAdv(QString::fromLatin1(c.name));
            QCOMPARE(scenes.loaded, QStringList{QString::fromLatin1(c.scene)});
            QCOMPARE(StudyJob::name, c.job);
        }
    }

    // A job that finds no word goes back to the hub at once.
    void lessonWithoutWordsGoesBackToTheHub()
    {
        GiveLearner({}, 0, JobNames::RepeatUserDictionary);
        Player::profile.userWords.list.clear();
        Player::SaveProfileDataOnLocal();
        Scene s;
        QSignalSpy allDone(&s.lesson, &LessonController::allDone);
        s.lesson.StartLesson();
        QCOMPARE(allDone.count(), 1);
        QCOMPARE(scenes.loaded, QStringList{"Game"});
        QVERIFY(!s.lesson.QuestionMode());
        QVERIFY(!s.over.IsShown());
    }

    // The last heart lost in a five-heart lesson: the card's next names the out-of-hearts panel
    // (the free refill first, then the other) and the lesson leaves for the hub without its end.
    void lastHeartLostLeavesTheLesson_data()
    {
        QTest::addColumn<bool>("freeRefillUsed");
        QTest::addColumn<QString>("panel");
        QTest::newRow("free refill unused") << false << "FreeRefillSlider";
        QTest::newRow("free refill used") << true << "HeartFinishSlider";
    }
    void lastHeartLostLeavesTheLesson()
    {
        QFETCH(bool, freeRefillUsed);
        QFETCH(QString, panel);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.hearts = 1;
        Player::profile.gameSettings.isFreeRefillUsed = freeRefillUsed;
        Scene s;
        QSignalSpy outOfHearts(&s.lesson, &LessonController::outOfHearts);
        s.lesson.StartLesson();
        QuestionModeController* q = s.lesson.QuestionMode();
        QVERIFY(q);
        q->AnimationInFinished();
        Answer(s, Reply::Wrong);
        QCOMPARE(Player::profile.gameSettings.hearts, 0);
        QVERIFY(scenes.loaded.isEmpty());
        q->Card()->NextQuestion();
        QCOMPARE(outOfHearts.count(), 1);
        QCOMPARE(outOfHearts.at(0).at(0).toString(), panel);
        QCOMPARE(scenes.loaded, QStringList{"Game"});
        QVERIFY(!s.over.IsShown());
    }

    // The hint button: mode 1's paid hint costs a heart and takes one wrong answer away; mode 2's
    // free hint writes the hidden word in and takes two away.
    void hintButtonTakesAnswersAway()
    {
        const struct { int mode; int removed; int hearts; const char* sound; bool wordShown; } cases[] = {
            {1, 1, 4, "wrong", false},
            {2, 2, 5, "tap", true},
        };
        for (const auto& c : cases) {
            sound.played.clear();
            GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
            Player::profile.gameSettings.showQuestionWord = false;
            Words::questionModeRandomer() = {c.mode};
            Scene s;
            QSignalSpy heartsLost(&s.bar, &ProgressBarController::heartLostPopup);
            s.lesson.StartLesson();
            QuestionModeController* q = s.lesson.QuestionMode();
            QCOMPARE(q->Mode(), c.mode);
            QCOMPARE(q->AnswerList().size(), 4);
            QVERIFY(q->HintBtnShown());
            if (c.mode == 2)
                QCOMPARE(q->QuestionWordAlien(), QStringLiteral("****"));
            q->TapHintBtn();
            int removed = 0;
            const QVariantList answers = q->AnswerList();
            for (int k = 0; k < answers.size(); ++k) {
                const bool gone = answers.at(k).toMap().value("removed").toBool();
                removed += gone ? 1 : 0;
                QVERIFY(!(gone && k == q->question().rightPosition));
            }
            QCOMPARE(removed, c.removed);
            QCOMPARE(Player::profile.gameSettings.hearts, c.hearts);
            QCOMPARE(heartsLost.count(), 5 - c.hearts);
            QCOMPARE(sound.Count(c.sound), 1);
            if (c.wordShown)
                QCOMPARE(q->QuestionWordAlien(), QStringLiteral("word%1").arg(q->question().lessonWord->i));
        }
    }

    // Modes 2, 3 and 5 play the word when they have slid in; 1 and 4 do not.
    void soundModesPlayTheWordOnArrival()
    {
        const struct { int mode; bool plays; } cases[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, true}};
        for (const auto& c : cases) {
            sound.played.clear();
            GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
            Words::questionModeRandomer() = {c.mode};
            Scene s;
            s.lesson.StartLesson();
            QuestionModeController* q = s.lesson.QuestionMode();
            QVERIFY(q);
            QCOMPARE(q->Mode(), c.mode);
            q->AnimationInFinished();
            const QString word = QString::number(q->question().lessonWord->i);
            QCOMPARE(sound.Count(word), c.plays ? 1 : 0);
        }
    }
};

QTEST_MAIN(LessonControllersTest)
#include "LessonControllersTest.moc"
