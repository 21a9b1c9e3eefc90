/*
 * Turns the device locale into an interface-language code in two steps: Value maps the locale's
 * language to a number from 0 to 43, and CodeOf uses that number as an index into its table. The
 * numbers in the switch and the order of the table must therefore change together. A Ukrainian
 * locale, for example, gives 38, and entry 38 is "uk".
 */
#include "SystemLanguage.h"

#include <array>

namespace SystemLanguage {

int Value(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Afrikaans: return 0;
    case QLocale::Arabic: return 1;
    case QLocale::Basque: return 2;
    case QLocale::Belarusian: return 3;
    case QLocale::Bulgarian: return 4;
    case QLocale::Catalan: return 5;
    case QLocale::Chinese:
        // The script decides between 40 and 41, with 6 when it is neither. All three entries hold
        // "cn", so the difference shows only to callers that use the number itself.
        if (locale.script() == QLocale::SimplifiedHanScript) return 40;
        if (locale.script() == QLocale::TraditionalHanScript) return 41;
        return 6;
    case QLocale::Czech: return 7;
    case QLocale::Danish: return 8;
    case QLocale::Dutch: return 9;
    case QLocale::English: return 10;
    case QLocale::Estonian: return 11;
    case QLocale::Faroese: return 12;
    case QLocale::Finnish: return 13;
    case QLocale::French: return 14;
    case QLocale::German: return 15;
    case QLocale::Greek: return 16;
    case QLocale::Hebrew: return 17;
    case QLocale::Hungarian: return 18;
    case QLocale::Icelandic: return 19;
    case QLocale::Indonesian: return 20;
    case QLocale::Italian: return 21;
    case QLocale::Japanese: return 22;
    case QLocale::Korean: return 23;
    case QLocale::Latvian: return 24;
    case QLocale::Lithuanian: return 25;
    case QLocale::NorwegianBokmal:
    // Both written forms share one number, whose entry is "no".
    case QLocale::NorwegianNynorsk: return 26;
    case QLocale::Polish: return 27;
    case QLocale::Portuguese: return 28;
    case QLocale::Romanian: return 29;
    case QLocale::Russian: return 30;
    case QLocale::Serbian:
    // Serbian and Croatian share 31, whose entry is "en".
    case QLocale::Croatian: return 31;
    case QLocale::Slovak: return 32;
    case QLocale::Slovenian: return 33;
    case QLocale::Spanish: return 34;
    case QLocale::Swedish: return 35;
    case QLocale::Thai: return 36;
    case QLocale::Turkish: return 37;
    case QLocale::Ukrainian: return 38;
    case QLocale::Vietnamese: return 39;
    case QLocale::Hindi: return 42;
    // One past the last table index, so CodeOf answers it with "en" through its range check.
    default: return 43;
    }
}

QString CodeOf(int value)
{
    // German and Spanish devices get English; the language list offers both later.
    static const std::array<const char*, 43> codes = {
        "en", "ar", "en", "be", "en", "en", "cn", "cz", "da", "nl", "en", "en", "en", "fi", "fr",
        "en", "el", "iw", "hu", "en", "id", "it", "ja", "ko", "en", "en", "no", "pl", "pt", "ro",
        "ru", "en", "sk", "en", "en", "sv", "th", "tr", "uk", "vi", "cn", "cn", "hi"};
    // Keeps -1 or 43 from reading outside the 43 entries. Index 0 would be valid, but its entry is
    // "en" as well. A longer table needs this limit raised too.
    if (value < 1 || value > 42)
        return QStringLiteral("en");
    return QString::fromLatin1(codes[value]);
}

} // namespace SystemLanguage
