/*
 * Holds the one background colour shared by C++ and QML, and sets it to the day or night shade on
 * request.
 */
#include "CameraController.h"

#include "platform/NightMode.h"

#include <QQmlEngine>

Camera* Camera::instance()
{
    static Camera* camera = new Camera();
    return camera;
}

Camera* Camera::create(QQmlEngine*, QJSEngine*)
{
    // The static pointer outlives any engine, so QML must not delete the object.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Camera::SetBackground(const QColor& colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    emit backgroundChanged();
}

void CameraController::SwitchDesign()
{
    Camera::instance()->SetBackground(QColor(NightMode::Pick(QStringLiteral("#F7F6FD"), QStringLiteral("#273241"))));
}
