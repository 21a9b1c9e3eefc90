#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The speaker icons' pulse, told by the sound player to every speaker icon (QML `VolumeIcons`).
// A pronunciation names the button that asked for it (`asker`); that button's two waves run
// the pulse `count` times (WavePulse.qml). stopped() ends every running pulse.
class VolumeIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static VolumeIcons* instance();
    static VolumeIcons* create(QQmlEngine*, QJSEngine*);

    void Pulse(const QString& asker, int count) { emit pulse(asker, count); }
    void Stop() { emit stopped(); }

signals:
    void pulse(const QString& asker, int count);
    void stopped();

private:
    explicit VolumeIcons(QObject* parent = nullptr) : QObject(parent) {}
};
