#include "platform/MediaFetch.h"

#include "model/Languages.h"
#include "model/LocalAssets.h"
#include "model/Words.h"
#include "platform/Media.h"

#include <QUrl>

namespace MediaFetch {
namespace {
constexpr int kNotFound = 404;

Result Outcome(const MediaSaveResult& saved)
{
    if (saved.status == MediaSave::RefusedName)
        return Result::Failed; // a name the cache refuses is a failed request, not a full device
    return saved ? Result::Saved : Result::NoSpace;
}
} // namespace

QCoro::Task<Result> Image(TaskScope& tasks, QString imageFileName)
{
    const QUrl url(Words::domain + QStringLiteral("/pics/") + imageFileName + QStringLiteral(".jpg"));
    const HttpResult result = co_await tasks.Get(url);
    if (tasks.Stopped() || result.stopped)
        co_return Result::Stopped;
    if (result.status == kNotFound)
        co_return Result::Missing;
    // A body that is not a picture counts as a failed request.
    if (!result.ok || !IsJpeg(result.body))
        co_return Result::Failed;
    co_return Outcome(LocalAssets::SaveImage(result.body, imageFileName));
}

QCoro::Task<Result> Audio(TaskScope& tasks, QString audioFileName, QString voiceType)
{
    const QUrl url(Words::domain + u'/' + LanguageConfig::learningLanguage + QStringLiteral("/audio/") + voiceType
                   + u'/' + audioFileName + QStringLiteral(".ogg"));
    const HttpResult result = co_await tasks.Get(url);
    if (tasks.Stopped() || result.stopped)
        co_return Result::Stopped;
    if (result.status == kNotFound)
        co_return Result::Missing;
    if (!result.ok || !IsOggVorbis(result.body))
        co_return Result::Failed;
    co_return Outcome(LocalAssets::SaveAudio(result.body, audioFileName, voiceType));
}
} // namespace MediaFetch
