// The dictionary screens' tests: the start-up fixture (test doubles, memory preference store,
// temporary media cache, interface texts) with the real vocabulary and catalogue of the build.
#pragma once

#include "StartupFixture.h"

#include "AppDictionaries.h"
#include "BuiltInResources.h"
#include "DictionaryDownload.h"
#include "LocalAssets.h"
#include "Player.h"
#include "Records.h"
#include "Vocabulary.h"
#include "HeartsFakes.h"

#include <QtTest>

// Prepares the state that the dictionary screens read: InitDictionaries starts the fixture, points
// the built-in resources at the folder named in WORDS_RESOURCES, then resets the vocabulary and
// the catalogue. The other helpers add to or search the lists of the static Player::profile, so a
// test calls InitDictionaries first and seeds its dictionaries and words after it.
class DictionaryFixture : public StartupFixture {
    Q_OBJECT
protected:
    void InitDictionaries(const QString& native = QStringLiteral("de"))
    {
        InitFixture();
        BuiltInResources::SetRoot(QString::fromLocal8Bit(qgetenv("WORDS_RESOURCES")));
        Player::profile.native = native;
        Vocabulary::ResetForTests();
        AppDictionaries::ResetForTests();
        // A static value, so the zero holds for every saving page until it is set again.
        DictionarySavingPage::finishPauseMs = 0;
        UseInterfaceTexts(QStringLiteral("en"));
    }
    // A learner dictionary of the profile.
    static Dictionary& AddDictionary(int id, const QString& name, std::vector<int> wordIds, int subject = -1)
    {
        Dictionary d;
        d.id = id;
        d.name = name;
        d.wordIds = std::move(wordIds);
        d.subjectDictionaryId = subject;
        Player::profile.userDictionaries.list.push_back(d);
        // The reference points into the profile's list; take it again after another add, which may
        // move the elements.
        return Player::profile.userDictionaries.list.back();
    }
    static LessonWord& AddLearnerWord(int i, int r = 0, int n = 1, int d = 0)
    {
        LessonWord w(i);
        w.r = r;
        w.n = n;
        w.d = d;
        Player::profile.userWords.list.push_back(w);
        return Player::profile.userWords.list.back();
    }
    static const Dictionary* StoredDictionary(int id)
    {
        // The first match wins, and an unknown id gives null.
        for (const Dictionary& d : Player::profile.userDictionaries.list)
            if (d.id == id)
                return &d;
        return nullptr;
    }
    static bool IsLearnerWord(int i)
    {
        for (const LessonWord& w : Player::profile.userWords.list)
            if (w.i == i)
                return true;
        return false;
    }
};
