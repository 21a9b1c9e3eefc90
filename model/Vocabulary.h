#pragma once

#include "VocabularyText.h"

#include <QString>
#include <map>
#include <vector>

struct VocabularyWord {
    int i = 0;
    QString alien;
    QString native;
    QString scr;
    int localFile = 0;
    VocabularyText exp1;
    VocabularyText exp2;
    VocabularyText exp1Native;
    VocabularyText exp2Native;
    VocabularyText mean;
    VocabularyText meanNative;
    QString lv;
    QString article;
    bool drawable = true; // false: the word has no picture of its own
};

struct VocabularyWordList {
    std::vector<VocabularyWord> list;
};

struct TranslationCategory {
    int id = 0;
    QString name;
};

struct TranslationSubtitle {
    int id = 0;
    QString name;
};

// The theme names of the native-language table (its word texts go straight into the words).
struct TranslationList {
    std::vector<TranslationCategory> categoryList;
    std::vector<TranslationSubtitle> subtitleList;
};

// The built-in words of the learning language with the native-language texts.
// Loaded on first use: the word table, then the translation of Player::profile.native,
// then the word-to-theme index.
class Vocabulary {
public:
    static std::vector<VocabularyWord>& list();
    static const TranslationList& translation();
    static const std::vector<int>& wordsBySubtitleId();
    static void EnsureLoaded();

    static void LoadWordsFromJson();
    static void TranslateContent();
    static void SplitWordsBySubtitle();

    // Picks new words for the quota ("A1".."C1" -> count); lowers the counts it uses.
    static std::vector<VocabularyWord> GetNewWords(std::map<QString, int>& newWordDownloadListByLevel);
    static std::vector<VocabularyWord> SearchWordByAlpha(const QString& alpha);
    // Entry id of the table, or nullptr when id is outside it.
    static const VocabularyWord* SearchWordById(int id);
    static int GetWordSubtitleId(int wordId);

    static void ResetForTests();
};
