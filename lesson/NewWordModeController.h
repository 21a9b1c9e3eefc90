#pragma once

#include "ScreenController.h"

#include <QUrl>
#include <memory>

class LessonController;
class LessonQuestion;

// The word card (WordCard.qml): the whole word with its picture and sentences, as the new-word
// screen (its button is the remember button) or as a question's answer card (the result, a
// cheer-up line and the next button).
class NewWordModeController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lesson")
    Q_PROPERTY(bool isNewWord READ IsNewWord CONSTANT)
    Q_PROPERTY(QString wordAlien READ WordAlien CONSTANT)
    Q_PROPERTY(QString wordNative READ WordNative CONSTANT)
    Q_PROPERTY(QString transcriptionGB READ Transcription CONSTANT)
    Q_PROPERTY(QString level READ Level CONSTANT)
    Q_PROPERTY(QString interpretation READ Interpretation CONSTANT)
    Q_PROPERTY(QUrl wordPic READ WordPic CONSTANT)
    Q_PROPERTY(QString sentence1Alien READ Sentence1Alien CONSTANT)
    Q_PROPERTY(QString sentence1Native READ Sentence1Native CONSTANT)
    Q_PROPERTY(QString sentence2Alien READ Sentence2Alien CONSTANT)
    Q_PROPERTY(QString sentence2Native READ Sentence2Native CONSTANT)
    // "" on the new-word screen, else "correct", "wrong" or "skip".
    Q_PROPERTY(QString result READ Result NOTIFY cardChanged)
    // Text key of the cheer-up line.
    Q_PROPERTY(QString cheerup READ Cheerup NOTIFY cardChanged)
    Q_PROPERTY(bool isNextBtnEnabled READ IsNextBtnEnabled NOTIFY cardChanged)
    // Text key of the button: remember on the new-word screen, next or finish on the answer card.
    Q_PROPERTY(QString nextQuestionBtnTxt READ NextQuestionBtnTxt NOTIFY cardChanged)

public:
    NewWordModeController(LessonController* lesson, std::shared_ptr<LessonQuestion> question,
                          QObject* parent = nullptr);

    bool IsNewWord() const;
    QString WordAlien() const;
    QString WordNative() const;
    QString Transcription() const;
    QString Level() const;
    QString Interpretation() const;
    QUrl WordPic() const;
    QString Sentence1Alien() const;
    QString Sentence1Native() const;
    QString Sentence2Alien() const;
    QString Sentence2Native() const;
    QString Result() const { return m_result; }
    QString Cheerup() const { return m_cheerup; }
    bool IsNextBtnEnabled() const;
    QString NextQuestionBtnTxt() const;

    // The answer card opens with the question's answer; lessonFinished shows the finish text.
    void Open(const QString& result, const QString& cheerupKey, bool lessonFinished);
    void Refresh() { emit cardChanged(); }

    // The next button of the answer card, the remember button of the new-word screen.
    Q_INVOKABLE void NextQuestion();
    // The speaker buttons: the word (0), the first (1) or second (2) sentence.
    Q_INVOKABLE void PlayAudio(int which, bool slowly);

signals:
    void cardChanged();

private:
    LessonController* m_lesson;
    std::shared_ptr<LessonQuestion> m_question;
    QString m_result;
    QString m_cheerup;
    bool m_finished = false;
};
