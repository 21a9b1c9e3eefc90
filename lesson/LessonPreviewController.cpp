/*
 * Turns the current study job into rows of plain values that QML can list. Prepare has the
 * scheduler fill Words::exerciseWordList, looks each entry up in the vocabulary and emits
 * wordsChanged, on which both the job name and the rows are read again.
 */
#include "LessonPreviewController.h"

#include "LocalAssets.h"
#include "ScreenController.h"
#include "StudyJob.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/ResourceImages.h"

#include <QUrl>
#include <QVariantMap>

namespace {

// The word's picture: built in when the word carries its media, else the cached download.
QUrl PictureOf(const VocabularyWord& word)
{
    const QString name = QString::number(word.i);
    if (word.localFile == 1)
        return ResourceImages::Url(QStringLiteral("Textures/") + name);
    if (LocalAssets::IsImageFileExists(name))
        return QUrl::fromLocalFile(LocalAssets::GetImageFilePath(name));
    return {};
}

} // namespace

void LessonPreviewController::Prepare()
{
    Words::PrepareStudyJobWords();
    m_rows.clear();
    for (const LessonWord& lessonWord : Words::exerciseWordList) {
        const VocabularyWord* word = Vocabulary::SearchWordById(lessonWord.i);
        // An id the vocabulary does not know gives no row, so there can be fewer rows than
        // exercise words.
        if (!word)
            continue;
        m_rows.append(QVariantMap{{QStringLiteral("id"), word->i},
                                  {QStringLiteral("alien"), word->alien},
                                  {QStringLiteral("native"), word->native},
                                  {QStringLiteral("scr"), word->scr},
                                  {QStringLiteral("picture"), PictureOf(*word)}});
    }
    // Emitted once after the loop, so QML is not told about a half-built list.
    emit wordsChanged();
}

void LessonPreviewController::BackToGame()
{
    Ui::LoadScene(QStringLiteral("Game"));
}

QString LessonPreviewController::JobName() const
{
    return StudyJob::name;
}
