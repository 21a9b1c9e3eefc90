/*
 * Turns a fixed table of language names into the list offered to the learner, built once and then
 * shared by all callers. Lookups by code search that same list, so they see the same omissions and
 * converted names.
 */
#include "Languages.h"

#include "RightToLeft.h"


namespace {
struct Row {
    const char* code;
    const char* nativeVersion;
    const char* enVersion;
};

// Codes are the app's own (Czech "cz", Hebrew "iw", Chinese "cn"); they name the
// translation tables and the flag images.
constexpr Row kRows[] = {
    {"en", "ENGLISH", "english"},
    {"es", "ESPAÑOLA", "spanish"},
    {"de", "DEUTSCH", "german"},
    {"tr", "TÜRK", "turkish"},
    {"ru", "РУССКИЙ", "russian"},
    {"uk", "УКРАЇНСЬКА", "ukrainian"},
    {"ky", "КЫРГЫЗЧА", "kyrgyz"},
    {"be", "БЕЛАРУСКІ", "belorussian"},
    {"kk", "ҚАЗАҚ", "kazakh"},
    {"uz", "O`ZBEKCHA", "uzbek"},
    {"pt", "PORTUGUÊS", "portuguese"},
    {"id", "INDONESIA", "indonesian"},
    {"fr", "FRANÇAISE", "french"},
    {"nl", "NEDERLANDSE", "dutch"},
    {"da", "DANSK", "danish"},
    {"el", "ΕΛΛΗΝΙΚΑ", "greek"},
    {"ro", "ROMÂNĂ", "romanian"},
    {"hu", "MAGYAR", "hungarian"},
    {"pl", "POLSKI", "polish"},
    {"ka", "ქართული", "georgian"},
    {"cz", "ČEŠTINA", "czech"},
    {"sk", "SLOVAK", "slovak"},
    {"it", "ITALIANA", "italian"},
    {"no", "NORSK", "norwegian"},
    {"ms", "MALAY", "malaysian"},
    {"tl", "TAGALOG", "filipino"},
    {"sv", "SVENSKA", "swedish"},
    {"fi", "SUOMEN", "finnish"},
    {"vi", "TIẾNG VIỆT", "vietnamese"},
    {"th", "ภาษาไทย", "thai"},
    {"ar", "عربي", "arabic"},
    {"iw", "עִברִית", "herbew"},
    {"bn", "বাংলা", "bengali"},
    {"hi", "हिन्दी", "hindi"},
    {"fa", "فارسی", "persian"},
    {"cn", "中文", "chinese"},
    {"ko", "한국인", "korean"},
    {"ja", "日本", "japanese"},
};

// Keeps the order of the table, which is the display order.
std::vector<Language> build()
{
    std::vector<Language> out;
    for (const Row& row : kRows) {
        const QString code = QString::fromUtf8(row.code);
        if (code == LanguageConfig::learningLanguage)
            continue;
        QString native = QString::fromUtf8(row.nativeVersion);
        // Converted once here, so callers must not convert the name again.
        if (RightToLeft::IsRightToLeftLanguage(code))
            native = RightToLeft::Convert(native);
        out.push_back({code, native, QString::fromUtf8(row.enVersion)});
    }
    return out;
}
} // namespace

const std::vector<Language>& Languages::list()
{
    // Built on the first call rather than at start-up, because learningLanguage is defined in
    // another translation unit and might not be constructed yet.
    static const std::vector<Language> languages = build();
    return languages;
}

// Codes must match exactly as the table spells them: "cz" finds Czech, while "cs" gives an empty
// string, and so does the learning language, which the list leaves out.
QString Languages::GetNativeVersionByCode(const QString& searchCode)
{
    for (const Language& l : list())
        if (l.code == searchCode)
            return l.nativeVersion;
    return {};
}
