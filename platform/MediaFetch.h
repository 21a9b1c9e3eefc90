#pragma once
#include "platform/TaskScope.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

// One media file of the word server into the media cache: the word's picture
// (Words.domain + "/pics/<name>.jpg") or one of its sounds
// (Words.domain + "/<learning language>/audio/<folder>/<name>.ogg"), a GET through the task
// scope, checked before it is cached.
namespace MediaFetch {
enum class Result {
    Saved,
    Missing,  // the server has no such file (404)
    Failed,   // no answer, an error status, a body that is not the medium, or a name the cache refuses
    NoSpace,  // the cache write failed
    Stopped,  // the scope stopped the request
};
QCoro::Task<Result> Image(TaskScope& tasks, QString imageFileName);
QCoro::Task<Result> Audio(TaskScope& tasks, QString audioFileName, QString voiceType);

// Voice folders of the learner's settings ("GB_MALE"; MIXED gives _MALE then _FEMALE).
QStringList VoiceFolders();
// The picture `word` and, in every voice folder, the pronunciations `word`, `sentence1` and
// `sentence2` are in the cache.
bool IsWordCached(const QString& word, const QString& sentence1, const QString& sentence2, const QStringList& voiceFolders);
} // namespace MediaFetch
