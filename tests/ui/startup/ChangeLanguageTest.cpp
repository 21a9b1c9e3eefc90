// The settings-side native-language list (controller and its QML panel) and TempoChanger, offscreen,
// with the memory preference store, a small vocabulary whose translations differ per language,
// the build's interface texts and the recording audio output.
#include "AudioManagerController.h"
#include "BuiltInResources.h"
#include "ChangeLanguageController.h"
#include "CoreState.h"
#include "LanguageController.h"
#include "Languages.h"
#include "Player.h"
#include "TempoChanger.h"
#include "Vocabulary.h"
#include "platform/AudioOutput.h"
#include "platform/FakeAudioOutput.h"
#include "platform/Localization.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"
#include "platform/Services.h"
#include "platform/Tween.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Drives the native-language list first as a bare controller wired to plain items, then inside its
// real QML panel, and finally checks the clip that TempoChanger makes and plays. Making the panel
// visible fills the list, TapRow picks a language, and Continue redraws the settings and hides the
// panel. Results are read back from the player profile, the vocabulary, the interface texts, the
// memory store and the recorded clips. The tests share that state, so init rebuilds it before each
// one, while the texts and the vocabulary files are made once in initTestCase.
Q_IMPORT_QML_PLUGIN(startupPlugin)

namespace {

// Must stay above 3, because a test reads the word at index 3 directly.
constexpr int kWords = 6;
// Languages that get a translation file. The tests rely on de, es and fr; the number of rows
// expected in the list comes from Languages::list(), not from here.
const char* const kCodes[] = {"en", "uk", "de", "fr", "es"};

// Vocabulary of kWords words; in language <code> word k translates as "<code>:<k>".
void WriteVocabulary(const QString& root)
{
    // QFile::open creates no folders, so the whole path has to exist before the first write.
    QDir().mkpath(root + QStringLiteral("/Vocabulary/en"));
    // A failed QVERIFY returns only from this lambda: the failure is recorded, but the loops below
    // carry on with the next file.
    auto write = [&](const QString& name, const QJsonArray& list) {
        QFile f(root + QStringLiteral("/Vocabulary/en/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("list"), list}}).toJson(QJsonDocument::Compact));
    };
    // Words and translations are matched by position alone, since a translation entry holds no
    // word: entry 3 of the "de" file, "de:3", belongs to "word3".
    QJsonArray words;
    for (int k = 0; k < kWords; ++k)
        words.append(QJsonObject{{QStringLiteral("alien"), QStringLiteral("word%1").arg(k)},
                                 {QStringLiteral("lv"), QStringLiteral("A1")},
                                 {QStringLiteral("localFile"), 0}});
    write(QStringLiteral("en_vocabulary"), words);
    for (const char* code : kCodes) {
        QJsonArray tr;
        for (int k = 0; k < kWords; ++k)
            tr.append(QJsonObject{{QStringLiteral("native"), QStringLiteral("%1:%2").arg(QLatin1String(code)).arg(k)}});
        write(QString::fromLatin1(code), tr);
    }
}

// Gives the index that TapRow expects, or -1 when no row has the code. Empty entries are skipped,
// and the first match wins.
int RowOf(const ChangeLanguageController& list, const QString& code)
{
    for (int k = 0; k < list.Rows().size(); ++k)
        if (list.Rows()[k] && list.Rows()[k]->language.code == code)
            return k;
    return -1;
}

// Codes of the rows that show the selected background.
QStringList SelectedRows(const ChangeLanguageController& list)
{
    // Selection is judged by the picture drawn, not by a flag. The day and night pictures share
    // the "_active" ending, so one check serves both themes, and two codes in the result would
    // mean two rows look selected.
    QStringList out;
    for (const auto& row : list.Rows())
        if (row && Ui::ImageName(row->bg).endsWith(QLatin1String("_active")))
            out << row->language.code;
    return out;
}

// Stands in for the settings panel: counts redraws and notes what the list looked like then.
class FakeSettings : public QObject {
    Q_OBJECT
public:
    int redraws = 0;
    // Fixes the order of events: true only when the redraw came while the list was still on
    // screen.
    bool listShownAtRedraw = false;
    // Stays -1 until a redraw, and also when no audio is set, so it cannot be confused with a
    // redraw that found zero clips.
    int clipsAtRedraw = -1;
    // Not owned. When null, a redraw records the list as not shown.
    QQuickItem* list = nullptr;
    FakeAudioOutput* audio = nullptr;

public slots:
    // Has to remain a slot with this exact name: the controller gets the panel as a plain QObject
    // and does not know this class, so it can only reach the method through the meta-object.
    void DrawGameTranslation()
    {
        ++redraws;
        listShownAtRedraw = list && list->isVisible();
        clipsAtRedraw = audio ? int(audio->PlayedClips().size()) : -1;
    }
};

} // namespace

class ChangeLanguageTest : public QObject {
    Q_OBJECT

private:
    // Two separate folders: the first is handed over as the data folder, the second is the
    // resource root holding the small vocabulary. Both are deleted with the test object.
    QTemporaryDir dataDir, resources;
    // Built in initTestCase rather than here, once the environment variables are set, and then
    // kept for the whole run.
    std::unique_ptr<Localization> texts;
    // Handed out by address, as is the audio output below. init assigns fresh values to both
    // instead of replacing the objects, so the pointers stay valid.
    MemoryPreferenceStore store;
    FakeAudioOutput audio;

    // A list with plain items for its scene references and the app's row template; the panel is
    // hidden until Show.
    struct Fixture {
        // Declared before the row component, which is constructed with its address and must be
        // destroyed first.
        QQmlEngine engine;
        QQmlComponent row{&engine};
        QQuickItem panel, rows, background, continueBtn, continueTxt, title;
        // Declared last so that it is destroyed first, while the items it points to still exist.
        ChangeLanguageController list;
        Fixture()
        {
            // The component comes from memory, so it is compiled at once and isReady can be asked
            // on the next line.
            row.setData("import startup\nLanguageRow {}", QUrl(QStringLiteral("qrc:/row.qml")));
            // On failure this returns from the constructor, leaving the list without a panel or a
            // row template.
            QVERIFY2(row.isReady(), qPrintable(row.errorString()));
            // A QQuickItem starts out visible, and setting it visible again changes nothing.
            // Hiding it first makes the first Show a real change, which is what fills the list.
            panel.setVisible(false);
            list.SetPanel(&panel);
            list.languageList = &rows;
            list.rowTemplate = &row;
            list.bg = &background;
            list.continueBtnBg = &continueBtn;
            list.continueBtnTxt = &continueTxt;
            list.selectLanguageTxt = &title;
        }
        void Show() { panel.setVisible(true); }
        void Hide() { panel.setVisible(false); }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(dataDir.isValid() && resources.isValid());
        // Both variables are set before Localization is constructed below.
        qputenv("WORDS_DATA_DIR", dataDir.path().toUtf8());
        qputenv("WORDS_RESOURCES", WORDS_REPO_RESOURCES);
        texts = std::make_unique<Localization>();
        // Stops the run early with a clear message, since a failure in initTestCase skips all the
        // tests. Without the French file, the text checks would fail later for a less obvious
        // reason.
        QVERIFY2(QFile::exists(QDir(texts->QmFolder()).filePath(QStringLiteral("app_fr.qm"))),
                 "the interface texts are built");
        Services::SetTexts(texts.get());
        RegisterPlatformQml(nullptr);
        WriteVocabulary(resources.path());
    }

    // Order matters here: resets come first, then the services and the player, then the
    // vocabulary, and the audio manager last, when the output it plays through is registered.
    void init()
    {
        CoreState::ResetForTests();
        Services::Reset();
        // Drops the clips and the volume that an earlier test left, such as the 0.4 set by the
        // tempo test.
        audio = FakeAudioOutput();
        Services::SetAudio(&audio);
        Services::SetTexts(texts.get());
        store = MemoryPreferenceStore();
        Player::SetStore(&store);
        Player::profile = Profile();
        Player::hasProfile = true;
        // Set before the vocabulary loads, so each test starts with translations of the form
        // "de:0" to "de:5".
        Player::profile.native = QStringLiteral("de");
        texts->SetLanguage(QStringLiteral("de"));
        BuiltInResources::SetRoot(resources.path());
        // Without this reset, the French translations chosen in an earlier test could still be
        // loaded.
        Vocabulary::ResetForTests();
        Vocabulary::EnsureLoaded();
        // With a scale of zero the tests need not wait for animations and can check the end state
        // on the next line.
        Tween::SetDurationScale(0);
        NightMode::SetSourceForTests({});
        AudioManagerController::ResetForTests();
        (new AudioManagerController())->Setup();
    }

    void cleanup()
    {
        AudioManagerController::ResetForTests();
        NightMode::SetSourceForTests({});
        Services::Reset();
        CoreState::ResetForTests();
    }

    // ---- the settings list ----
    void opensWithTheCurrentLanguageSelected_data()
    {
        // Column names and types must match the QFETCH lines of the test, which look them up by
        // name.
        QTest::addColumn<bool>("night");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("colours"); // background, Continue text, title
        QTest::newRow("day") << false << "Images/d_btn_select_language_active" << "Images/d_btn_select_language"
                             << "Images/d_btn_round" << QStringList{"#F7F6FD", "#FFFFFF", "#2EC4C7"};
        QTest::newRow("night") << true << "Images/n_btn_select_language_active" << "Images/n_btn_select_language"
                               << "Images/n_btn_round" << QStringList{"#273241", "#E8D6CB", "#119DA4"};
    }
    void opensWithTheCurrentLanguageSelected()
    {
        QFETCH(bool, night);
        QFETCH(QString, selected);
        QFETCH(QString, plain);
        QFETCH(QString, button);
        QFETCH(QStringList, colours);
        // Set before the list is shown, because pictures and colours are checked straight after.
        // The lambda copies the flag, so it does not depend on this function's locals.
        NightMode::SetSourceForTests([night] { return night; });
        Fixture f;
        f.Show();
        QCOMPARE(f.list.Rows().size(), int(Languages::list().size()));
        QCOMPARE(SelectedRows(f.list), QStringList{QStringLiteral("de")});
        for (const auto& row : f.list.Rows())
            QCOMPARE(Ui::ImageName(row->bg), row->language.code == QLatin1String("de") ? selected : plain);
        // The language already in use does not count as a choice, so there is nothing to continue
        // with yet.
        QVERIFY(!f.list.ContinueEnabled());
        QVERIFY(!f.continueBtn.isEnabled());
        QCOMPARE(Ui::ImageName(&f.continueBtn), button);
        // A plain QQuickItem has no colour of its own, so this reads the dynamic property that the
        // controller created by setting it.
        QCOMPARE(f.background.property("color").value<QColor>(), QColor(colours[0]));
        QCOMPARE(f.continueTxt.property("color").value<QColor>(), QColor(colours[1]));
        QCOMPARE(f.title.property("color").value<QColor>(), QColor(colours[2]));
        // Opening the list changes nothing stored.
        QVERIFY(!store.HasKey(PrefKeys::Profile));
    }

    void continueIsDisabledUntilARowTapAndAgainAtTheNextShowing()
    {
        Fixture f;
        f.Show();
        QVERIFY(!f.continueBtn.isEnabled());

        // Setting the language by itself enables nothing.
        f.list.SetLanguage(QStringLiteral("es"));
        QVERIFY(!f.list.ContinueEnabled());
        QVERIFY(!f.continueBtn.isEnabled());

        const int fr = RowOf(f.list, QStringLiteral("fr"));
        QVERIFY(fr >= 0);
        // Leaves only sounds made by the tap itself, so a count of exactly one is meaningful.
        audio.Clear();
        f.list.TapRow(fr);
        QCOMPARE(audio.PlayedClips().size(), 1);
        QCOMPARE(audio.PlayedClips()[0].name, QStringLiteral("tap"));
        QVERIFY(f.list.ContinueEnabled());
        QVERIFY(f.continueBtn.isEnabled());
        QCOMPARE(SelectedRows(f.list), QStringList{QStringLiteral("fr")});

        f.Hide();
        f.Show();
        QVERIFY(!f.list.ContinueEnabled());
        QVERIFY(!f.continueBtn.isEnabled());
        // Rebuilt rows, not added ones, with the new language selected.
        QCOMPARE(f.list.Rows().size(), int(Languages::list().size()));
        QCOMPARE(SelectedRows(f.list), QStringList{QStringLiteral("fr")});
    }

    void choosingALanguageSwitchesTextsAndTranslationsAndSaves()
    {
        Fixture f;
        f.Show();
        QCOMPARE(Vocabulary::list()[3].native, QStringLiteral("de:3"));
        // Kept for comparison: the test asks only that the title changes, so rewording either
        // translation does not break it.
        const QString germanTitle = texts->Text(QStringLiteral("LANGUAGE_TITLE"));
        // Attached before the tap, so a language that is switched twice would show up as a count
        // of 2.
        QSignalSpy switches(texts.get(), &Localization::languageChanged);

        f.list.TapRow(RowOf(f.list, QStringLiteral("fr")));
        QCOMPARE(Player::profile.native, QStringLiteral("fr"));
        QCOMPARE(texts->Language(), QStringLiteral("fr"));
        QCOMPARE(switches.size(), 1);
        QVERIFY(texts->Text(QStringLiteral("LANGUAGE_TITLE")) != germanTitle);
        for (int k = 0; k < kWords; ++k)
            QCOMPARE(Vocabulary::list()[k].native, QStringLiteral("fr:%1").arg(k));
        QVERIFY(store.HasKey(PrefKeys::Profile));
        // Reads the saved profile back, which catches a change made only in memory.
        QCOMPARE(Player::GetProfileDataFromLocal().native, QStringLiteral("fr"));
        // The settings list starts nobody: the first-run flag stays unwritten.
        QVERIFY(!store.HasKey(PrefKeys::LearnInstantly));
    }

    void continueRedrawsTheSettingsPanelThenHides()
    {
        Fixture f;
        FakeSettings settings;
        settings.list = &f.panel;
        settings.audio = &audio;
        f.list.SetSettingsController(&settings);
        f.Show();
        f.list.TapRow(RowOf(f.list, QStringLiteral("es")));
        // Removes the sound of the row tap. The one clip counted at the redraw can then only be
        // Continue's own.
        audio.Clear();
        f.list.Continue();
        QCOMPARE(settings.redraws, 1);
        QCOMPARE(settings.clipsAtRedraw, 1); // the tap sound came first
        QVERIFY(settings.listShownAtRedraw);
        QVERIFY(!f.panel.isVisible());
    }

    void continueWithoutASettingsPanelOnlyHides()
    {
        QObject noRedraw;
        // Covers no panel at all and an object without the redraw slot. The cast gives both list
        // entries the same type, which the loop needs.
        for (QObject* settings : {static_cast<QObject*>(nullptr), &noRedraw}) {
            Fixture f;
            f.list.SetSettingsController(settings);
            f.Show();
            audio.Clear();
            // The warning is required as well as silenced: ignoreMessage fails the test if the
            // message never appears.
            if (settings)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DrawGameTranslation")));
            f.list.Continue();
            QCOMPARE(audio.PlayedClips().size(), 1);
            QVERIFY(!f.panel.isVisible());
        }
        // A settings panel that went away is not called.
        Fixture f;
        // On the heap so that it can be deleted while the list still refers to it. The controller
        // must then report null instead of a dangling pointer.
        auto* gone = new FakeSettings;
        f.list.SetSettingsController(gone);
        delete gone;
        QCOMPARE(f.list.SettingsController(), nullptr);
        f.list.Continue();
        QVERIFY(!f.panel.isVisible());
    }

    // The QML panel: rows from its template, the button's state and the title in the new language.
    void panelInQml()
    {
        QQmlEngine engine;
        // Makes the engine evaluate its translated bindings again. Without it, the title and
        // button would keep their German texts after the tap.
        connect(texts.get(), &Localization::languageChanged, &engine, &QQmlEngine::retranslate);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/startup/ChangeLanguagePanel.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Declared before the panel object, so the panel is destroyed before its parent item.
        QQuickItem screen;
        screen.setSize({1080, 1920});
        // Creation is split in two so that the panel already has its 1080 by 1920 parent when
        // bindings and completion handlers run.
        std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
        auto* panel = qobject_cast<QQuickItem*>(object.get());
        QVERIFY(panel);
        panel->setParentItem(&screen);
        component.completeCreate();
        FakeSettings settings;
        settings.list = panel;
        panel->setProperty("settingsController", QVariant::fromValue<QObject*>(&settings));
        auto* list = panel->property("controller").value<ChangeLanguageController*>();
        auto* rows = panel->property("languageList").value<QQuickItem*>();
        auto* button = panel->property("continueButton").value<QQuickItem*>();
        QVERIFY(list && rows && button);
        QVERIFY(!panel->isVisible());
        QVERIFY(list->Rows().isEmpty());

        panel->setVisible(true);
        // Counts the items really placed in the scene, where the controller's own list could hide
        // leftovers.
        QCOMPARE(rows->childItems().size(), int(Languages::list().size()));
        QCOMPARE(SelectedRows(*list), QStringList{QStringLiteral("de")});
        QVERIFY(!button->isEnabled());
        QCOMPARE(list->selectLanguageTxt->property("text").toString(), texts->Text(QStringLiteral("LANGUAGE_TITLE")));

        list->TapRow(RowOf(*list, QStringLiteral("fr")));
        QVERIFY(button->isEnabled());
        // The panel's own texts follow at once.
        QCOMPARE(list->selectLanguageTxt->property("text").toString(), QStringLiteral("Choisis ta langue maternelle"));
        QCOMPARE(button->property("text").toString(), QStringLiteral("Continuer"));

        // Emits the button's signal directly, so no window or mouse event is needed.
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(settings.redraws, 1);
        QVERIFY(!panel->isVisible());

        // Shown again: the old rows are gone and Continue is off.
        panel->setVisible(true);
        // Rows released with deleteLater remain children until their delete events are handled. No
        // event loop runs here, so they are delivered by hand before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rows->childItems().size(), int(Languages::list().size()));
        QVERIFY(!button->isEnabled());
        QCOMPARE(SelectedRows(*list), QStringList{QStringLiteral("fr")});
    }

    // ---- TempoChanger ----
    void tempoChangerRetimesAndPlays_data()
    {
        QTest::addColumn<QString>("inputClip");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("played");
        // The played name is the last part of the path plus "_tempo", so "Audio/GB_MALE/0" becomes
        // "0_tempo". A bare name is looked up under "Audio/".
        QTest::newRow("bare name") << "lesson_over" << "Audio/lesson_over" << "lesson_over_tempo";
        QTest::newRow("resource path") << "Audio/correct_answer" << "Audio/correct_answer" << "correct_answer_tempo";
        QTest::newRow("pronunciation") << "Audio/GB_MALE/0" << "Audio/GB_MALE/0" << "0_tempo";
    }
    void tempoChangerRetimesAndPlays()
    {
        QFETCH(QString, inputClip);
        QFETCH(QString, resource);
        QFETCH(QString, played);
        const auto source = BuiltInSounds::Load(resource);
        QVERIFY(source);
        TempoChanger changer;
        QCOMPARE(changer.tempo, 1.2);
        changer.inputClip = inputClip;
        audio.SetVolume(0.4f);
        changer.Start();
        QCOMPARE(audio.PlayedClips().size(), 1);
        const auto& clip = audio.PlayedClips()[0];
        QCOMPARE(clip.name, played);
        QCOMPARE(clip.volume, 0.4f); // the source's volume is left as it is
        // A higher tempo shortens the clip: 3 s at 1.2 gives 2.5 s. The allowed difference is then
        // 0.02 + 0.03 * 2.5 = 0.095 s.
        const double expected = source->lengthSeconds() / 1.2;
        QVERIFY2(std::abs(clip.lengthSeconds - expected) <= 0.02 + 0.03 * expected,
                 qPrintable(QStringLiteral("%1 s from %2 s").arg(clip.lengthSeconds).arg(source->lengthSeconds())));
        QCOMPARE(changer.clip()->frequency, source->frequency);
        QCOMPARE(changer.clip()->channels, source->channels);
    }

    void tempoChangerPlaysNothingWithoutAClip_data()
    {
        QTest::addColumn<QString>("inputClip");
        QTest::addColumn<double>("tempo");
        // Either the clip name is refused or the tempo is not positive. The tempo rows name a
        // plain resource path, so there only the tempo can be the reason for silence.
        QTest::newRow("no clip") << "" << 1.2;
        QTest::newRow("missing sound") << "Audio/no_such_sound" << 1.2;
        QTest::newRow("outside the resources") << "../Audio/tap" << 1.2;
        QTest::newRow("absolute path") << (QStringLiteral(WORDS_REPO_RESOURCES) + "/Audio/tap") << 1.2;
        QTest::newRow("zero tempo") << "Audio/tap" << 0.0;
        QTest::newRow("negative tempo") << "Audio/tap" << -1.0;
    }
    void tempoChangerPlaysNothingWithoutAClip()
    {
        QFETCH(QString, inputClip);
        QFETCH(double, tempo);
        TempoChanger changer;
        changer.inputClip = inputClip;
        changer.tempo = tempo;
        changer.Start();
        QVERIFY(audio.PlayedClips().isEmpty());
        // No clip may be built at all, not merely left unplayed.
        QVERIFY(!changer.clip());
    }

    void tempoChangerStartsFromQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Start has to stay callable from QML. The completion handler runs inside create(), after
        // inputClip is set, so the clip is already recorded when create() returns.
        component.setData("import QtQuick\nimport startup\n"
                          "TempoChanger { inputClip: \"Audio/lesson_over\"; Component.onCompleted: Start() }",
                          QUrl(QStringLiteral("qrc:/tempo.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        QCOMPARE(audio.PlayedClips().size(), 1);
        QCOMPARE(audio.PlayedClips()[0].name, QStringLiteral("lesson_over_tempo"));
        QCOMPARE(object->property("tempo").toDouble(), 1.2);
    }
};

// The .moc include that follows is needed because classes with Q_OBJECT are defined in this source
// file.
QTEST_MAIN(ChangeLanguageTest)
#include "ChangeLanguageTest.moc"
