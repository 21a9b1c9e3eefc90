// Whole lessons through the lesson's controllers, as the "Lesson" scene drives them: each
// question answered right, wrong or skipped, its card opened and left, up to the lesson-over card.
#include "LessonFixture.h"

#include "FreeRefillSliderController.h"
#include "HeartAdvContoller.h"
#include "HeartExerciseController.h"
#include "HeartFinishSliderController.h"
#include "LessonController.h"
#include "LessonOverController.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "PopupLeaveWithoutSaveController.h"
#include "ProgressBarController.h"
#include "QuestionModeController.h"
#include "UnlimitedHeartsController.h"
#include "platform/ScriptedAds.h"
#include "platform/Services.h"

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
        HeartAdvContoller heartAdv;
        FreeRefillSliderController freeRefill;
        HeartFinishSliderController heartFinish;
        PopupLeaveWithoutSaveController leave;
        UnlimitedHeartsController gift;
        HeartExerciseController heartExercise;
        Scene()
        {
            lesson.progressBarController = &bar;
            lesson.lessonOverController = &over;
            lesson.unlimitedMode = &gift;
            lesson.heartExerciseReward = &heartExercise;
            bar.lessonController = &lesson;
            bar.heartAdvController = &heartAdv;
            bar.heartFinishSliderController = &heartFinish;
            bar.freeRefillSliderController = &freeRefill;
            bar.popupLeaveWithoutSave = &leave;
            freeRefill.progressBarController = &bar;
            heartFinish.progressBarController = &bar;
            gift.lessonController = &lesson;
        }
    };

    ScriptedAds ads;

    // A five-heart lesson down to its last heart, that heart lost on the first question, and
    // the card's next tapped: the out-of-hearts panel's turn. Returns the question on screen.
    static QuestionModeController* RunOutOfHearts(Scene& s)
    {
        s.lesson.StartLesson();
        QuestionModeController* q = s.lesson.QuestionMode();
        if (!q)
            return nullptr;
        q->AnimationInFinished();
        Answer(s, Reply::Wrong);
        q->Card()->NextQuestion();
        return q;
    }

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
    void init()
    {
        InitLesson();
        ads = ScriptedAds();
        ads.SetManual(true);
        Services::SetAds(&ads);
    }
    void cleanup()
    {
        Services::SetAds(nullptr);
        CleanupLesson();
    }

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

    // The last heart lost in a five-heart lesson: the card's next stays on the card and opens
    // the free-refill panel (the free refill unused) or the out-of-hearts panel; each of their
    // roads leads back into the lesson, or out of it without its end.
    void outOfHeartsRoads_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("goesOn");    // the next tap afterwards moves to the next question
        QTest::addColumn<int>("hearts");     // hearts afterwards
        QTest::addColumn<int>("crystals");   // crystals afterwards (350 before)
        QTest::newRow("free refill") << "free" << true << 5 << 350;
        QTest::newRow("free refill panel dismissed") << "freeMembrane" << false << 0 << 350;
        QTest::newRow("rewarded video") << "ad" << true << 1 << 350;
        QTest::newRow("video closed early") << "adClosed" << false << 0 << 350;
        QTest::newRow("refill for 350 crystals") << "refill" << true << 5 << 0;
        QTest::newRow("switch to unlimited") << "unlimited" << true << 0 << 350;
        QTest::newRow("no thanks, stay") << "stay" << false << 0 << 350;
        QTest::newRow("no thanks, leave") << "leave" << false << 0 << 350;
    }
    void outOfHeartsRoads()
    {
        QFETCH(QString, road);
        QFETCH(bool, goesOn);
        QFETCH(int, hearts);
        QFETCH(int, crystals);
        const bool free = road.startsWith("free");
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.hearts = 1;
        Player::profile.gameSettings.crystals = 350;
        Player::profile.gameSettings.isFreeRefillUsed = !free;
        Player::SaveProfileDataOnLocal();
        Scene s;
        QuestionModeController* q = RunOutOfHearts(s);
        QVERIFY(q);
        QCOMPARE(Player::profile.gameSettings.hearts, 0);
        HeartSliderPanel& panel = free ? static_cast<HeartSliderPanel&>(s.freeRefill) : s.heartFinish;
        QVERIFY(panel.IsShown());
        QVERIFY(!(free ? s.heartFinish.IsShown() : s.freeRefill.IsShown()));
        QCOMPARE(s.bar.HeartEllipseShown(), free);
        QCOMPARE(s.lesson.QuestionMode(), q);
        QVERIFY(q->Card()->IsNextBtnEnabled());
        QVERIFY(scenes.loaded.isEmpty());

        if (road == "free") {
            s.freeRefill.FeelWithFreeHearts();
            QVERIFY(Player::GetProfileDataFromLocal().gameSettings.isFreeRefillUsed);
            QVERIFY(s.bar.IsFreeRefillUsed());
            QCOMPARE(s.bar.HeartsTxt(), QStringLiteral("5"));
        } else if (road == "freeMembrane") {
            s.freeRefill.MembraneTap();
        } else if (road == "ad" || road == "adClosed") {
            s.heartFinish.btnTv();
            QCOMPARE(ads.Shows(), 1);
            ads.Complete(road == "ad");
            QVERIFY(s.heartFinish.IsShown()); // up while the video ran
            if (road == "ad") {
                QVERIFY(s.heartAdv.IsShown());
                s.heartAdv.CloseReward(&s.bar);
                QVERIFY(!s.heartAdv.IsShown());
                QCOMPARE(s.bar.HeartsTxt(), QStringLiteral("1"));
            } else {
                QVERIFY(!s.heartAdv.IsShown());
                QVERIFY(!s.heartFinish.IsClosing());
                s.heartFinish.MembraneTap();
            }
        } else if (road == "refill") {
            s.heartFinish.Refill();
            QVERIFY(!s.heartFinish.IsClosing()); // stays open
            QVERIFY(!s.heartFinish.IsTvEnabled());
            QVERIFY(!s.heartFinish.IsRefillEnabled());
            QCOMPARE(s.heartFinish.GermAmountTxt(), QStringLiteral("0"));
            QCOMPARE(s.bar.HeartsTxt(), QStringLiteral("5"));
            s.heartFinish.MembraneTap();
        } else if (road == "unlimited") {
            QVERIFY(s.heartFinish.IsPremiumShown());
            s.bar.EnableUnlimitedMode();
            QCOMPARE(s.bar.HeartsTxt(), QStringLiteral("\u221E"));
            QVERIFY(Player::GetProfileDataFromLocal().gameSettings.isUnlimitedMode);
            QVERIFY(StudyJob::unlimitedMode);
        } else {
            s.heartFinish.NoThanks();
        }
        QVERIFY(panel.IsClosing());
        panel.CloseFinished();
        QVERIFY(!panel.IsShown());
        QVERIFY(!s.bar.HeartEllipseShown());
        QCOMPARE(Player::profile.gameSettings.hearts, hearts);
        QCOMPARE(Player::GetProfileDataFromLocal().gameSettings.hearts, hearts);
        QCOMPARE(Player::GetProfileDataFromLocal().gameSettings.crystals, crystals);

        if (road == "stay" || road == "leave") {
            QVERIFY(s.leave.IsShown());
            if (road == "leave") {
                s.bar.StopLesson();
                QCOMPARE(scenes.loaded, QStringList{"Game"});
                QVERIFY(!s.over.IsShown());
                return;
            }
            QSignalSpy fadeOut(&s.leave, &PopupController::fadeOut);
            s.bar.ContinueLesson();
            QCOMPARE(fadeOut.count(), 1);
            s.leave.FadeOutFinished();
            QVERIFY(!s.leave.IsShown());
        }
        QVERIFY(scenes.loaded.isEmpty());

        q->Card()->NextQuestion();
        if (goesOn) {
            QVERIFY(s.lesson.QuestionMode() != q);
            QVERIFY(!s.freeRefill.IsShown() && !s.heartFinish.IsShown());
            if (road == "unlimited") {
                // The lesson costs no more hearts.
                QuestionModeController* next = s.lesson.QuestionMode();
                next->AnimationInFinished();
                Answer(s, Reply::Wrong);
                QCOMPARE(Player::profile.gameSettings.hearts, 0);
                QCOMPARE(s.bar.HeartsTxt(), QStringLiteral("\u221E"));
            }
        } else {
            // Still no hearts: the same choice of panel again.
            QCOMPARE(s.lesson.QuestionMode(), q);
            QVERIFY(panel.IsShown());
        }
    }

    // After the free refill, hearts that run out again in the same lesson open the out-of-hearts
    // panel; the lesson-over screen then keeps the flag in the profile.
    void freeRefillIsUsedOnce()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.hearts = 1;
        Player::profile.gameSettings.isFreeRefillUsed = false;
        Scene s;
        QuestionModeController* q = RunOutOfHearts(s);
        QVERIFY(s.freeRefill.IsShown());
        s.freeRefill.FeelWithFreeHearts();
        s.freeRefill.FeelWithFreeHearts(); // a second tap on the way out
        QCOMPARE(sound.Count("correct"), 1);
        s.freeRefill.CloseFinished();
        Player::profile.gameSettings.hearts = 0; // lost again
        q->Card()->NextQuestion();
        QVERIFY(s.heartFinish.IsShown());
        QVERIFY(!s.freeRefill.IsShown());
    }

    // The gift overlay at the end of the countdown: only for a job that costs no hearts while the
    // learner keeps five hearts, and never for the earn-a-heart lesson.
    void unlimitedGiftAtTheStart_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("jobUnlimited");
        QTest::addColumn<bool>("settingUnlimited");
        QTest::addColumn<bool>("gift");
        QTest::newRow("free job, five hearts") << JobNames::RepeatUserDictionary << true << false << true;
        QTest::newRow("free job, unlimited setting") << JobNames::RepeatUserDictionary << true << true << false;
        QTest::newRow("earn-a-heart") << JobNames::EarnFreeHeart << true << false << false;
        QTest::newRow("job that costs hearts") << JobNames::RepeatUserDictionary << false << false << false;
    }
    void unlimitedGiftAtTheStart()
    {
        QFETCH(QString, job);
        QFETCH(bool, jobUnlimited);
        QFETCH(bool, settingUnlimited);
        QFETCH(bool, gift);
        GiveLearner({0, 1}, 9, job);
        StudyJob::unlimitedMode = jobUnlimited;
        Player::profile.gameSettings.isUnlimitedMode = settingUnlimited;
        Scene s;
        QSignalSpy slideIn(&s.gift, &UnlimitedHeartsController::slideIn);
        s.lesson.StartLesson();
        QCOMPARE(s.gift.IsShown(), gift);
        QCOMPARE(slideIn.count(), gift ? 1 : 0);
        QCOMPARE(sound.Count("correct"), gift ? 1 : 0);
        QCOMPARE(s.lesson.QuestionMode() != nullptr, !gift);
        if (!gift)
            return;
        QSignalSpy slideOut(&s.gift, &UnlimitedHeartsController::slideOut);
        s.gift.StartLesson();
        s.gift.StartLesson(); // a second tap starts nothing more
        QVERIFY(s.lesson.QuestionMode());
        QCOMPARE(slideOut.count(), 1);
        QCOMPARE(sound.Count("tap"), 1);
        QVERIFY(!s.gift.IsEllipseShown());
        s.gift.SlideOutFinished();
        QVERIFY(!s.gift.IsShown());
        s.lesson.ShowUnlimedModeAsGift(); // gone for the rest of the lesson
        QVERIFY(!s.gift.IsShown());
    }

    // An earn-a-heart lesson answered to its end: its heart (below five), saved before its reward
    // panel shows in place of the lesson-over screen.
    void earnAHeartLessonEndsOnItsReward_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("settingUnlimited");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("line1");
        QTest::addColumn<bool>("heartShown");
        QTest::newRow("2 hearts") << 2 << false << 3 << true << true;
        QTest::newRow("4 hearts") << 4 << false << 5 << false << true;
        QTest::newRow("5 hearts") << 5 << false << 5 << false << true;
        QTest::newRow("unlimited setting") << 3 << true << 4 << false << false;
    }
    void earnAHeartLessonEndsOnItsReward()
    {
        QFETCH(int, before);
        QFETCH(bool, settingUnlimited);
        QFETCH(int, after);
        QFETCH(bool, line1);
        QFETCH(bool, heartShown);
        GiveLearner({0, 1}, 9, JobNames::EarnFreeHeart);
        Words::SetFreeHeartExercise();
        Player::profile.gameSettings.hearts = before;
        Player::profile.gameSettings.isUnlimitedMode = settingUnlimited;
        Player::SaveProfileDataOnLocal();
        Scene s;
        QSignalSpy slideIn(&s.heartExercise, &HeartExerciseController::slideIn);
        s.lesson.StartLesson();
        for (int asked = 0; !s.heartExercise.IsShown(); ++asked) {
            QVERIFY2(asked < 40, "the lesson does not end");
            QuestionModeController* q = s.lesson.QuestionMode();
            QVERIFY(q);
            q->AnimationInFinished();
            if (q->Mode() > 0)
                Answer(s, Reply::Right);
            q->Card()->NextQuestion();
        }
        QVERIFY(!s.over.IsShown());
        QVERIFY(scenes.loaded.isEmpty());
        QCOMPARE(Player::GetProfileDataFromLocal().gameSettings.hearts, after);
        QCOMPARE(slideIn.count(), 1);
        QCOMPARE(s.heartExercise.IsLine1Shown(), line1);
        QCOMPARE(s.heartExercise.IsHeartShown(), heartShown);
        if (heartShown)
            QCOMPARE(s.heartExercise.HeartSmallTxt(), QString::number(after));
        s.lesson.GiveHeartForExercise(); // once per lesson
        QCOMPARE(Player::profile.gameSettings.hearts, after);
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
