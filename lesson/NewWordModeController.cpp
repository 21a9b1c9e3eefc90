#include "NewWordModeController.h"

#include "LessonController.h"
#include "LessonPictures.h"
#include "LessonQuestion.h"
#include "QuestionModeController.h"
#include "Vocabulary.h"

namespace {

QString Field(const LessonQuestion& q, QString VocabularyWord::*field)
{
    const VocabularyWord* w = Vocabulary::SearchWordById(q.lessonWord->i);
    return w ? w->*field : QString();
}

} // namespace

NewWordModeController::NewWordModeController(LessonController* lesson, std::shared_ptr<LessonQuestion> question,
                                             QObject* parent)
    : ScreenController(parent), m_lesson(lesson), m_question(std::move(question))
{
}

bool NewWordModeController::IsNewWord() const { return m_question->mode == QuestionModes::NewWord; }
QString NewWordModeController::WordAlien() const { return Field(*m_question, &VocabularyWord::alien); }
QString NewWordModeController::WordNative() const { return Field(*m_question, &VocabularyWord::native); }
QString NewWordModeController::Transcription() const { return Field(*m_question, &VocabularyWord::scr); }
QString NewWordModeController::Level() const { return Field(*m_question, &VocabularyWord::lv); }
QString NewWordModeController::Interpretation() const { return Field(*m_question, &VocabularyWord::mean); }
QUrl NewWordModeController::WordPic() const { return LessonPictures::PictureOf(m_question->lessonWord->i); }
QString NewWordModeController::Sentence1Alien() const { return Field(*m_question, &VocabularyWord::exp1); }
QString NewWordModeController::Sentence1Native() const { return Field(*m_question, &VocabularyWord::exp1Native); }
QString NewWordModeController::Sentence2Alien() const { return Field(*m_question, &VocabularyWord::exp2); }
QString NewWordModeController::Sentence2Native() const { return Field(*m_question, &VocabularyWord::exp2Native); }
bool NewWordModeController::IsNextBtnEnabled() const { return m_question->isNextBtnEnabled; }

QString NewWordModeController::NextQuestionBtnTxt() const
{
    if (IsNewWord())
        return QStringLiteral("NEWQUESTIONMODE_STUDY");
    return m_finished ? QStringLiteral("NEWQUESTIONMODE_FINISH") : QStringLiteral("TEST_NEXT");
}

void NewWordModeController::Open(const QString& result, const QString& cheerupKey, bool lessonFinished)
{
    m_result = result;
    m_cheerup = cheerupKey;
    m_finished = lessonFinished;
    emit cardChanged();
    Show();
}

void NewWordModeController::NextQuestion()
{
    auto* owner = qobject_cast<QuestionModeController*>(parent());
    if (owner)
        m_lesson->CardStepFor(owner);
    emit cardChanged();
}

void NewWordModeController::PlayAudio(int which, bool slowly) { m_lesson->PlayWord(*m_question, which, slowly); }
