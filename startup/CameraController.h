#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The scene camera: the colour painted behind every panel (the window's background).
class Camera : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background READ Background WRITE SetBackground NOTIFY backgroundChanged)

public:
    static Camera* instance();
    static Camera* create(QQmlEngine*, QJSEngine*);

    QColor Background() const { return m_background; }
    void SetBackground(const QColor& colour);

signals:
    void backgroundChanged();

private:
    explicit Camera(QObject* parent = nullptr) : QObject(parent) {}
    QColor m_background{QStringLiteral("#F7F6FD")};
};

// Paints the camera in the day or night look; each scene holds one and runs its show step.
class CameraController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    Q_INVOKABLE void SwitchDesign();
};
