#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The scene camera: the colour behind every panel is the root window's, bound to the theme's
// background. SwitchDesign() applies the day or night look when its object is shown.
class CameraController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    Q_INVOKABLE void SwitchDesign();
};
