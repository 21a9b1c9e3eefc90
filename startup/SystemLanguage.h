#pragma once

#include <QLocale>
#include <QString>

// The platform's system-language value, numbered as the interface-language table expects
// (1 Arabic ... 42 Hindi; 0 Afrikaans, 43 an unrecognised language).
namespace SystemLanguage {
int Value(const QLocale& locale = QLocale::system());
// The interface-language code of a system-language value; "en" outside 1 to 42.
QString CodeOf(int value);
}
