#pragma once

#include <QEasingCurve>
#include <QStringView>

#include <optional>

// The easing names the screens' animations are given in ("InOutCubic", "OutCirc", "InQuint",
// "InSine", "InOutSine", ...) are Qt's own: QML writes them as `easing.type: Easing.InOutCubic`.
// This maps a name to Qt's type for code and tests that read an animation's easing.
namespace Ui {
// The curve type of a name; nothing for a name Qt does not know.
std::optional<QEasingCurve::Type> EasingType(QStringView name);
}
