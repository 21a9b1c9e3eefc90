#include "Easing.h"

#include <QMetaEnum>

namespace Ui {

std::optional<QEasingCurve::Type> EasingType(QStringView name)
{
    const QByteArray key = name.toLatin1();
    bool ok = false;
    const int value = QMetaEnum::fromType<QEasingCurve::Type>().keyToValue(key.constData(), &ok);
    // Custom and the internal count are not curves one can name in a screen.
    if (!ok || value == QEasingCurve::Custom || value >= QEasingCurve::NCurveTypes)
        return std::nullopt;
    return static_cast<QEasingCurve::Type>(value);
}

} // namespace Ui
