#pragma once

#include <QString>
#include <vector>

// One built-in thematic dictionary.
struct AppDictionary {
    int id = 0;          // 1..252 with gaps, rising along the list
    int categoryId = 0;  // never falls along the list
    int titleId = 0;     // the entry's position, 0..82; the theme number of its words
    QString category;    // Russian default, replaced by the learner's translation
    QString title;       // likewise
    std::vector<int> wordIds; // vocabulary ids in display order
    int isDisabled = 0;
};

// The table of the 83 built-in dictionaries, built from constants on first read.
class AppDictionaries {
public:
    static std::vector<AppDictionary>& list();
    // Builds the table again from the constants (word removals and translations undone).
    static void ResetForTests();
};

// Declared beside the catalogue; nothing uses them.
class SubjDictionaries {
public:
    static std::vector<AppDictionary> list;
};

struct AppDicOfflineStatus {
    std::vector<int> list;
};
