// Whole lessons through the lesson's controllers, as the "Lesson" scene drives them: each
// question answered right, wrong or skipped, its card opened and left, up to the lesson-over card.
#include "LessonFixture.h"
#include "LessonScene.h"

#include "FakeLessonCountdownController.h"
#include "FreeRefillSliderController.h"
#include "HeartAdvContoller.h"
#include "HeartExerciseController.h"
#include "HeartFinishSliderController.h"
#include "LessonController.h"
#include "LessonCountdownController.h"
#include "MistakeListController.h"
#include "MistakePopupControllers.h"
#include "NoticeController.h"
#include "LessonOverController.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "PopupLeaveWithoutSaveController.h"
#include "ProgressBarController.h"
#include "QuestionModeController.h"
#include "UnlimitedHeartsController.h"
#include "platform/ScriptedAds.h"
#include "platform/Services.h"

#include <QPointer>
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

    using Scene = LessonScene;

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
            // A skip and the lesson's last card have no cheer-up line.
            if (reply == Reply::Skip || card->NextQuestionBtnTxt() == QLatin1String("NEWQUESTIONMODE_FINISH"))
                QCOMPARE(card->Cheerup(), QString());
            else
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

    // ---- the next question, built one step ahead ----

    // The next question's controller exists, hidden, from the first question's preparation and
    // from each slide-in's end on, with its word's sound prepared in each voice the question may
    // draw; going on shows that very controller. Never more than the question sliding out, the
    // one on screen and the prebuilt one are left.
    void nextQuestionIsPrebuiltHidden()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.gamePronunciation = QStringLiteral("US");
        Player::profile.gameSettings.gameVoice = QStringLiteral("MIXED");
        const auto soundsOf = [](const QuestionModeController* q) {
            const QString id = QString::number(q->question().lessonWord->i);
            return QStringList{QStringLiteral("US_MALE/") + id + QStringLiteral(" slow"),
                               QStringLiteral("US_FEMALE/") + id + QStringLiteral(" slow")};
        };
        Scene s;
        QVERIFY(s.lesson.PrepareLesson());
        QPointer<QuestionModeController> next = s.lesson.PreloadedQuestion();
        QVERIFY(next);
        QVERIFY(!next->IsShown());
        QCOMPARE(&next->question(), s.lesson.session().preloadedQuestion().get());
        QCOMPARE(sound.prepared, soundsOf(next));
        s.lesson.StartFirstQuestion();
        int prebuilt = 0;
        for (int asked = 0; !s.over.IsShown(); ++asked) {
            QVERIFY2(asked < 20, "the lesson does not end");
            QuestionModeController* q = s.lesson.QuestionMode();
            QCOMPARE(q, next.data());
            QVERIFY(q->IsShown());
            QVERIFY(!s.lesson.PreloadedQuestion()); // built at the slide-in's end, not before
            q->AnimationInFinished();
            next = s.lesson.PreloadedQuestion();
            const LessonQuestion* preloaded = s.lesson.session().preloadedQuestion().get();
            QCOMPARE(next ? &next->question() : nullptr, preloaded);
            if (next) {
                ++prebuilt;
                QCOMPARE(sound.prepared.mid(sound.prepared.size() - 2), soundsOf(next));
                Answer(s, Reply::Right);
                QVERIFY(!next->IsShown()); // hidden until its turn, also while the card is open
            } else {
                Answer(s, Reply::Right); // the words ran out: the lesson ends at this card
            }
            q->Card()->NextQuestion();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(s.lesson.findChildren<QuestionModeController*>(Qt::FindDirectChildrenOnly).size() <= 3);
        }
        QVERIFY(prebuilt >= 5);
        QVERIFY(!s.lesson.PreloadedQuestion());
    }

    // Removing the word on its card while the prebuilt question asks the same word: that
    // question is dropped (deleted later, nothing left pointing at it) and another one built,
    // or, with no word left, nothing and the lesson ends.
    void removedWordDropsItsPrebuiltQuestion_data()
    {
        QTest::addColumn<bool>("wordsLeft");
        QTest::newRow("other words left") << true;
        QTest::newRow("the last word") << false;
    }
    void removedWordDropsItsPrebuiltQuestion()
    {
        QFETCH(bool, wordsLeft);
        if (wordsLeft)
            GiveLearner({0, 1, 2}, 9, JobNames::RepeatUserDictionary);
        else
            GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Player::profile.gameSettings.isUnlimitedMode = true; // wrong answers cost no heart
        Scene s;
        s.lesson.StartLesson();
        QuestionModeController* q = nullptr;
        for (int asked = 0;; ++asked) {
            QVERIFY2(asked < 30, "no question was followed by one for the same word");
            q = s.lesson.QuestionMode();
            q->AnimationInFinished();
            const QuestionModeController* next = s.lesson.PreloadedQuestion();
            if (next && next->question().lessonWord->i == q->question().lessonWord->i)
                break;
            Answer(s, Reply::Wrong);
            q->Card()->NextQuestion();
        }
        const int removed = q->question().lessonWord->i;
        QPointer<QuestionModeController> dropped = s.lesson.PreloadedQuestion();
        if (q->Mode() != 0)
            Answer(s, Reply::Right);
        QSignalSpy replaced(&s.lesson, &LessonController::preloadedQuestionChanged);
        q->Card()->ShowPopupRemoveWord();
        q->Card()->RemoveWord();
        QVERIFY(replaced.count() >= 1);
        for (QuestionModeController* held : {s.lesson.PreviousQuestion(), s.lesson.QuestionMode(), s.lesson.PreloadedQuestion()})
            QVERIFY(held != dropped.data());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dropped.isNull());
        if (wordsLeft) {
            QVERIFY(s.lesson.QuestionMode() != q);
            QVERIFY(s.lesson.QuestionMode()->question().lessonWord->i != removed);
            QVERIFY(!s.over.IsShown());
        } else {
            QCOMPARE(s.lesson.QuestionMode(), q);
            QVERIFY(!s.lesson.PreloadedQuestion());
            QVERIFY(s.over.IsShown());
        }
    }

    // ---- the countdown ----

    // Who comes first once the countdown ends: the first question, or the unlimited-hearts gift
    // for a job marked unlimited while the learner keeps five hearts.
    void countdownStartsTheFirstQuestionOrTheGift_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("jobUnlimited");
        QTest::addColumn<bool>("learnerUnlimited");
        QTest::addColumn<bool>("gift");
        QTest::newRow("five-heart dictionary job") << JobNames::RepeatUserDictionary << false << false << false;
        QTest::newRow("fix mistakes, five hearts") << JobNames::FixMistakesLesson << true << false << true;
        QTest::newRow("fix mistakes, unlimited learner") << JobNames::FixMistakesLesson << true << true << false;
        QTest::newRow("earn a heart marked unlimited") << JobNames::EarnFreeHeart << true << false << false;
        QTest::newRow("limited job, unlimited learner") << JobNames::RepeatUserDictionary << false << true << false;
    }
    void countdownStartsTheFirstQuestionOrTheGift()
    {
        QFETCH(QString, job);
        QFETCH(bool, jobUnlimited);
        QFETCH(bool, learnerUnlimited);
        QFETCH(bool, gift);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.mistakes.list = {Mistake(0, 1), Mistake(1, 5)};
        Player::profile.gameSettings.isUnlimitedMode = learnerUnlimited;
        StudyJob::CreateNewJob(job, jobUnlimited, 7);
        Scene s;
        LessonCountdownController countdown;
        countdown.lessonController = &s.lesson;
        QSignalSpy slideOut(&countdown, &LessonCountdownController::slideOut);
        countdown.Start(); // the fixture switches the countdown off
        QCOMPARE(slideOut.count(), 1);
        QVERIFY(countdown.IsFinished());
        QVERIFY(s.lesson.session().totalQuestions > 0);
        // The gift's start button starts the first question.
        QCOMPARE(s.gift.IsShown(), gift);
        QCOMPARE(s.lesson.QuestionMode() != nullptr, !gift);
    }

    // With the countdown on, the lesson is prepared while the digits drop and the first question
    // waits for their end; the countdown runs and ends once. A job without words goes back to
    // the hub and the panel still slides away.
    void countdownRunsOnceAndWaitsForItsDigits()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.isExerciseCountdownEnabled = true;
        Scene s;
        LessonCountdownController countdown;
        countdown.lessonController = &s.lesson;
        QSignalSpy drops(&countdown, &LessonCountdownController::dropDigits);
        QSignalSpy slideOut(&countdown, &LessonCountdownController::slideOut);
        countdown.Start();
        countdown.Start();
        QCOMPARE(drops.count(), 1);
        QCOMPARE(s.lesson.session().totalQuestions, 6);
        QVERIFY(s.lesson.session().preloadedQuestion());
        QVERIFY(!s.lesson.QuestionMode());
        QCOMPARE(slideOut.count(), 0);

        countdown.CountdownFinished();
        QuestionModeController* first = s.lesson.QuestionMode();
        QVERIFY(first);
        QCOMPARE(slideOut.count(), 1);
        countdown.CountdownFinished();
        QCOMPARE(s.lesson.QuestionMode(), first);
        QCOMPARE(slideOut.count(), 1);

        GiveLearner({}, 0, JobNames::RepeatUserDictionary);
        Player::profile.userWords.list.clear();
        Scene empty;
        LessonCountdownController none;
        none.lessonController = &empty.lesson;
        QSignalSpy noneSlides(&none, &LessonCountdownController::slideOut);
        scenes.loaded.clear();
        none.Start();
        QCOMPARE(scenes.loaded, QStringList{"Game"});
        QCOMPARE(noneSlides.count(), 1);
        QVERIFY(!empty.lesson.QuestionMode());
    }

    // The hub's backdrop loads "Lesson" the first time it is shown, and only then.
    void countdownBackdropLoadsTheLessonOnce()
    {
        FakeLessonCoundownController backdrop;
        backdrop.Show();
        backdrop.Hide();
        backdrop.Show();
        QCOMPARE(scenes.loaded, QStringList{"Lesson"});
        QVERIFY(backdrop.IsLessonLoading());
    }

    // ---- writing modes ----

    // Modes 6 and 7 show the translation and the picture, differ only in their title and mode
    // type, take their verdicts from SetAsCorrectAnswer / SetAsWrongAnswer or a skip, store no
    // mistake, and open the card (right away after a skip).
    void writingModesJudgeRightWrongAndSkip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("correct");
        for (int mode : {6, 7}) {
            QTest::addRow("mode %d right", mode) << mode << int(Reply::Right) << "correct" << 5 << 1;
            QTest::addRow("mode %d wrong", mode) << mode << int(Reply::Wrong) << "wrong" << 4 << 0;
            QTest::addRow("mode %d skip", mode) << mode << int(Reply::Skip) << "skip" << 4 << 0;
        }
    }
    void writingModesJudgeRightWrongAndSkip()
    {
        QFETCH(int, mode);
        QFETCH(int, reply);
        QFETCH(QString, type);
        QFETCH(int, hearts);
        QFETCH(int, correct);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        CachePictures();
        Player::profile.gameSettings.mistakes.list.clear();
        Words::questionModeRandomer() = {mode};
        Scene s;
        s.lesson.StartLesson();
        QuestionModeController* q = s.lesson.QuestionMode();
        QVERIFY(q);
        QCOMPARE(q->Mode(), mode);
        QVERIFY(qobject_cast<WritingQuestionController*>(q));
        QCOMPARE(q->metaObject()->className(), mode == 6 ? "QuestionMode6Controller" : "QuestionMode7Controller");
        QCOMPARE(s.bar.Title(), mode == 6 ? QStringLiteral("TITLE_FILL") : QStringLiteral("TITLE_CREATE"));
        QCOMPARE(s.bar.ModeType(), QStringLiteral("QuestionMode%1").arg(mode));
        const int id = q->question().lessonWord->i;
        QCOMPARE(q->QuestionWordNative(), QStringLiteral("tr%1").arg(id));
        QVERIFY(!q->QuestionWordPic().isEmpty());
        QVERIFY(s.bar.IsSkipBtnEnabled());
        q->AnimationInFinished();
        QCOMPARE(sound.Count(QString::number(id)), 0); // nothing plays on arrival

        QSignalSpy answered(q, &QuestionModeController::answered);
        Answer(s, Reply(reply));
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toString(), type);
        QCOMPARE(q->Card()->Result(), type);
        QVERIFY(q->Card()->IsShown());
        QCOMPARE(Player::profile.gameSettings.hearts, hearts);
        QCOMPARE(s.lesson.session().correctAnswers, correct);
        QVERIFY(Player::profile.gameSettings.mistakes.list.empty());
        // Neither a second verdict nor a skip after it counts.
        q->SetAsWrongAnswer();
        s.bar.btnSkipQuestion();
        QCOMPARE(answered.count(), 1);
        QCOMPARE(Player::profile.gameSettings.hearts, hearts);
    }

    // The writing modes' hint only closes the hint button.
    void writingModeHintOnlyCloses()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Words::questionModeRandomer() = {6};
        Scene s;
        s.lesson.StartLesson();
        auto* q = qobject_cast<QuestionMode6Controller*>(s.lesson.QuestionMode());
        QVERIFY(q);
        QVERIFY(q->HintBtnShown());
        q->UseHit();
        QVERIFY(!q->HintBtnShown());
        QVERIFY(q->IsAnswerBtnEnabled());
        QCOMPARE(Player::profile.gameSettings.hearts, 5);
        q->CheckWriting();
        QVERIFY(!q->question().answer.has_value());
    }

    // ---- mistakes screens ----

    // The overview counts the stored mistakes of modes 1, 2 and 5 (others are not counted).
    void mistakeListCountsByKind()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.mistakes.list = {Mistake(0, 1), Mistake(1, 5), Mistake(2, 1), Mistake(3, 3)};
        PopupFixMistakesLessonController fix;
        MistakeListController list;
        list.popupFixMistakesLessonController = &fix;
        QSignalSpy top(&list, &MistakeListController::scrollToTop);
        list.ShowMistakeList();
        QVERIFY(list.IsShown());
        QCOMPARE(top.count(), 1);
        QCOMPARE(list.MistakeTranslation(), 2);
        QCOMPARE(list.MistakeAudio(), 0);
        QCOMPARE(list.MistakePhoto(), 1);
        QCOMPARE(list.TotalMistakes(), 3);
        const QVariantList rows = list.Rows();
        QCOMPARE(rows.size(), 3);
        auto* photo = qobject_cast<MistakeItemController*>(rows.at(2).value<QObject*>());
        QCOMPARE(photo->MistakeType(), QStringLiteral("MISTAKES_PHOTO"));
        QCOMPARE(photo->MistakeAmout(), 1);

        list.FixMistakes();
        QVERIFY(fix.IsShown());
        QCOMPARE(fix.TotalMistakes(), 3);
        list.CloseMistakeList();
        QVERIFY(!list.IsShown());
        // Opening, fixing (and the popup's own), closing.
        QCOMPARE(sound.Count("tap"), 4);
    }

    // The fix popup's start: nothing stored shows the all-done popup and starts nothing; else the
    // job is recorded (unlimited, id -1) and the backdrop loads the lesson, which asks the stored
    // mistakes' words in their order, at most the lesson size, the gift first for five hearts.
    void fixMistakesLessonStartsFromThePopup()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Player::profile.gameSettings.mistakes.list.clear();
        PopupAllMistakesDoneController done;
        FakeLessonCoundownController backdrop;
        PopupFixMistakesLessonController fix;
        fix.popupAllMistakesDoneController = &done;
        fix.fakeLessonCountdown = &backdrop;
        fix.ShowPopup();
        QCOMPARE(fix.TotalMistakes(), 0);
        fix.StartLesson();
        QVERIFY(done.IsShown());
        QVERIFY(!backdrop.IsShown());
        QCOMPARE(StudyJob::name, JobNames::RepeatUserDictionary);
        QVERIFY(scenes.loaded.isEmpty());
        done.ClosePopup();
        done.FadeOutFinished();
        QVERIFY(!done.IsShown());

        Player::profile.gameSettings.exercise_size = 3;
        Player::profile.gameSettings.mistakes.list = {Mistake(4, 2), Mistake(2, 1), Mistake(8, 5), Mistake(6, 1)};
        fix.StartLesson();
        QCOMPARE(StudyJob::name, JobNames::FixMistakesLesson);
        QVERIFY(StudyJob::unlimitedMode);
        QCOMPARE(StudyJob::id, -1);
        QVERIFY(backdrop.IsShown());
        QCOMPARE(scenes.loaded, QStringList{"Lesson"});

        Scene s;
        LessonCountdownController countdown;
        countdown.lessonController = &s.lesson;
        countdown.Start();
        QVERIFY(s.gift.IsShown());
        QVERIFY(!s.lesson.QuestionMode());
        std::vector<int> asked;
        for (const LessonWord& w : Words::exerciseWordList)
            asked.push_back(w.i);
        QCOMPARE(asked, (std::vector<int>{4, 2, 8}));
        QCOMPARE(s.lesson.session().totalQuestions, 9);
    }

    // ---- the word card ----

    // The card's texts: the translate button only when the definition and both sentences have
    // translations, the toggle swaps the definition, the article line, the flag, and the word
    // marked in its sentences with the sentence's own markup escaped.
    void cardTranslationArticleAndSentences()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        VocabularyWord& w = Entry(3);
        w.exp1 = QStringLiteral("<b>Bold</b> word3 & word3");
        w.mean = QStringLiteral("a thing");
        w.meanNative = QStringLiteral("una cosa");
        w.exp1Native = QStringLiteral("uno");
        w.exp2Native = QStringLiteral("dos");
        w.article = QStringLiteral("the");
        Scene s;
        s.lesson.StartLesson();
        NewWordModeController* card = s.lesson.QuestionMode()->Card();
        QVERIFY(card->TranslateBtnShown());
        QCOMPARE(card->ArticleText(), QStringLiteral("the word3"));
        QCOMPARE(card->TranscriptionFlag(), QStringLiteral("Images/u_flag_en"));
        QCOMPARE(card->Sentence1Alien(),
                 QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; <b><i>word3</i></b> &amp; <b><i>word3</i></b>"));
        QCOMPARE(card->Interpretation(), QStringLiteral("a thing"));
        card->TranslateCard();
        QVERIFY(card->IsTranslated());
        QCOMPARE(card->Interpretation(), QStringLiteral("una cosa"));
        card->TranslateCard();
        QCOMPARE(card->Interpretation(), QStringLiteral("a thing"));
        QCOMPARE(sound.Count("tap"), 0);

        const struct { VocabularyText VocabularyWord::*field; QString value; } blanks[] = {
            {&VocabularyWord::meanNative, QString()},
            {&VocabularyWord::exp1Native, QStringLiteral("  ")},
            {&VocabularyWord::exp2Native, QString()},
        };
        for (const auto& b : blanks) {
            VocabularyWord& entry = Entry(3);
            const VocabularyText kept = entry.*b.field;
            entry.*b.field = b.value;
            QVERIFY(!card->TranslateBtnShown());
            entry.*b.field = kept;
        }
        Entry(3).article = QStringLiteral(" ");
        QCOMPARE(card->ArticleText(), QString());
    }

    // The card's popups open with the tap sound and close through their fade; the other-report
    // popup takes the place of the report-kind popup with an empty text.
    void cardPopupsOpenAndClose()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Scene s;
        s.lesson.StartLesson();
        NewWordModeController* card = s.lesson.QuestionMode()->Card();
        const struct { void (NewWordModeController::*show)(); CardPopupController* (NewWordModeController::*popup)() const; } popups[] = {
            {&NewWordModeController::ShowPopupMute, &NewWordModeController::PopupSoundMuted},
            {&NewWordModeController::ShowPopupDontAgree, &NewWordModeController::PopupDontAgree},
            {&NewWordModeController::ShowPopupRemoveWord, &NewWordModeController::PopupRemoveWord},
            {&NewWordModeController::ShowPopupResetWord, &NewWordModeController::PopupResetWord},
            {&NewWordModeController::ShowPopupReportContent, &NewWordModeController::PopupReportContent},
        };
        for (const auto& p : popups) {
            CardPopupController* popup = (card->*p.popup)();
            QSignalSpy fadeIn(popup, &PopupController::fadeIn);
            QSignalSpy fadeOut(popup, &PopupController::fadeOut);
            QVERIFY(!popup->IsShown());
            (card->*p.show)();
            QVERIFY(popup->IsShown());
            QCOMPARE(fadeIn.count(), 1);
            card->ClosePopup(popup);
            QCOMPARE(fadeOut.count(), 1);
            popup->FadeOutFinished();
            QVERIFY(!popup->IsShown());
        }
        QCOMPARE(sound.Count("tap"), 10);

        card->ShowPopupReportContent();
        card->SetReportOtherText(QStringLiteral("left over"));
        card->ShowPopupOtherReport(card->PopupReportContent());
        card->PopupReportContent()->FadeOutFinished();
        QVERIFY(!card->PopupReportContent()->IsShown());
        QVERIFY(card->PopupOtherReport()->IsShown());
        QCOMPARE(card->ReportOtherText(), QString());
    }

    // Removing the word on the new-word card credits its answers and the pressed remember button
    // moves on; resetting acts on the shown word, not the preloaded one, and keeps the card open.
    void cardRemovesAndResetsItsWord()
    {
        GiveLearner({3, 4}, 0, JobNames::LearnUserDictionary, {3, 4});
        Scene s;
        s.lesson.StartLesson();
        QuestionModeController* q = s.lesson.QuestionMode();
        QCOMPARE(q->Mode(), 0);
        q->AnimationInFinished();
        const int shown = q->question().lessonWord->i;
        NewWordModeController* card = q->Card();

        q->question().lessonWord->r = 5;
        card->ShowPopupResetWord();
        card->ResetWordStats();
        QCOMPARE(q->question().lessonWord->r, 0);
        QCOMPARE(s.lesson.QuestionMode(), q);
        QCOMPARE(card->PopupResetWord()->IsShown(), true); // until its fade ends

        card->ShowPopupRemoveWord();
        card->RemoveWord();
        QVERIFY(s.lesson.QuestionMode() != q);
        // Three answers credited for the removed word, one more for the remember button.
        QCOMPARE(s.lesson.session().correctAnswers, 4);
        for (const Dictionary& d : Player::profile.userDictionaries.list)
            QVERIFY(std::find(d.wordIds.begin(), d.wordIds.end(), shown) == d.wordIds.end());
        QVERIFY(s.lesson.QuestionMode()->question().lessonWord->i != shown);
    }

    // With the sound muted the card says so, and its play buttons lead to the muted popup.
    void cardKnowsTheSoundIsMuted()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Scene s;
        s.lesson.StartLesson();
        NewWordModeController* card = s.lesson.QuestionMode()->Card();
        QVERIFY(!card->SoundMuted());
        sound.muted = true;
        QVERIFY(card->SoundMuted());
    }

    // ---- reports and the upload ----

    // A report names the card's word, the learner and the language, every value URL-encoded; a
    // sent one shows the report notice, a failed one the offline notice, whose dismissal sends
    // the same report again, once however often it is tapped.
    void contentReportsAndTheirNotices()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Player::profile.id = 42;
        OfflineNoticeController offline;
        ReportNoticeController sent;
        Scene s;
        s.lesson.offlineNotice = &offline;
        s.lesson.reportNotice = &sent;
        s.lesson.StartLesson();
        NewWordModeController* card = s.lesson.QuestionMode()->Card();

        const QString base = QStringLiteral("https://words.test/edu/words.php?report=");
        const struct { void (NewWordModeController::*send)(); QString url; } kinds[] = {
            {&NewWordModeController::ReportTranslation, base + "translation&playerId=42&wordId=3&language=en"},
            {&NewWordModeController::ReportImage, base + "image&playerId=42&wordId=3&language=en"},
            {&NewWordModeController::ReportAudio, base + "audio&playerId=42&wordId=3&language=en"},
        };
        for (const auto& k : kinds) {
            http.ClearRequests();
            http.ScriptOk(QUrl(k.url), QByteArray());
            (card->*k.send)();
            QTRY_COMPARE(card->RunningReports(), 0);
            QCOMPARE(http.Requests().size(), 1);
            QCOMPARE(http.Requests()[0].method, QStringLiteral("GET"));
            QCOMPARE(http.Requests()[0].url.toString(QUrl::FullyEncoded), k.url);
            QCOMPARE(http.Requests()[0].timeout, std::optional<std::chrono::milliseconds>(10000));
            QVERIFY(sent.IsShown());
            card->CloseReportNotice();
            sent.SlideFinished();
            QVERIFY(!sent.IsShown());
        }

        // The free text, failed first: the retry sends the text the field holds then.
        http.ClearRequests();
        card->SetReportOtherText(QStringLiteral("a & b = c+d 50% é"));
        card->ReportOther();
        QTRY_COMPARE(card->RunningReports(), 0);
        QCOMPARE(http.Requests().size(), 1);
        QCOMPARE(http.Requests()[0].url.toString(QUrl::FullyEncoded),
                 base + "other&playerId=42&wordId=3&other=a%20%26%20b%20%3D%20c%2Bd%2050%25%20%C3%A9&language=en");
        QVERIFY(offline.IsShown());
        QVERIFY(!sent.IsShown());
        card->SetReportOtherText(QString());
        const QString retried = base + "other&playerId=42&wordId=3&other=&language=en";
        http.ScriptOk(QUrl(retried), QByteArray());
        offline.RetryInternetConnection();
        offline.RetryInternetConnection();
        offline.SlideFinished();
        QTRY_COMPARE(card->RunningReports(), 0);
        QCOMPARE(http.Requests().size(), 2);
        QCOMPARE(http.Requests()[1].url.toString(QUrl::FullyEncoded), retried);
        QVERIFY(sent.IsShown());
    }

    // A finished lesson sends the whole profile, as saved, once; the answer is not looked at.
    void finishedLessonUploadsTheProfile()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Player::profile.name = QStringLiteral("Zoë & Co = 50%+");
        Words::questionModeRandomer() = {4};
        Scene s;
        s.lesson.StartLesson();
        for (int asked = 0; !s.over.IsShown(); ++asked) {
            QVERIFY2(asked < 10, "the lesson does not end");
            QuestionModeController* q = s.lesson.QuestionMode();
            q->AnimationInFinished();
            if (q->Mode() != 0)
                Answer(s, Reply::Right);
            QVERIFY(http.Requests().isEmpty());
            q->Card()->NextQuestion();
        }
        QTRY_COMPARE(s.lesson.RunningUploads(), 0);
        QCOMPARE(http.Requests().size(), 1);
        const FakeHttpClient::Request& upload = http.Requests()[0];
        QCOMPARE(upload.method, QStringLiteral("POST"));
        QCOMPARE(upload.url, QUrl(QStringLiteral("https://words.test/edu/words.php")));
        QVERIFY(upload.body.startsWith("op=saveProfile&language=en&data=%7B"));
        QVERIFY(upload.body.contains("Zo%C3%AB%20%26%20Co%20%3D%2050%25%2B"));
        QCOMPARE(QUrl::fromPercentEncoding(upload.body.mid(upload.body.indexOf("&data=") + 6)),
                 store.GetString(QStringLiteral("profile"), QString()));
    }
};

QTEST_MAIN(LessonControllersTest)
#include "LessonControllersTest.moc"
