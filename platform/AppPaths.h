#pragma once
#include <QString>

// Where the app keeps its files and finds its built-in data.
class AppPaths {
public:
    // The app's private data folder (created on first use). WORDS_DATA_DIR overrides it.
    static QString DataFolder();
    // A file inside the data folder.
    static QString DataFile(const QString& name);
    // Root of the built-in resources: WORDS_RESOURCES, else the build's WORDS_RESOURCES_DIR.
    static QString ResourcesRoot();
    // Points the core's built-in resources at WORDS_RESOURCES when that is set.
    static void ApplyResourcesOverride();
};
