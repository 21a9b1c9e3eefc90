/*
 * Plays a built-in clip at another tempo, giving up at the first condition that fails: output,
 * clip name, tempo, then the sound itself.
 */
#include "TempoChanger.h"

#include "platform/AudioOutput.h"
#include "platform/Services.h"

#include <QDebug>
#include <QDir>

#include <cmath>

QString TempoChanger::ResourcePath(const QString& inputClip)
{
    const QString name = inputClip.trimmed();
    // Refuses names that could point outside the resources, such as "/tap" or "a/../tap".
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QLatin1String("..")))
        return {};
    // "tap" becomes "Audio/tap"; a name with a slash is taken as it is.
    return name.contains(u'/') ? name : QStringLiteral("Audio/") + name;
}

void TempoChanger::Start()
{
    AudioOutput* out = audioSource ? audioSource : Services::Audio();
    if (!out || inputClip.isEmpty())
        return;
    // NaN would pass the comparison with 0, so finiteness is tested separately.
    if (!std::isfinite(tempo) || tempo <= 0) {
        qWarning() << "TempoChanger: tempo must be above 0, not" << tempo;
        return;
    }
    const QString path = ResourcePath(inputClip);
    std::optional<AudioClip> source = path.isEmpty() ? std::nullopt : BuiltInSounds::Load(path);
    if (!source) {
        qWarning().noquote() << "TempoChanger: no built-in sound" << inputClip;
        return;
    }
    // Replaces the earlier clip even when the result is empty and nothing is played.
    m_clip = ProcessTempo(*source, float(tempo));
    if (m_clip->samples.empty())
        return;
    out->Play(*m_clip);
}
