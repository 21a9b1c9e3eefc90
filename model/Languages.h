#pragma once

#include <QString>
#include <vector>

class LanguageConfig {
public:
    static const QString learningLanguage; // "en"
};

struct Language {
    QString code;
    QString nativeVersion; // the name in its own script (converted for right-to-left scripts)
    QString enVersion;     // the English name, lower case
};

// The native languages the learner can pick, in display order, without the learning language.
class Languages {
public:
    static const std::vector<Language>& list();
    static QString GetNativeVersionByCode(const QString& searchCode);
};
