/*
 * Downloads one picture or sound, checks that the body is whole, and saves it to the media cache.
 * Image and Audio take the same path: build the address, await the request, sort out stopped,
 * missing and failed answers, then let Outcome translate the result of the save. VoiceFolders and
 * IsWordCached tell a caller which sounds the settings call for and whether a word already has its
 * media.
 */
#include "platform/MediaFetch.h"

#include "model/Languages.h"
#include "model/LocalAssets.h"
#include "model/Player.h"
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

// The name is taken by value because the coroutine is suspended during the request and needs its
// own copy afterwards. The scope is only referenced and is read again after the wait, so it must
// outlive the task.
QCoro::Task<Result> Image(TaskScope& tasks, QString imageFileName)
{
    const QUrl url(Words::domain + QStringLiteral("/pics/") + imageFileName + QStringLiteral(".jpg"));
    const HttpResult result = co_await tasks.Get(url);
    // Stopping is tested first, so that a cancelled request is not reported as a failure and
    // nothing is cached after the scope has stopped.
    if (tasks.Stopped() || result.stopped)
        co_return Result::Stopped;
    // This must come before the general error test, which would turn a 404 into Failed.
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
    // The same voiceType names the folder on the server and in the cache, which lets IsWordCached
    // find the file with the names from VoiceFolders.
    co_return Outcome(LocalAssets::SaveAudio(result.body, audioFileName, voiceType));
}

QStringList VoiceFolders()
{
    const GameSettings& settings = Player::profile.gameSettings;
    if (settings.gameVoice == QStringLiteral("MIXED"))
        return {settings.gamePronunciation + QStringLiteral("_MALE"), settings.gamePronunciation + QStringLiteral("_FEMALE")};
    return {settings.gamePronunciation + u'_' + settings.gameVoice};
}

bool IsWordCached(const QString& word, const QString& sentence1, const QString& sentence2, const QStringList& voiceFolders)
{
    if (!LocalAssets::IsImageFileExists(word))
        return false;
    // Stops at the first file that is absent. Two voice folders mean up to six sounds besides the
    // picture; with an empty folder list the picture alone decides.
    for (const QString& folder : voiceFolders)
        for (const QString& name : {word, sentence1, sentence2})
            if (!LocalAssets::IsAudioFileExists(name, folder))
                return false;
    return true;
}
} // namespace MediaFetch
