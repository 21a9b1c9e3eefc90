#pragma once

#include "Records.h"
#include "ScreenController.h"
#include "Vocabulary.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <vector>

class TestController;
class BtnTestAnswer;

// One placement question screen: the sentence with the tested word in bold, four translations,
// the 60-second timer, the Next and leave buttons.
class TestQuestionController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* wrap MEMBER wrap)
    Q_PROPERTY(QQmlListProperty<BtnTestAnswer> answerList READ AnswerListProperty)
    Q_PROPERTY(QQuickItem* nextQuestionBtn MEMBER nextQuestionBtn)
    Q_PROPERTY(QQuickItem* rejectTestBtn MEMBER rejectTestBtn)
    Q_PROPERTY(QQuickItem* sentence MEMBER sentence)
    Q_PROPERTY(QQuickItem* totalQuestions MEMBER totalQuestions)
    Q_PROPERTY(QQuickItem* timerTxt MEMBER timerTxt)
    Q_PROPERTY(QQuickItem* closeIcon MEMBER closeIcon)
    Q_PROPERTY(QQuickItem* questionBg MEMBER questionBg)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY timerChanged)

public:
    explicit TestQuestionController(QObject* parent = nullptr);

    QPointer<TestController> testController;
    TestQuestion testQuestion;
    std::vector<VocabularyWord> randomWrongWords;
    QQuickItem* wrap = nullptr;
    QList<BtnTestAnswer*> answerList;
    QQuickItem* nextQuestionBtn = nullptr;
    QQuickItem* rejectTestBtn = nullptr;
    QQuickItem* sentence = nullptr;
    QQuickItem* totalQuestions = nullptr;
    QQuickItem* timerTxt = nullptr;
    QQuickItem* closeIcon = nullptr;
    QQuickItem* questionBg = nullptr;

    double timer = 0;
    int secondPassed = 0;
    int allowedTime = 60;
    bool isQuestionRemovedByTimer = false;

    Q_INVOKABLE void PreloadQuestionMode();
    Q_INVOKABLE void PlayNewQuestion();
    Q_INVOKABLE void AnimationInFinished();
    Q_INVOKABLE void NextQuestion();
    Q_INVOKABLE void RemoveOldQuestion();
    Q_INVOKABLE void RejectTest();
    // The Next button: tap sound, then NextQuestion.
    Q_INVOKABLE void NextClicked();
    void PrepareRandomWrongWords();
    // The per-frame step while the screen is active; dt in seconds.
    Q_INVOKABLE void Tick(double dt);
    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();

    bool IsActive() const { return m_active; }
    bool WasPlayed() const { return m_played; }
    int SecondsLeft() const { return allowedTime - std::min(secondPassed, allowedTime); }
    int CorrectSlot() const { return m_correctSlot; }
    QString SentenceText() const { return m_sentence; }
    QString CounterText() const { return m_counter; }

    // Sentence with every occurrence of the word in bold.
    static QString Emphasize(const QString& sentence, const QString& word);

signals:
    void timerChanged();
    void removed();

private:
    static void AppendAnswer(QQmlListProperty<BtnTestAnswer>* list, BtnTestAnswer* button);
    static qsizetype AnswerCount(QQmlListProperty<BtnTestAnswer>* list);
    static BtnTestAnswer* AnswerAt(QQmlListProperty<BtnTestAnswer>* list, qsizetype index);
    QQmlListProperty<BtnTestAnswer> AnswerListProperty();
    void Fill();

    bool m_active = false;
    bool m_left = false;
    bool m_played = false;
    int m_correctSlot = 0;
    QString m_sentence;
    QString m_counter;
};
