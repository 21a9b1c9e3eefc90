/*
 * Backs the word card by looking up the question's word in the vocabulary on each read, so the
 * card holds only its own state: the result, the cheer-up key and the translated and finished
 * flags. Open sets the result state for an answer card, and cardChanged makes the view read it
 * again. Moving on and removing the word go through the parent question controller to the lesson,
 * while resetting goes straight to the session. Content reports run as coroutines in the card's
 * task scope and end in one of the lesson's two notices.
 */
#include "NewWordModeController.h"

#include "ContentReport.h"
#include "LessonController.h"
#include "Languages.h"
#include "NoticeController.h"
#include "Player.h"
#include "SoundPlayer.h"
#include "Utility.h"
#include "LessonPictures.h"
#include "LessonQuestion.h"
#include "QuestionModeController.h"
#include "Vocabulary.h"

namespace {

// Reads one member of the question's word, chosen by member pointer. Text is deduced because the
// members do not share one type, and each is converted to QString. A word id missing from the
// vocabulary gives an empty string, so callers need no null check.
template <typename Text>
QString Field(const LessonQuestion& q, Text VocabularyWord::*field)
{
    const VocabularyWord* w = Vocabulary::SearchWordById(q.lessonWord->i);
    return w ? QString(w->*field) : QString();
}

} // namespace

NewWordModeController::NewWordModeController(LessonController* lesson, std::shared_ptr<LessonQuestion> question,
                                             QObject* parent)
    : ScreenController(parent), m_lesson(lesson), m_question(std::move(question))
{
    // The loop variable is a reference to the pointer, so the new popup lands in the array itself.
    // The Popup getters rely on the positions 0 to 5.
    for (CardPopupController*& popup : m_popups)
        popup = new CardPopupController(this);
}

bool NewWordModeController::IsNewWord() const { return m_question->mode == QuestionModes::NewWord; }
QString NewWordModeController::WordAlien() const { return Field(*m_question, &VocabularyWord::alien); }
QString NewWordModeController::WordNative() const { return Field(*m_question, &VocabularyWord::native); }
QString NewWordModeController::Transcription() const { return Field(*m_question, &VocabularyWord::scr); }
QString NewWordModeController::Level() const { return Field(*m_question, &VocabularyWord::lv); }
QString NewWordModeController::Interpretation() const
{
    return Field(*m_question, m_translated ? &VocabularyWord::meanNative : &VocabularyWord::mean);
}
QUrl NewWordModeController::WordPic() const { return LessonPictures::PictureOf(m_question->lessonWord->i); }
QString NewWordModeController::Sentence1Alien() const
{
    return MarkWord(Field(*m_question, &VocabularyWord::exp1), WordAlien());
}
QString NewWordModeController::Sentence1Native() const { return Field(*m_question, &VocabularyWord::exp1Native); }
QString NewWordModeController::Sentence2Alien() const
{
    return MarkWord(Field(*m_question, &VocabularyWord::exp2), WordAlien());
}
QString NewWordModeController::Sentence2Native() const { return Field(*m_question, &VocabularyWord::exp2Native); }
bool NewWordModeController::IsNextBtnEnabled() const { return m_question->isNextBtnEnabled; }

QString NewWordModeController::NextQuestionBtnTxt() const
{
    // Tested first, so the new-word screen keeps its study text whatever m_finished holds.
    if (IsNewWord())
        return QStringLiteral("NEWQUESTIONMODE_STUDY");
    return m_finished ? QStringLiteral("NEWQUESTIONMODE_FINISH") : QStringLiteral("TEST_NEXT");
}

QString NewWordModeController::NextQuestionBtnImage() const
{
    // The finished flag wins over the result: a last card answered "wrong" still gets the correct
    // look. "skip" and the empty result of a new-word screen fall through to the plain picture.
    if (m_finished || m_result == QLatin1String("correct"))
        return QStringLiteral("btn_continue_correct");
    if (m_result == QLatin1String("wrong"))
        return QStringLiteral("btn_continue_wrong");
    return QStringLiteral("btn_continue");
}

void NewWordModeController::Open(const QString& result, const QString& cheerupKey, bool lessonFinished)
{
    m_result = result;
    // A skip and the lesson's last card have no cheer-up line.
    m_cheerup = lessonFinished || result == QLatin1String("skip") ? QString() : cheerupKey;
    m_finished = lessonFinished;
    // Emitted once all three fields are set, since the button's text and picture are derived from
    // the result and the finished flag together.
    emit cardChanged();
    Show();
}

void NewWordModeController::NextQuestion()
{
    // The lesson advances by question controller, not by card, so the card must be a child of one;
    // with another parent no step is taken. The signal follows either way, to have the button's
    // enabled state read again.
    auto* owner = qobject_cast<QuestionModeController*>(parent());
    if (owner)
        m_lesson->CardStepFor(owner);
    emit cardChanged();
}

void NewWordModeController::PlayAudio(int which, bool slowly, const QString& asker)
{
    m_lesson->PlayWord(*m_question, which, slowly, asker);
}

// ---- translation, article, sound ----

QString NewWordModeController::MarkWord(const QString& sentence, const QString& word)
{
    // Sentence and word are both escaped before the search, so they still match and the tags added
    // later stay real markup: "R&B" is looked for as "R&amp;B" in a sentence holding the same
    // form.
    const QString escaped = sentence.toHtmlEscaped();
    const QString w = word.toHtmlEscaped();
    // Replacing an empty string would put tags between all the characters, so a missing word
    // leaves the sentence unmarked.
    if (w.isEmpty())
        return escaped;
    QString marked = escaped;
    // The match is case-sensitive and ignores word borders: "run" is marked inside "running" but
    // not in "Run".
    return marked.replace(w, QStringLiteral("<b><i>") + w + QStringLiteral("</i></b>"));
}

QString NewWordModeController::ArticleText() const
{
    const QString article = Field(*m_question, &VocabularyWord::article);
    // Trimming is only for the test, so an article of mere spaces counts as none. Otherwise "der"
    // and "Hund" give "der Hund".
    if (article.trimmed().isEmpty())
        return {};
    return article + u' ' + WordAlien();
}

QString NewWordModeController::TranscriptionFlag() const
{
    return QStringLiteral("Images/u_flag_") + LanguageConfig::learningLanguage;
}

bool NewWordModeController::TranslateBtnShown() const
{
    // One blank translation is enough to withhold the toggle, because it switches the definition
    // and both sentences together and would leave a gap. Text of spaces only counts as blank.
    for (VocabularyText VocabularyWord::*field : {&VocabularyWord::meanNative, &VocabularyWord::exp1Native,
                                           &VocabularyWord::exp2Native})
        if (Field(*m_question, field).trimmed().isEmpty())
            return false;
    return true;
}

bool NewWordModeController::SoundMuted() const
{
    // With no audio controller the card counts as not muted.
    return DontDestroy::audioController && DontDestroy::audioController->IsMuted();
}

void NewWordModeController::TranslateCard()
{
    m_translated = !m_translated;
    emit translatedChanged();
}

// ---- popups ----

void NewWordModeController::ShowPopup(CardPopupController* popup)
{
    Ui::Tap();
    popup->ShowPopup();
}

void NewWordModeController::ShowPopupMute() { ShowPopup(PopupSoundMuted()); }
void NewWordModeController::ShowPopupDontAgree() { ShowPopup(PopupDontAgree()); }
void NewWordModeController::ShowPopupRemoveWord() { ShowPopup(PopupRemoveWord()); }
void NewWordModeController::ShowPopupResetWord() { ShowPopup(PopupResetWord()); }
void NewWordModeController::ShowPopupReportContent() { ShowPopup(PopupReportContent()); }

void NewWordModeController::ShowPopupOtherReport(CardPopupController* popup)
{
    Ui::Tap();
    if (popup)
        popup->ClosePopup();
    // Cleared before the popup opens, so text from an earlier report is not shown again.
    SetReportOtherText(QString());
    PopupOtherReport()->ShowPopup();
}

void NewWordModeController::ClosePopup(CardPopupController* popup)
{
    Ui::Tap();
    if (popup)
        popup->ClosePopup();
}

void NewWordModeController::SetReportOtherText(const QString& text)
{
    // Setting the same text emits nothing, which lets a two-way binding with the input field
    // settle.
    if (m_reportOtherText == text)
        return;
    m_reportOtherText = text;
    emit reportOtherTextChanged();
}

void NewWordModeController::RemoveWord()
{
    // The lesson handles the removal first; the popup closes and the card is read again
    // afterwards, even when the parent is no question controller.
    if (auto* owner = qobject_cast<QuestionModeController*>(parent()))
        m_lesson->RemoveWord(owner);
    ClosePopup(PopupRemoveWord());
    emit cardChanged();
}

void NewWordModeController::ResetWordStats()
{
    // Works on the word object shared with the lesson's buffer, so the session and this card see
    // the same reset.
    m_lesson->session().ResetWordStats(*m_question->lessonWord);
    ClosePopup(PopupResetWord());
}

// ---- content reports ----

void NewWordModeController::ReportTranslation() { Report(QStringLiteral("translation")); }
void NewWordModeController::ReportImage() { Report(QStringLiteral("image")); }
void NewWordModeController::ReportAudio() { Report(QStringLiteral("audio")); }
void NewWordModeController::ReportOther() { Report(QStringLiteral("other")); }

void NewWordModeController::Report(const QString& kind)
{
    Ui::Tap();
    // Each tap sends its own report; the scope keeps every one until its answer.
    m_tasks.Start([this, kind] { return ReportIE(kind); });
}

// The kind is taken by value because the coroutine outlives the call that started it and needs its
// own copy after the wait.
QCoro::Task<> NewWordModeController::ReportIE(QString kind)
{
    // Only an "other" report carries text; the remaining kinds pass nullopt, which differs from an
    // empty text.
    const std::optional<QString> other =
        kind == QLatin1String("other") ? std::optional<QString>(m_reportOtherText) : std::nullopt;
    const QUrl url = ContentReport::Url(kind, Player::profile.id, m_question->lessonWord->i, other,
                                        LanguageConfig::learningLanguage);
    const HttpResult result = co_await m_tasks.Get(url, HttpClient::kGetTimeout);
    // A report stopped during the wait ends here, before any notice is shown.
    if (m_tasks.Stopped())
        co_return;
    if (result.ok) {
        if (ReportNoticeController* notice = m_lesson->reportNotice) {
            notice->Show();
            notice->BringToFront();
        }
        co_return;
    }
    OfflineNoticeController* notice = m_lesson->offlineNotice;
    if (!notice)
        co_return;
    // The retry callback is held by the notice, which belongs to the lesson and may outlive this
    // card. The QPointer turns null when the card is destroyed, and the retry is then dropped.
    QPointer<NewWordModeController> self(this);
    notice->BringToFront();
    notice->ShowWithRetry([self, kind] {
        if (!self)
            return;
        self->Report(kind);
    });
}

void NewWordModeController::CloseReportNotice()
{
    ReportNoticeController* notice = m_lesson->reportNotice;
    // Slides out only a notice that is on screen, so a call without one does nothing.
    if (notice && notice->IsShown())
        notice->MessageSlideOut();
}
