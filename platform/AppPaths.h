#pragma once
#include <QString>
#include <QStringList>

// Where the app keeps its files and finds its built-in data.
//
// The built-in data, Resources/ and translations/, sit side by side in one folder, the first of:
//   1. <program folder>/../share/wordsapp: the installed layout (<prefix>/bin/wordsapp beside
//      <prefix>/share/wordsapp), which the build tree repeats (<build>/app, <build>/share/wordsapp);
//   2. wordsapp/ in the standard data folders (QStandardPaths::GenericDataLocation:
//      ~/.local/share, /usr/local/share, /usr/share, ...).
// WORDS_RESOURCES and WORDS_TRANSLATIONS, when set, name the two folders directly. A package that
// carries the data inside the program (Android assets, Qt resources) adds its root to the candidates.
class AppPaths {
public:
    // The app's private data folder (created on first use). WORDS_DATA_DIR overrides it.
    static QString DataFolder();
    // A file inside the data folder.
    static QString DataFile(const QString& name);
    // The folders searched for the built-in data, in order.
    static QStringList BuiltInDataCandidates();
    // The first candidate that holds Resources/; the first candidate when none does.
    static QString BuiltInDataFolder();
    // Root of the built-in resources: WORDS_RESOURCES, else the core's root when one was set,
    // else <built-in data>/Resources.
    static QString ResourcesRoot();
    // Folder of the compiled interface texts: WORDS_TRANSLATIONS, else <built-in data>/translations.
    static QString TranslationsFolder();
    // Points the core's built-in resources at WORDS_RESOURCES when that is set.
    static void ApplyResourcesOverride();
};
