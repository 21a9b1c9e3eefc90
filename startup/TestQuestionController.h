#pragma once

#include "Records.h"
#include "ScreenController.h"
#include "Vocabulary.h"

#include <QList>
#include <QPointer>
#include <vector>

class TestController;
class BtnTestAnswer;

// One placement question screen ("prefabs/TestQuestion", TestQuestionScreen.qml): the sentence
// with the tested word in bold, four translations (`answerList`), the 60-second timer, the Next
// and leave buttons.
//
// PlayNewQuestion() emits slideIn(): `wrap` jumps to x = its width and slides to 0 over 0.5 s
// (InOutCubic), then the screen calls AnimationInFinished(). RemoveOldQuestion() emits
// slideOut(): `wrap` slides to -1600 over 0.5 s (InOutCubic), then AnimationOutFinished()
// destroys the question. The first answer shows the Next button and emits nextFadeIn(): its
// opacity goes to 1 over 1 s (InQuint).
class TestQuestionController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("questions are made by the test")
    Q_PROPERTY(QVariantList answerList READ AnswerObjects CONSTANT)
    Q_PROPERTY(QString sentence READ SentenceText NOTIFY filled)
    Q_PROPERTY(QString totalQuestions READ CounterText NOTIFY filled)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY timerChanged)
    Q_PROPERTY(bool nextShown READ IsNextShown NOTIFY nextShownChanged)

public:
    explicit TestQuestionController(QObject* parent = nullptr);

    QPointer<TestController> testController;
    TestQuestion testQuestion;
    std::vector<VocabularyWord> randomWrongWords;
    QList<BtnTestAnswer*> answerList;

    double timer = 0;
    int secondPassed = 0;
    int allowedTime = 60;
    bool isQuestionRemovedByTimer = false;

    Q_INVOKABLE void PreloadQuestionMode();
    Q_INVOKABLE void PlayNewQuestion();
    Q_INVOKABLE void AnimationInFinished();
    Q_INVOKABLE void AnimationOutFinished();
    Q_INVOKABLE void NextQuestion();
    Q_INVOKABLE void RemoveOldQuestion();
    Q_INVOKABLE void RejectTest();
    // The Next button: tap sound, then NextQuestion.
    Q_INVOKABLE void NextClicked();
    void PrepareRandomWrongWords();
    // The per-frame step while the screen is active; dt in seconds.
    Q_INVOKABLE void Tick(double dt);
    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    // Shows the Next button (after an answer).
    void ShowNextButton();

    bool IsActive() const { return m_active; }
    bool WasPlayed() const { return m_played; }
    bool IsNextShown() const { return m_nextShown; }
    int SecondsLeft() const { return allowedTime - std::min(secondPassed, allowedTime); }
    int CorrectSlot() const { return m_correctSlot; }
    QString SentenceText() const { return m_sentence; }
    QString CounterText() const { return m_counter; }
    QVariantList AnswerObjects() const;

    // Sentence with every occurrence of the word in bold.
    static QString Emphasize(const QString& sentence, const QString& word);

signals:
    void filled();
    void timerChanged();
    void nextShownChanged();
    void slideIn();
    void slideOut();
    void nextFadeIn();
    void removed();

private:
    void Fill();

    bool m_active = false;
    bool m_left = false;
    bool m_played = false;
    bool m_nextShown = false;
    int m_correctSlot = 0;
    QString m_sentence;
    QString m_counter;
};
