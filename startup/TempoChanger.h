#pragma once

#include "platform/AudioClip.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AudioOutput;

// Plays one built-in clip re-timed to `tempo` (pitch kept). The scene sets the fields and calls
// Start() from Component.onCompleted:
//     TempoChanger { inputClip: "Audio/tap"; tempo: 1.2; Component.onCompleted: Start() }
class TempoChanger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A resource path ("Audio/tap") or a bare name, looked up under "Audio/".
    Q_PROPERTY(QString inputClip MEMBER inputClip NOTIFY inputClipChanged)
    Q_PROPERTY(qreal tempo MEMBER tempo NOTIFY tempoChanged)

public:
    using QObject::QObject;

    QString inputClip;
    qreal tempo = 1.2;
    // The output to play on; none means the installed one (Services::Audio()).
    AudioOutput* audioSource = nullptr;

    // Loads `inputClip`, re-times it and plays the result once. Without a clip, an output or a
    // positive tempo nothing plays.
    Q_INVOKABLE void Start();

    // The re-timed clip last played.
    const std::optional<AudioClip>& clip() const { return m_clip; }
    // The resource path `inputClip` names (empty for a path that leaves the resources).
    static QString ResourcePath(const QString& inputClip);

signals:
    void inputClipChanged();
    void tempoChanged();

private:
    std::optional<AudioClip> m_clip;
};
