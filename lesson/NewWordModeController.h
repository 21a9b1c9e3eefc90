#pragma once

#include "PopupController.h"
#include "ScreenController.h"
#include "platform/TaskScope.h"

#include <QUrl>
#include <memory>

class LessonController;
class LessonQuestion;

// One of the word card's popups (remove, reset, sound muted, don't agree, report kind, other
// report); closed popups are hidden at opacity 0.
class CardPopupController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the word card")
public:
    using PopupController::PopupController;
};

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
    // The definition, or its translation while the card is translated.
    Q_PROPERTY(QString interpretation READ Interpretation NOTIFY translatedChanged)
    // "article word" when the word has an article, else "".
    Q_PROPERTY(QString articleText READ ArticleText CONSTANT)
    // Picture name of the learning language's flag.
    Q_PROPERTY(QString transcriptionFlagGB READ TranscriptionFlag CONSTANT)
    // The translation toggle is offered when the definition and both sentences have translations.
    Q_PROPERTY(bool translateBtn READ TranslateBtnShown CONSTANT)
    Q_PROPERTY(bool isTranslated READ IsTranslated NOTIFY translatedChanged)
    // The sound player is muted: the mute icons instead of the play buttons.
    Q_PROPERTY(bool soundMuted READ SoundMuted NOTIFY cardChanged)
    Q_PROPERTY(CardPopupController* popupRemoveWord READ PopupRemoveWord CONSTANT)
    Q_PROPERTY(CardPopupController* popupResetWord READ PopupResetWord CONSTANT)
    Q_PROPERTY(CardPopupController* popupSoundMuted READ PopupSoundMuted CONSTANT)
    Q_PROPERTY(CardPopupController* popupDontAgree READ PopupDontAgree CONSTANT)
    Q_PROPERTY(CardPopupController* popupReportContent READ PopupReportContent CONSTANT)
    Q_PROPERTY(CardPopupController* popupOtherReport READ PopupOtherReport CONSTANT)
    // The free text of an "other" report.
    Q_PROPERTY(QString reportOtherText READ ReportOtherText WRITE SetReportOtherText NOTIFY reportOtherTextChanged)
    Q_PROPERTY(QUrl wordPic READ WordPic CONSTANT)
    // The learning-language sentences as styled text: the sentence escaped, the word in bold italics.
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
    // Picture of the button: the correct or wrong look of an opened answer card, else as placed.
    Q_PROPERTY(QString nextQuestionBtnImage READ NextQuestionBtnImage NOTIFY cardChanged)

public:
    NewWordModeController(LessonController* lesson, std::shared_ptr<LessonQuestion> question,
                          QObject* parent = nullptr);

    bool IsNewWord() const;
    QString WordAlien() const;
    QString WordNative() const;
    QString Transcription() const;
    QString Level() const;
    QString Interpretation() const;
    QString ArticleText() const;
    QString TranscriptionFlag() const;
    bool TranslateBtnShown() const;
    bool IsTranslated() const { return m_translated; }
    bool SoundMuted() const;
    CardPopupController* PopupRemoveWord() const { return m_popups[0]; }
    CardPopupController* PopupResetWord() const { return m_popups[1]; }
    CardPopupController* PopupSoundMuted() const { return m_popups[2]; }
    CardPopupController* PopupDontAgree() const { return m_popups[3]; }
    CardPopupController* PopupReportContent() const { return m_popups[4]; }
    CardPopupController* PopupOtherReport() const { return m_popups[5]; }
    QString ReportOtherText() const { return m_reportOtherText; }
    void SetReportOtherText(const QString& text);
    // The learning-language sentence with every occurrence of the word marked, as styled text.
    static QString MarkWord(const QString& sentence, const QString& word);
    QUrl WordPic() const;
    QString Sentence1Alien() const;
    QString Sentence1Native() const;
    QString Sentence2Alien() const;
    QString Sentence2Native() const;
    QString Result() const { return m_result; }
    QString Cheerup() const { return m_cheerup; }
    bool IsNextBtnEnabled() const;
    QString NextQuestionBtnTxt() const;
    QString NextQuestionBtnImage() const;

    // The answer card opens with the question's answer; lessonFinished shows the finish text.
    void Open(const QString& result, const QString& cheerupKey, bool lessonFinished);
    void Refresh() { emit cardChanged(); }

    // The next button of the answer card, the remember button of the new-word screen.
    Q_INVOKABLE void NextQuestion();
    // The speaker buttons: the word (0), the first (1) or second (2) sentence; `asker` is the
    // button whose waves pulse.
    Q_INVOKABLE void PlayAudio(int which, bool slowly, const QString& asker);

    // Sentences and definition in the learner's language, and back.
    Q_INVOKABLE void TranslateCard();
    Q_INVOKABLE void ShowPopupMute();
    Q_INVOKABLE void ShowPopupDontAgree();
    Q_INVOKABLE void ShowPopupRemoveWord();
    Q_INVOKABLE void ShowPopupResetWord();
    Q_INVOKABLE void ShowPopupReportContent();
    // Swaps the report-kind popup for the free-text one, emptied.
    Q_INVOKABLE void ShowPopupOtherReport(CardPopupController* popup);
    Q_INVOKABLE void ClosePopup(CardPopupController* popup);
    // The confirmations: the word leaves the learner's study (and the card moves on), or its
    // progress starts again (the card stays).
    Q_INVOKABLE void RemoveWord();
    Q_INVOKABLE void ResetWordStats();

    // Content reports on the card's word, to the word server: a sent one shows the report
    // notice, a failed one the offline notice, whose dismissal sends it again.
    Q_INVOKABLE void ReportTranslation();
    Q_INVOKABLE void ReportImage();
    Q_INVOKABLE void ReportAudio();
    Q_INVOKABLE void ReportOther();
    Q_INVOKABLE void CloseReportNotice();
    // Reports still waiting for their answer.
    int RunningReports() const { return m_tasks.Running(); }

signals:
    void cardChanged();
    void translatedChanged();
    void reportOtherTextChanged();

private:
    LessonController* m_lesson;
    std::shared_ptr<LessonQuestion> m_question;
    void Report(const QString& kind);
    QCoro::Task<> ReportIE(QString kind);
    void ShowPopup(CardPopupController* popup);

    QString m_result;
    QString m_cheerup;
    bool m_finished = false;
    bool m_translated = false;
    CardPopupController* m_popups[6];
    QString m_reportOtherText;
    TaskScope m_tasks; // last: stops the reports while the card still exists
};
