#pragma once
// What the preference-store kill test and its writer process agree on.
#include <QString>

// Long enough that a torn write would be likely to show; the number is at both ends.
inline QString Payload(int n)
{
    return QStringLiteral("v%1:").arg(n) + QString(20000, QChar(u'a' + n % 26)) + QStringLiteral(":%1").arg(n);
}

// The writer changes at most this many values between two flushes.
constexpr int kMaxBurst = 7;
