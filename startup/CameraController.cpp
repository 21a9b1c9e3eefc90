#include "CameraController.h"

#include "Player.h"

#include <QQmlEngine>

Camera* Camera::instance()
{
    static Camera* camera = new Camera();
    return camera;
}

Camera* Camera::create(QQmlEngine*, QJSEngine*)
{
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
    const bool night = Player::IsOptionEnabled(QStringLiteral("nightmode")) == 1;
    Camera::instance()->SetBackground(QColor(night ? QStringLiteral("#273241") : QStringLiteral("#F7F6FD")));
}
