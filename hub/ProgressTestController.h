#pragma once

#include "ProgressTest.h"
#include "ScreenController.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <optional>

class PremiumTestController;
class PremiumTestQuestionController;

// One picture tile of a progress-test question: the word's picture and its translation, and
// its look once answered ("", "right" or "wrong").
class PremiumTestAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("tiles belong to their question")
    Q_PROPERTY(QUrl picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(QString nativeWord MEMBER nativeWord NOTIFY changed)
    Q_PROPERTY(QString look READ Look NOTIFY changed)

public:
    PremiumTestAnswer(PremiumTestQuestionController* question, int slot);

    QUrl picture;
    QString nativeWord;
    int wordId = -1;

    // The tile's tap.
    Q_INVOKABLE void Choose();
    // Marks the tile right or wrong.
    void ShowAnswer(bool correct);
    QString Look() const { return m_look; }

signals:
    void changed();

private:
    PremiumTestQuestionController* m_question;
    int m_slot;
    QString m_look;
};

// One question screen of the progress test (ProgressTestQuestion.qml): the example with the
// tested word in bold, four pictures, the 60-second timer, the Next and leave buttons. The first
// tap counts; Next (its button or the time-out) moves on once (TestQuestionScreen).
//
// PlayQuestionMode() emits slideIn(): `wrap` jumps to x = its width and slides to 0 over 0.5 s
// (InOutCubic), then AnimationInFinished(). Moving on emits slideOut(): `wrap` slides to -1600
// over 0.5 s (InOutCubic), then AnimationOutFinished() destroys the screen.
class PremiumTestQuestionController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("questions are made by the test")
    Q_PROPERTY(QString sentence READ Sentence CONSTANT)
    Q_PROPERTY(int questionId READ QuestionId CONSTANT)         // "question_id", from 1
    Q_PROPERTY(int totalQuestions READ TotalQuestions CONSTANT) // "total_questions"
    Q_PROPERTY(QVariantList answerList READ AnswerObjects CONSTANT)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY timerChanged)
    Q_PROPERTY(bool nextQuestionBtnClickable READ NextClickable NOTIFY answeredChanged)

public:
    PremiumTestQuestionController(PremiumTestController* test, const TestQuestion& question,
                                  const QuestionTiles& tiles, QObject* parent = nullptr);

    const TestQuestion testQuestion;
    std::vector<LessonWord> randomWrongWords;

    // The slide-in.
    void PlayQuestionMode();
    Q_INVOKABLE void AnimationInFinished();
    Q_INVOKABLE void AnimationOutFinished();
    // The Next button: tap sound, then on to the next question once answered.
    Q_INVOKABLE void NextClicked();
    // The per-frame step while the screen is shown; dt in seconds.
    Q_INVOKABLE void Tick(double dt);
    // The leave button: back to the history, nothing scored.
    Q_INVOKABLE void RejectTest();
    // A tile's tap.
    void Choose(int slot);

    bool WasPlayed() const { return m_played; }
    bool HasLeft() const { return m_left; }
    int CorrectSlot() const { return m_correctSlot; }
    QString Sentence() const { return m_sentence; }
    int QuestionId() const { return testQuestion.Id + 1; }
    int TotalQuestions() const;
    int SecondsLeft() const { return m_screen.secondsLeft(); }
    bool NextClickable() const { return m_screen.nextButtonClickable(); }
    QVariantList AnswerObjects() const { return Ui::Objects(m_answers); }
    PremiumTestAnswer* Answer(int slot) const { return m_answers.value(slot); }

signals:
    void timerChanged();
    void answeredChanged();
    void slideIn();
    void slideOut();
    void removed();

private:
    // Next fired (button or time-out): slide out, then the next question or the result.
    void ShowNextQuestion();

    QPointer<PremiumTestController> m_test;
    TestQuestionScreen m_screen;
    QList<QPointer<PremiumTestAnswer>> m_answers;
    int m_correctSlot = 0;
    QString m_sentence;
    bool m_played = false;
    bool m_left = false;
};

// The 3-2-1 countdown before the first question. StartCountdown() emits startAnimation() when the
// exercise countdown is on (the screen drops the digits, 5.1 s, then calls CountdownFinished()),
// else finishes at once. CountdownFinished() emits slideOut(): the countdown slides to x -1600
// over 0.5 s (InOutCubic) and hides.
class PremiumCountdownController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the progress test")

public:
    explicit PremiumCountdownController(PremiumTestController* test);

    void StartCountdown();
    Q_INVOKABLE void CountdownFinished();

signals:
    void startAnimation();
    void slideOut();

private:
    PremiumTestController* m_test;
};

// The result of a progress test: the score, the best, and the award of the score's band.
// Each showing emits slideIn(): `wrap` jumps to x = its width and slides to 0 over 0.5 s.
class PremiumTestResultController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the progress test")
    Q_PROPERTY(QString trophyPoints READ TrophyPoints NOTIFY drawn)
    Q_PROPERTY(QString points READ Points NOTIFY drawn) // the best, the "points" of its sentence
    Q_PROPERTY(int award READ Award NOTIFY drawn)       // 1 to 5: the award in colour; 0 none yet

public:
    explicit PremiumTestResultController(PremiumTestController* test);

    void OnShow() override;
    // The history button and the close button.
    Q_INVOKABLE void SeeTestHistory();
    Q_INVOKABLE void CloseTest();

    QString TrophyPoints() const { return m_trophyPoints; }
    QString Points() const { return m_points; }
    int Award() const { return m_award; }

signals:
    void drawn();
    void slideIn();

private:
    PremiumTestController* m_test;
    QString m_trophyPoints, m_points;
    int m_award = 0;
};

// The progress test screen (ProgressTestScreen.qml): started from the history's start button,
// it builds the sheet, runs the countdown and the questions (one shown, the next preloaded) and
// shows the result. A sheet that cannot be built shows `message` (a text key) instead.
class PremiumTestController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* premiumTestHistory MEMBER premiumTestHistory NOTIFY premiumTestHistoryChanged)
    Q_PROPERTY(ScreenController* questionsWrap READ QuestionsWrap CONSTANT)
    Q_PROPERTY(PremiumCountdownController* countdown READ Countdown CONSTANT)
    Q_PROPERTY(PremiumTestResultController* premiumTestResult READ Result CONSTANT)
    // "" while a test runs; else the key of the text that says why no test can be built.
    Q_PROPERTY(QString message READ Message NOTIFY messageChanged)

public:
    explicit PremiumTestController(QObject* parent = nullptr);

    QPointer<ScreenController> premiumTestHistory;
    ProgressTestRun run;
    QPointer<PremiumTestQuestionController> questionMode; // the one preloaded last
    // The draw of the correct slot and the wrong pictures (uniform over Words::rng by default).
    TestDraw draw;

    Q_INVOKABLE void StartPremiumTest();
    void CleanTest();
    void PreloadNewQuestion();
    void StartCountdown();
    void PlayNewQuestion();
    // A question moved on: the next one, or the result after the last.
    void QuestionLeft(PremiumTestQuestionController* question);
    Q_INVOKABLE void RejectPremiumTest();
    void ShowPremiumTestResult();
    // The message's button: back to the history.
    Q_INVOKABLE void CloseMessage();
    // Hides the test, its questions and its result (the result's buttons).
    void HideTest();

    int SheetSize() const { return static_cast<int>(run.testData.list.size()); }
    QList<PremiumTestQuestionController*> Questions() const;
    ScreenController* QuestionsWrap() const { return m_questionsWrap; }
    PremiumCountdownController* Countdown() const { return m_countdown; }
    PremiumTestResultController* Result() const { return m_result; }
    QString Message() const { return m_message; }

signals:
    void premiumTestHistoryChanged();
    void messageChanged();
    // The screen makes the question's item in the question area.
    void questionPreloaded(PremiumTestQuestionController* question);

private:
    void ShowMessage(TestSheetStatus status);
    void DestroyQuestions();
    void ShowHistory();

    ScreenController* m_questionsWrap;
    PremiumCountdownController* m_countdown;
    PremiumTestResultController* m_result;
    QString m_message;
};
