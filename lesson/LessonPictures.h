#pragma once

#include <QUrl>

// The picture of a vocabulary word: built in when the word carries its media, else the cached
// download; empty when neither exists.
namespace LessonPictures {
QUrl PictureOf(int wordId);
}
