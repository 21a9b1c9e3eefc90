/*
 * Looks a word up by id and prefers the built-in texture when localFile is 1, then a cached file;
 * an unknown id also gives an empty URL.
 */
#include "LessonPictures.h"

#include "LocalAssets.h"
#include "Vocabulary.h"
#include "platform/ResourceImages.h"

QUrl LessonPictures::PictureOf(int wordId)
{
    const VocabularyWord* word = Vocabulary::SearchWordById(wordId);
    if (!word)
        return {};
    const QString name = QString::number(word->i);
    if (word->localFile == 1)
        return ResourceImages::Url(QStringLiteral("Textures/") + name);
    if (LocalAssets::IsImageFileExists(name))
        return QUrl::fromLocalFile(LocalAssets::GetImageFilePath(name));
    return {};
}
