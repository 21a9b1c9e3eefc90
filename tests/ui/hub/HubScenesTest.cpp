// The settings panel, the level page, the name popup, the leaderboard and the rate popup drawn by
// day and at night (screenshots in the build's screenshots/hub_scenes), in two more interface
// languages (Arabic, right to left, and Japanese), and driven by taps where their QML does the
// work: the switches' flips, the picker tiles, the share buttons, the rate popup's pages.
#include "HubCanvas.h"
#include "LeaderboardController.h"
#include "LevelExerciseSettingsController.h"
#include "Player.h"
#include "PopupRateAppController.h"
#include "SettingsController.h"
#include "SwitcherController.h"
#include "Theme.h"
#include "Words.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <QDir>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Builds the hub panels afresh in one QML document before each test, opens them by controller
// calls or taps, and checks the result in the drawn items, in the controllers and in the stored
// profile. DayAndNight is the shared check that most page tests pass through: it draws what is
// open in both themes, saves the pictures and compares the looks item by item. Changes that take
// time, such as slides, fades and downloads, are waited for with the QTRY macros, while stored
// values are compared at once after the tap. Replies of the fake HTTP client have to be scripted
// before the step that sends the request. The plugins are imported by name here so that the
// document's QML imports resolve in this executable.
Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(rewardsPlugin)
Q_IMPORT_QML_PLUGIN(hubPlugin)

namespace {

// The panels with stand-ins for what the scene binds.
const char* const kPanels = R"(
    ScreenPanel { id: home; controller: ScreenController { objectName: "homeCtl" } }
    ScreenPanel { id: progress; controller: ScreenController { objectName: "progressCtl" } }
    SettingsPanel {
        id: settings
        homeScene: home.controller
        progressScene: progress.controller
        popupRateAppController: rate.popup
        offlineNotice: offline.notice
        changeLanguagePanel: languages.list
    }
    ChangeLanguagePanel { id: languages; settingsController: settings.settings }
    LeaderboardPanel { id: board; homeScene: home.controller; offlineNotice: offline.notice }
    RateAppPopup { id: rate; offlineNotice: offline.notice }
    NoticePanel { id: offline; notice: OfflineNoticeController {} }
)";

// Shown texts, rectangles and themed pictures under `root`, with their colour or picture name.
QStringList Looks(QQuickItem* root)
{
    // The walk is breadth first over a list that grows while it is read, so the order depends only
    // on the item tree. DayAndNight relies on that order to pair the day and night entries by
    // index.
    QStringList out;
    QList<QQuickItem*> items{root};
    for (int k = 0; k < items.size(); ++k)
        items.append(items[k]->childItems());
    for (QQuickItem* item : std::as_const(items)) {
        if (!HubCanvas::Shown(item))
            continue;
        const QString cls = QString::fromLatin1(item->metaObject()->className());
        const QString where = QStringLiteral("%1 %2").arg(cls, item->objectName());
        const QColor colour = item->property("color").value<QColor>();
        // Class names are compared by prefix because QML appends a suffix to the class name of an
        // item that declares its own properties. The text prefix also takes in QQuickTextInput and
        // QQuickTextEdit. Empty texts and fully transparent rectangles are left out, as they have
        // no visible colour.
        if ((cls.startsWith(QLatin1String("QQuickText")) && !item->property("text").toString().isEmpty())
            || (cls.startsWith(QLatin1String("QQuickRectangle")) && colour.alpha() > 0))
            out << where + QLatin1Char('=') + colour.name(QColor::HexArgb);
        // A picture is recognised by having an imageName property at all; one whose name is empty
        // shows nothing to compare and is skipped.
        if (item->property("imageName").isValid() && !item->property("name").toString().isEmpty())
            out << where + QLatin1Char('=') + item->property("imageName").toString();
    }
    return out;
}

// Visible texts that still show a key: a text the language's table lacks.
QStringList KeysShown(QQuickItem* root)
{
    // Needs at least one underscore part after a capitalised start: MISC_DAY_SAT matches, while an
    // ordinary word in capitals such as OK does not.
    static const QRegularExpression key(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9a-z]+)+$"));
    QStringList out;
    QList<QQuickItem*> items{root};
    for (int k = 0; k < items.size(); ++k)
        items.append(items[k]->childItems());
    for (QQuickItem* item : std::as_const(items)) {
        // An item without a text property gives an empty string here, which the pattern cannot
        // match, so no check of the item's type is needed.
        const QString text = item->property("text").toString();
        if (HubCanvas::Shown(item) && key.match(text).hasMatch())
            out << text;
    }
    return out;
}

} // namespace

class HubScenesTest : public StartupFixture {
    Q_OBJECT

    std::unique_ptr<HubCanvas> canvas;
    // The document's outer Item, whose direct children are the panels of kPanels. It points into
    // the canvas, so it is valid only between init and cleanup.
    QQuickItem* root = nullptr;

    // Finds a panel's controller by its C++ type among the root's direct children. A null panelId
    // takes the first panel that fits, so a base type such as ScreenController needs the id to
    // tell panels apart. The result is null when nothing fits, and the callers below use it
    // without a check.
    template <typename T> T* Ctl(const char* panelId) const
    {
        for (QQuickItem* child : root->childItems()) {
            // A child without a controller property gives an invalid variant, which turns into a
            // null pointer and fails the cast, so such children are passed over.
            auto* ctl = qobject_cast<T*>(child->property("controller").value<QObject*>());
            if (ctl && (!panelId || child->objectName() == QLatin1String(panelId)))
                return ctl;
        }
        return nullptr;
    }
    SettingsController* Settings() const { return Ctl<SettingsController>(nullptr); }
    LeaderboardController* Board() const { return Ctl<LeaderboardController>(nullptr); }
    PopupRateAppController* Rate() const { return Ctl<PopupRateAppController>(nullptr); }

    // A failed QVERIFY in a helper marks the test as failed but returns from the helper only; the
    // calling test goes on with its next line. The same holds for DayAndNight and ScrollToEnd.
    void Save(const QString& name, const QImage& image)
    {
        const QString folder = QStringLiteral(SCREENSHOT_DIR);
        QDir().mkpath(folder);
        QVERIFY(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Draws what is shown by day and at night and saves both; at night every shown colour and
    // picture takes its night look, except the colours the palette keeps in both.
    void DayAndNight(const QString& name)
    {
        // Day is set explicitly because the theme is one shared instance and a step before may
        // have left it at night.
        Theme::instance()->SetNight(false);
        const QImage day = canvas->Grab();
        const QStringList dayLooks = Looks(root);
        QVERIFY2(!dayLooks.isEmpty(), qPrintable(name));
        QCOMPARE(KeysShown(root), QStringList());
        Theme::instance()->SetNight(true);
        const QImage night = canvas->Grab();
        const QStringList nightLooks = Looks(root);
        // Both pictures are saved before the looks are compared, so they are there to look at when
        // a comparison below fails.
        Save(name + QStringLiteral("-day"), day);
        Save(name + QStringLiteral("-night"), night);
        // Equal counts are needed before the loop, which reads both lists with the same index. A
        // different count means that an item appears in one theme only.
        QCOMPARE(nightLooks.size(), dayLooks.size());
        // Both looks: the flags, the sorry text, the picker numbers on a chosen tile.
        static const QStringList same{QStringLiteral("#ff748194"), QStringLiteral("Images/u_flag")};
        for (int k = 0; k < dayLooks.size(); ++k) {
            // Takes everything after the first equals sign, so for an entry ending in =#ff748194
            // the value is #ff748194. The values in the list above are matched as prefixes, which
            // lets u_flag cover every picture whose name begins that way.
            const QString value = dayLooks[k].section(QLatin1Char('='), 1);
            if (std::any_of(same.begin(), same.end(), [&](const QString& s) { return value.startsWith(s); }))
                continue;
            QVERIFY2(dayLooks[k] != nightLooks[k], qPrintable(name + QStringLiteral(": ") + dayLooks[k]));
            // A day picture must not merely change but turn into one with the night prefix.
            if (value.startsWith(QLatin1String("Images/d_")))
                QVERIFY2(nightLooks[k].contains(QLatin1String("=Images/n_")), qPrintable(nightLooks[k]));
        }
        Theme::instance()->SetNight(false);
    }

    // Sets contentY straight to the last position: content 2500 high in a view of 1700 gives 800.
    // The content has to be taller than the view. Pass `under` when several panels hold a
    // flickable of the same name, as the settings and the level page do.
    void ScrollToEnd(const char* flickable, QQuickItem* under = nullptr)
    {
        QQuickItem* f = canvas->Find(QString::fromLatin1(flickable), under);
        QVERIFY(f);
        f->setProperty("contentY", f->property("contentHeight").toReal() - f->height());
    }

    // Scripts the reply for the exact address the list asks for, so it must run before the board
    // is shown. The names cover a very long one, one with markup and one with an accent. Figures
    // fall with k: the first row has rank 1 and 98000 xp, the last has rank 8 and 98000 - 7 * 7321
    // = 46753 xp.
    void ServeLeaderboard()
    {
        QByteArray list = "{\"list\": [";
        const char* names[] = {"Anna", "Bartholomew Longname-Ferdinand the Third", "Chen Li", "<b>Dana</b>", "Émile",
                               "Fatima", "Gregor", "Hana"};
        // Only rows after the first get a leading comma, and quotes in a name are escaped, which
        // keeps the text valid JSON.
        for (int k = 0; k < 8; ++k)
            list += QStringLiteral("%1{\"id\": %2, \"rank\": %3, \"name\": \"%4\", \"xp\": %5, \"streak\": %6, \"crowns\": %7}")
                        .arg(k ? "," : "").arg(k + 10).arg(k + 1).arg(QString::fromUtf8(names[k]).replace(u'"', QStringLiteral("\\\"")))
                        .arg(98000 - k * 7321).arg(120 - k * 9).arg(40 - k * 3).toUtf8();
        list += "]}";
        http.ScriptOk(QUrl(Words::domain + QStringLiteral("/words.php?op=leaderlist&language=en")), list);
    }

private slots:
    void init()
    {
        InitFixture();
        UseInterfaceTexts(QStringLiteral("en"));
        // The profile is filled before the panels are made, so they find the name and the native
        // language from the start.
        Player::profile.name = QStringLiteral("Alexandra");
        Player::profile.native = QStringLiteral("de");
        canvas = std::make_unique<HubCanvas>();
        root = canvas->Make(QString::fromLatin1(kPanels));
        QVERIFY(root);
    }
    void cleanup()
    {
        // The pointer is dropped before the canvas it points into, and the canvas goes before the
        // fixture whose services its controllers use. The language is put back because
        // otherLanguages changes it.
        root = nullptr;
        canvas.reset();
        texts->SetLanguage(QStringLiteral("en"));
        CleanupFixture();
    }

    void settingsPanel()
    {
        Settings()->Show();
        DayAndNight(QStringLiteral("01-settings"));
        ScrollToEnd("scrollRect");
        DayAndNight(QStringLiteral("02-settings-bottom"));
        QCOMPARE(canvas->Find(QStringLiteral("userName"))->property("text").toString(), QStringLiteral("Alexandra"));
    }

    void namePopup()
    {
        Settings()->Show();
        canvas->Tap(canvas->Find(QStringLiteral("changeNameBtn")));
        QQuickItem* field = canvas->Find(QStringLiteral("userNameInputField"));
        // The popup takes time to come in, so its field is waited for before the tests read it or
        // take pictures.
        QTRY_VERIFY(HubCanvas::Shown(field));
        QCOMPARE(field->property("text").toString(), QStringLiteral("Alexandra"));
        DayAndNight(QStringLiteral("03-name-popup"));
        field->setProperty("text", QStringLiteral("Sasha"));
        canvas->Tap(canvas->Find(QStringLiteral("saveBtn")));
        // The stored name is compared without waiting, so saving has to happen within the tap
        // itself; only the popup's closing may take longer.
        QCOMPARE(Player::GetProfileDataFromLocal().name, QStringLiteral("Sasha"));
        QTRY_VERIFY(!HubCanvas::Shown(field));
        QCOMPARE(canvas->Find(QStringLiteral("userName"))->property("text").toString(), QStringLiteral("Sasha"));
    }

    // A tapped switch stores its option and ends its flip with the right look: on shows `onBtn`
    // and hides the knob; off shows the knob back at its place with the on look faded out.
    void switchFlipsByTap()
    {
        Settings()->Show();
        QQuickItem* sound = canvas->Find(QStringLiteral("mute"));
        QVERIFY(sound);
        QQuickItem* on = canvas->Find(QStringLiteral("onBtn"), sound);
        QQuickItem* off = canvas->Find(QStringLiteral("offBtn"), sound);
        // The knob's resting place is read before the first tap, as the flip moves it and both
        // directions must end with it back here.
        const qreal offX = off->x();
        QVERIFY(on->isVisible() && !off->isVisible());
        canvas->Tap(sound);
        QCOMPARE(Player::IsOptionEnabled(QStringLiteral("mute")), 0);
        QTRY_COMPARE(off->x(), offX);
        QTRY_COMPARE(on->opacity(), 0.0);
        QVERIFY(off->isVisible() && off->opacity() == 1.0);
        canvas->Tap(sound);
        QCOMPARE(Player::IsOptionEnabled(QStringLiteral("mute")), 1);
        QTRY_VERIFY(!off->isVisible());
        QVERIFY(on->isVisible() && on->opacity() == 1.0);
        QCOMPARE(off->x(), offX);
        // Sound off applies before its tap: that tap is muted, the one after sound on is not.
        QCOMPARE(audio.PlayedClips().size(), 2);
        QVERIFY(audio.PlayedClips()[0].muted);
        QVERIFY(!audio.PlayedClips()[1].muted);

        // The night switch re-skins at once.
        QQuickItem* night = canvas->Find(QStringLiteral("nightmode"));
        // The list is scrolled and drawn once before the tap, so that the tap meets the switch at
        // its new place.
        ScrollToEnd("scrollRect");
        canvas->Grab(100);
        canvas->Tap(night);
        QVERIFY(Theme::instance()->Night());
    }

    void levelPage()
    {
        // The level is chosen before the page opens, since the percentages checked below start
        // from it.
        Words::SetLevel(QStringLiteral("A2"));
        Settings()->Show();
        canvas->Tap(canvas->Find(QStringLiteral("levelSettingsBtn")));
        auto* page = Settings()->levelExerciseSettingsPage.data();
        QVERIFY(page && page->IsShown());
        DayAndNight(QStringLiteral("04-level-page"));

        // The minus of B1 and the plus of C1, by tap.
        canvas->Tap(canvas->Find(QStringLiteral("decreaseBtnB1")));
        // The point taken from B1 is now free to give out, which the split text shows as 1% and
        // C1's full-opacity plus button offers to take. Once C1 has it, nothing is left, so A1's
        // plus fades to 0.45 and a tap on it leaves A1 at 10.
        QCOMPARE(canvas->Find(QStringLiteral("percentageB1"))->property("text").toString(), QStringLiteral("19"));
        QVERIFY(canvas->Find(QStringLiteral("wordSplitTxt"))->property("text").toString().contains(QLatin1String("1%")));
        QCOMPARE(canvas->Find(QStringLiteral("increaseBtnC1"))->opacity(), 1.0);
        canvas->Tap(canvas->Find(QStringLiteral("increaseBtnC1")));
        QCOMPARE(canvas->Find(QStringLiteral("percentageC1"))->property("text").toString(), QStringLiteral("1"));
        QCOMPARE(canvas->Find(QStringLiteral("increaseBtnA1"))->opacity(), 0.45);
        canvas->Tap(canvas->Find(QStringLiteral("increaseBtnA1"))); // unusable
        QCOMPARE(canvas->Find(QStringLiteral("percentageA1"))->property("text").toString(), QStringLiteral("10"));

        // The settings panel behind this page has a scrollRect too, so the search is limited to
        // the page.
        ScrollToEnd("scrollRect", canvas->Find(QStringLiteral("levelExerciseSettingsPage")));
        canvas->Grab(100);
        QQuickItem* tile = canvas->Find(QStringLiteral("exercise_duration_15"));
        QVERIFY(HubCanvas::Shown(tile));
        canvas->Tap(tile);
        QCOMPARE(Player::GetProfileDataFromLocal().gameSettings.exercise_size, 15);
        QTRY_COMPARE(canvas->Find(QStringLiteral("On"), tile)->opacity(), 1.0);
        // Waits for the old choice, 10, to lose its mark as well; otherwise the pictures below
        // could catch two tiles marked at once.
        QTRY_VERIFY(!canvas->Find(QStringLiteral("On"), canvas->Find(QStringLiteral("exercise_duration_10")))->isVisible());
        DayAndNight(QStringLiteral("05-level-page-bottom"));
    }

    void leaderboard()
    {
        ServeLeaderboard();
        Board()->Show();
        QTRY_COMPARE(canvas->FindAll(QStringLiteral("leaderName")).size(), 8);
        // Index 3 is the name with markup. Its text must still hold the tags as characters.
        QCOMPARE(canvas->FindAll(QStringLiteral("leaderName"))[3]->property("text").toString(), QStringLiteral("<b>Dana</b>"));
        DayAndNight(QStringLiteral("06-leaderboard"));
        canvas->Tap(canvas->Find(QStringLiteral("homeSceneBtn")));
        QVERIFY(!Board()->IsShown());
        QVERIFY(root->findChild<ScreenController*>(QStringLiteral("homeCtl"))->IsShown());
    }

    // The rate popup's pages by tap: ask, remind later, and the form opened from the settings.
    void ratePopup()
    {
        PopupRateAppController* rate = Rate();
        rate->ShowSubPopup(rate->askRate, false);
        DayAndNight(QStringLiteral("07-rate-ask"));
        canvas->Tap(canvas->Find(QStringLiteral("laterBtn")));
        // One page slides out while the other comes in, so both conditions are waited for together
        // before the picture is taken.
        QTRY_VERIFY(rate->remindAgain->IsShown() && !rate->askRate->IsShown());
        DayAndNight(QStringLiteral("08-rate-later"));
        canvas->Tap(canvas->Find(QStringLiteral("remind_1month")));
        QTRY_VERIFY(!rate->IsShown());
        // The time reads month first: one month after the fixture's 1 March 2024, 10:00, is 1
        // April.
        QCOMPARE(Player::GetRatePopupTime(), QStringLiteral("04/01/2024 10:00:00"));

        rate->ShowSubPopup(rate->askRate, false);
        canvas->Tap(canvas->Find(QStringLiteral("dislikeBtn")));
        QTRY_VERIFY(rate->sad->IsShown());
        DayAndNight(QStringLiteral("09-rate-sorry"));
        canvas->Tap(canvas->Find(QStringLiteral("noThanksBtn")));
        QTRY_VERIFY(!rate->IsShown() && !rate->sad->IsShown());

        Settings()->Show();
        // The request passes from the settings controller to the rate popup through the binding
        // made in kPanels, and opens the form directly without the ask page.
        Settings()->WriteDevelopers();
        QTRY_VERIFY(rate->messageUs->IsShown());
        canvas->Find(QStringLiteral("inputFieldMsg"))->setProperty("text", QStringLiteral("Great app, but the night mode could be darker."));
        DayAndNight(QStringLiteral("10-rate-write"));
        // The reply is set before the tap that sends. The count of 1 below also shows that none of
        // the earlier steps of this test sent a request.
        http.SetDefault(FakeHttpClient::Ok({}));
        canvas->Tap(canvas->Find(QStringLiteral("sendBtn")));
        QTRY_COMPARE(http.Requests().size(), 1);
        // The encoded form of the address is checked, where the space of the message has to appear
        // as %20.
        QVERIFY(http.Requests()[0].url.toEncoded().contains("msg=Great%20app"));
    }

    // Long texts of two more languages fit their places; no key shows instead of a text.
    void otherLanguages_data()
    {
        // Every row runs between its own init and cleanup, so each language starts with new panels
        // built in English.
        QTest::addColumn<QString>("language");
        QTest::newRow("ar") << "ar";
        QTest::newRow("ja") << "ja";
        QTest::newRow("de") << "de";
    }
    void otherLanguages()
    {
        QFETCH(QString, language);
        // The language changes after the panels exist, so this also checks that texts already
        // bound follow the switch.
        texts->SetLanguage(language);
        Settings()->Show();
        canvas->Grab();
        QCOMPARE(KeysShown(root), QStringList());
        Save(QStringLiteral("11-settings-") + language, canvas->Grab(50));
        Settings()->ShowLevelExerciseSettings();
        canvas->Grab();
        QCOMPARE(KeysShown(root), QStringList());
        Save(QStringLiteral("12-level-page-") + language, canvas->Grab(50));
        // The level page is closed first so that it does not stay open beneath the rate popup in
        // the next pictures and key checks.
        Settings()->levelExerciseSettingsPage->ClosePage();
        Rate()->ShowSubPopup(Rate()->askRate, false);
        canvas->Grab();
        QCOMPARE(KeysShown(root), QStringList());
        Save(QStringLiteral("13-rate-ask-") + language, canvas->Grab(50));
        // ShowSubPopup opened the popup on a page; SwitchSubPopup changes the page within the open
        // popup, and the new page must be shown before it is saved.
        Rate()->SwitchSubPopup(Rate()->sad);
        QTRY_VERIFY(Rate()->sad->IsShown());
        Save(QStringLiteral("14-rate-sorry-") + language, canvas->Grab());
        QCOMPARE(KeysShown(root), QStringList());
        Rate()->SwitchSubPopup(Rate()->messageUs);
        QTRY_VERIFY(Rate()->messageUs->IsShown());
        Save(QStringLiteral("15-rate-write-") + language, canvas->Grab());
        QCOMPARE(KeysShown(root), QStringList());
    }
};

QTEST_MAIN(HubScenesTest)
#include "HubScenesTest.moc"
