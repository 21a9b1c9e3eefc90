/*
 * Gives the core tests a common starting state and small builders for their data. The core keeps
 * its state in statics, so the fixture resets them before and after each test, then installs a
 * fixed clock, a memory store and a temporary media folder. Words reads the time through a
 * callback into the fixture, and Player works on the fixture's store, so both depend on the
 * fixture being alive. The vocabulary writer stands apart from the fixture and only puts files on
 * disk.
 */
#pragma once

#include "AppDictionaries.h"
#include "Breadcrumbs.h"
#include "BuiltInResources.h"
#include "CoreState.h"
#include "LocalAssets.h"
#include "Player.h"
#include "StudyJob.h"
#include "Vocabulary.h"
#include "Words.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>

// Lets GoogleTest print a QString in a failure message as readable text.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

inline QDateTime At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Resets every static, fixes the clock, points the resources at the fixtures and
// the media cache at a fresh folder.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, as it would undo the settings below. The clock is set before the
        // profile is made, because a new profile dates its statistics rows from it. A failed
        // ASSERT here keeps the test body from running.
        CoreState::ResetForTests();
        SetNow(At(2024, 3, 1, 10, 0, 0));
        const QString fixtures = qEnvironmentVariable("CORE_FIXTURES_DIR");
        ASSERT_FALSE(fixtures.isEmpty()) << "CORE_FIXTURES_DIR names tests/unit/core/fixtures (ctest sets it)";
        BuiltInResources::SetRoot(fixtures);
        ASSERT_TRUE(media.isValid());
        LocalAssets::SetRoot(media.path());
        Player::SetStore(&store);
        Player::profile = Profile();
    }
    // Runs before the fixture's members are destroyed, while the store and the clock's target
    // still exist.
    void TearDown() override { CoreState::ResetForTests(); }

    void SetNow(const QDateTime& t)
    {
        now = t;
        // The callback reads the member at each call instead of holding a copy of the time.
        Words::SetClock([this] { return now; });
    }

    // Learner words from (id, n, r, d) tuples.
    static void GiveWords(std::initializer_list<std::array<int, 4>> words)
    {
        // Appends to the words already there. The tuple {5, 1, -4, 0} gives i 5, n 1, r -4 and d
        // 0.
        for (const auto& w : words) {
            LessonWord lw(w[0]);
            lw.n = w[1];
            lw.r = w[2];
            lw.d = w[3];
            Player::profile.userWords.list.push_back(lw);
        }
    }

    static std::vector<int> Ids(const std::vector<LessonWord>& words)
    {
        std::vector<int> out;
        for (const auto& w : words)
            out.push_back(w.i);
        return out;
    }

    QDateTime now;
    MemoryPreferenceStore store;
    QTemporaryDir media;
};

// Writes a vocabulary table of the given levels into dir (as root "Vocabulary/en/...").
inline void WriteVocabulary(const QString& root, const QStringList& levels)
{
    QDir().mkpath(root + QStringLiteral("/Vocabulary/en"));
    QJsonArray list;
    QJsonArray tr;
    // The two tables are paired by position: entry 1 is "word1" in one file and "slovo1" in the
    // other, which carries no id.
    for (int k = 0; k < levels.size(); ++k) {
        QJsonObject w;
        w[QStringLiteral("i")] = k;
        w[QStringLiteral("alien")] = QStringLiteral("word%1").arg(k);
        w[QStringLiteral("lv")] = levels[k];
        list.append(w);
        QJsonObject t;
        t[QStringLiteral("native")] = QStringLiteral("slovo%1").arg(k);
        tr.append(t);
    }
    QJsonObject root1;
    root1[QStringLiteral("list")] = list;
    QFile f(root + QStringLiteral("/Vocabulary/en/en_vocabulary"));
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(root1).toJson(QJsonDocument::Compact));
    f.close();
    QJsonObject root2;
    root2[QStringLiteral("list")] = tr;
    QFile g(root + QStringLiteral("/Vocabulary/en/ru"));
    g.open(QIODevice::WriteOnly);
    g.write(QJsonDocument(root2).toJson(QJsonDocument::Compact));
}
