// The first-run native-language list and its rows.
#include "Breadcrumbs.h"
#include "LanguageController.h"
#include "Languages.h"
#include "Player.h"
#include "SelectLanguageController.h"
#include "StartupFixture.h"
#include "TestController.h"
#include "Vocabulary.h"

#include <QtTest>

// Drives SelectLanguageController through showing, tapping a row, skipping and continuing, then
// reads the effects back from global state: Player::profile, the fixture's key store and its
// record of played clips. One test works a single LanguageController row without a list. Screens
// are locals wired by address and declared before the list, so they outlive it. QtTest runs init
// and cleanup around each test, which matters because the profile and store are shared between
// tests.
class LanguageListTest : public StartupFixture {
    Q_OBJECT

    static QStringList SelectedRows(const LanguageListController& list)
    {
        QStringList out;
        for (const auto& row : list.Rows())
            if (row && row->IsSelected())
                out << row->language.code;
        return out;
    }

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    void languageListStartsANewLearner()
    {
        // Leftovers of an earlier learner: without them the empty date and the name "Player"
        // checked below could pass with no reset at all.
        store.SetString(PrefKeys::GameFirstLaunchDate, QStringLiteral("01/01/2024 10:00:00"));
        Player::profile.name = QStringLiteral("Old");
        TestController test;
        SelectLanguageController list;
        list.testController = &test;
        list.Show();
        QVERIFY(Player::GetGameFirstLaunchDate().isEmpty());
        QCOMPARE(Player::profile.name, QStringLiteral("Player"));
        QCOMPARE(Player::profile.native, QStringLiteral("uk"));
        QCOMPARE(Player::profile.gameSettings.gameVoice, QStringLiteral("MALE"));
        QCOMPARE(list.Rows().size(), int(Languages::list().size()));
        QVERIFY(!list.ContinueEnabled());
        // No row shows as selected before a tap, although the new profile's language is "uk".
        QCOMPARE(SelectedRows(list), QStringList());
        // Showing the list changes the profile in memory; the Profile key appears in the store
        // once a row is tapped, as checked below.
        QVERIFY(!store.HasKey(PrefKeys::Profile));

        // Looked up by code, so the order of the rows does not matter. If "de" is missing, -1
        // stays and the check stops the test before TapRow gets it.
        int de = -1;
        for (int k = 0; k < list.Rows().size(); ++k)
            if (list.Rows()[k]->language.code == QLatin1String("de"))
                de = k;
        QVERIFY(de >= 0);
        audio.Clear();
        list.TapRow(de);
        QCOMPARE(audio.PlayedClips().size(), 1);
        QCOMPARE(Player::profile.native, QStringLiteral("de"));
        QVERIFY(list.ContinueEnabled());
        QCOMPARE(SelectedRows(list), QStringList{QStringLiteral("de")});
        QVERIFY(store.HasKey(PrefKeys::Profile));
        QCOMPARE(Vocabulary::list()[3].native, QStringLiteral("tr3"));
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 2")));

        // Showing the list again redraws and clears nothing.
        const auto rows = list.RowObjects();
        list.Hide();
        list.Show();
        QCOMPARE(Player::profile.native, QStringLiteral("de"));
        QCOMPARE(list.RowObjects(), rows);
        QVERIFY(list.ContinueEnabled());
    }

    // The row is selected because its code equals the profile's native language. With
    // skipBtnHightlight set, SwitchDesign drops the highlight although the two codes still match.
    void rowHighlight()
    {
        Player::profile.native = QStringLiteral("fr");
        LanguageController row;
        row.language = {QStringLiteral("fr"), QStringLiteral("FRANÇAISE"), QStringLiteral("french")};
        row.Start();
        QVERIFY(row.IsSelected());
        QCOMPARE(row.Flag(), QStringLiteral("Images/u_flag_fr"));
        row.skipBtnHightlight = true;
        row.SwitchDesign();
        QVERIFY(!row.IsSelected());
    }

    void skipTestGoesToRegistrationAtA1()
    {
        Player::profile.gameSettings.levelData.level = QStringLiteral("B2");
        ScreenController reg;
        TestController test;
        SelectLanguageController list;
        list.Show();
        list.testController = &test;
        list.registerFakeEmail = &reg;
        // Cleared after Show, so the empty list at the end speaks for the skip alone; Continue, in
        // the next test, plays one clip.
        audio.Clear();
        list.SkipTestContinue();
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("A1"));
        QVERIFY(reg.IsShown());
        QVERIFY(!list.IsShown());
        QVERIFY(audio.PlayedClips().isEmpty());
    }

    void continueOpensTheLevelChoice()
    {
        ScreenController level;
        TestController test;
        test.selectLevel = &level;
        SelectLanguageController list;
        list.testController = &test;
        list.Show();
        // Set to 0 after Show, so the 1 read at the end must come from Continue.
        store.SetInt(PrefKeys::LearnInstantly, 0);
        audio.Clear();
        list.Continue();
        QVERIFY(!list.IsShown());
        QVERIFY(test.IsShown());
        QVERIFY(level.IsShown());
        QCOMPARE(audio.PlayedClips().size(), 1);
        QCOMPARE(Player::LearnInstantly(), 1);
    }
};

QTEST_MAIN(LanguageListTest)
#include "LanguageListTest.moc"
