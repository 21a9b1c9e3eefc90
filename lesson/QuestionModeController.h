#pragma once

#include "ScreenController.h"

#include <QUrl>
#include <memory>

class LessonController;
class LessonQuestion;
class NewWordModeController;
struct AnswerResult;
struct HintResult;
Q_MOC_INCLUDE("NewWordModeController.h")

// One question of the lesson on screen (QuestionMode1.qml to QuestionMode5.qml, NewWordMode.qml):
// what it shows, its answers and their looks, and its answer card. Every judgement is the
// lesson's (LessonQuestion); the screen calls in and animates.
//
// After an answer `answered(type)`: the screen waits 0.6 s (none after a skip) and calls
// ShowAnswer(), which opens the card. The slide-in's end calls AnimationInFinished().
class QuestionModeController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
    Q_PROPERTY(int mode READ Mode CONSTANT)
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString questionWordAlien READ QuestionWordAlien NOTIFY questionChanged)
    Q_PROPERTY(QString questionWordNative READ QuestionWordNative CONSTANT)
    Q_PROPERTY(QUrl questionWordPic READ QuestionWordPic CONSTANT)
    // The answer buttons in order: {label, word, caption, picture, look ("", "right", "wrong"), removed}.
    Q_PROPERTY(QVariantList answerList READ AnswerList NOTIFY questionChanged)
    Q_PROPERTY(bool isAnswerBtnEnabled READ IsAnswerBtnEnabled NOTIFY questionChanged)
    Q_PROPERTY(bool hintBtn READ HintBtnShown NOTIFY questionChanged)
    Q_PROPERTY(QString answer READ Answer NOTIFY questionChanged)
    Q_PROPERTY(NewWordModeController* card READ Card CONSTANT)

public:
    QuestionModeController(LessonController* lesson, std::shared_ptr<LessonQuestion> question,
                           QObject* parent = nullptr);
    ~QuestionModeController() override;

    // The controller for a question of the lesson, by its mode.
    static QuestionModeController* Create(LessonController* lesson, std::shared_ptr<LessonQuestion> question,
                                          QObject* parent);

    int Mode() const;
    QString Title() const;
    QString QuestionWordAlien() const;
    QString QuestionWordNative() const;
    QUrl QuestionWordPic() const;
    QVariantList AnswerList() const;
    bool IsAnswerBtnEnabled() const;
    bool HintBtnShown() const;
    QString Answer() const;
    NewWordModeController* Card() const { return m_card; }
    LessonQuestion& question() const { return *m_question; }

    // Modes 1, 2 and 5: the answer button at slot.
    Q_INVOKABLE void ChooseAnswer(int slot);
    // Modes 3 and 4: yes and no.
    Q_INVOKABLE void SetAsCorrectAnswer();
    Q_INVOKABLE void SetAsWrongAnswer();
    // The bar's skip button.
    Q_INVOKABLE void SkipQuestion();
    // The hint button: the free hint where the mode has one, else the paid one.
    Q_INVOKABLE void TapHintBtn();
    // The pause after the answer ended: the card opens.
    Q_INVOKABLE void ShowAnswer();
    // The slide-in ended: the word is played (modes 2, 3, 5) and the next question is built,
    // its screen hidden.
    Q_INVOKABLE void AnimationInFinished();
    // The speaker button: the word, at normal speed or slowly; `asker` is the button whose waves
    // pulse.
    Q_INVOKABLE void PlayWord(bool slowly, const QString& asker);

signals:
    void questionChanged();
    void answered(const QString& type);

protected:
    void UseFreeHint();
    void UsePaidHint();

private:
    void TakeResult(const AnswerResult& result);
    void TakeHint(const HintResult& result);

    LessonController* m_lesson;
    std::shared_ptr<LessonQuestion> m_question;
    NewWordModeController* m_card;
    int m_pressed = -1;
    int m_right = -1;
    bool m_cardOpened = false;
};

// Translation and picture: pick the word.
class QuestionMode1Controller : public QuestionModeController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using QuestionModeController::QuestionModeController;
    Q_INVOKABLE void UseHit() { UsePaidHint(); }
};

// The word, played: pick the translation.
class QuestionMode2Controller : public QuestionModeController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using QuestionModeController::QuestionModeController;
    Q_INVOKABLE void UseHint() { UseFreeHint(); }
    Q_INVOKABLE void UseHit2() { UsePaidHint(); }
};

// The hint pair of modes 3 and 5: UseHit the free one, UseHint2 the paid one.
class WordHintQuestionController : public QuestionModeController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using QuestionModeController::QuestionModeController;
    Q_INVOKABLE void UseHit() { UseFreeHint(); }
    Q_INVOKABLE void UseHint2() { UsePaidHint(); }
};

// The word, played: yes or no.
class QuestionMode3Controller : public WordHintQuestionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using WordHintQuestionController::WordHintQuestionController;
};

// Translation and picture: yes or no.
class QuestionMode4Controller : public QuestionModeController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using QuestionModeController::QuestionModeController;
};

// The word, played: pick the picture.
class QuestionMode5Controller : public WordHintQuestionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using WordHintQuestionController::WordHintQuestionController;
};

// The writing modes: the translation and the picture of the word to write. The writing is not
// built: whoever adds it compares in CheckWriting and calls SetAsCorrectAnswer or
// SetAsWrongAnswer; until then the learner skips.
class WritingQuestionController : public QuestionModeController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using QuestionModeController::QuestionModeController;
    // The hint button only closes.
    Q_INVOKABLE void UseHit() { UseFreeHint(); }
    Q_INVOKABLE void CheckWriting() {}
};

// Fill in the word.
class QuestionMode6Controller : public WritingQuestionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using WritingQuestionController::WritingQuestionController;
};

// Build the word.
class QuestionMode7Controller : public WritingQuestionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
public:
    using WritingQuestionController::WritingQuestionController;
};
