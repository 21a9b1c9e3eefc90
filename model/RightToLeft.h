#pragma once

#include <QString>

// Conversion of right-to-left texts ("ar", "fa", "iw") for display.
// Qt lays out bidirectional text itself, so the conversion is the identity;
// the call sites stay so that a platform without bidi layout can plug one in.
namespace RightToLeft {
inline QString Convert(const QString& text) { return text; }
inline bool IsRightToLeftLanguage(const QString& code)
{
    return code == QLatin1String("ar") || code == QLatin1String("fa") || code == QLatin1String("iw");
}
} // namespace RightToLeft
