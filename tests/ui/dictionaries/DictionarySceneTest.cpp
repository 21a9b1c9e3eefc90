// Every dictionary screen drawn offscreen, by day and at night, in a small harness with the
// tab, the learner's tiles on a stand-in exercises panel and the dictionary pages; screenshots
// in the build folder.
#include "DictionaryFixture.h"

#include "CategoryList.h"
#include "Composer.h"
#include "DictionariesTab.h"
#include "DictionaryPage.h"
#include "SubjectDictionary.h"
#include "Theme.h"
#include "UserDictionaries.h"
#include "WordRows.h"
#include "Words.h"
#include "SceneCanvas.h"

#include <QDir>
#include <QFile>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Loads one QML scene, walks its controllers from screen to screen as a learner would, and checks
// by object name which items are visible. The profile and the scripted server replies are filled
// before the load, the controllers are then fetched from the scene by type, and each stop ends in
// a screenshot. The stops build on one another, so every page or popup is closed before the next
// one opens. The two plugin imports link the static QML modules in, which the harness needs for
// its own import lines.
Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(dictionariesPlugin)

namespace {
// The panel with the id exercises serves as both the exercises and the home scene. The tiles reach
// the dictionary pages through the id pages, and the countdown is an empty panel that exists only
// as a target for starts.
const QByteArray kHarness = R"(
import QtQuick
import dictionaries
import ui
Item {
    width: 1080; height: 1920
    ScreenPanel {
        anchors.fill: parent
        controller: ScreenController { id: exercises; objectName: "exercises" }
        Rectangle { anchors.fill: parent; color: Theme.background }
        UserDictionaryTiles { x: 60; y: 60; width: 960; exercisesScene: exercises; pages: pages } // as in the exercise list
    }
    ScreenPanel {
        anchors.fill: parent
        controller: ScreenController { id: countdown; objectName: "countdown" }
    }
    DictionariesPanel { exercisesScene: exercises; homeScene: exercises }
    UserDictionaryPages { id: pages; fakeLessonCountdownScene: countdown }
}
)";
} // namespace

// Qt Test runs init and cleanup around each data row, so the day and night walks each get a new
// canvas and a newly initialised fixture.
class DictionarySceneTest : public DictionaryFixture {
    Q_OBJECT

    std::unique_ptr<SceneCanvas> scene;

    // The harness declares two plain ScreenController objects, so a lookup of that type needs the
    // object name as well.
    template <typename T> T* Get(const QString& name = {}) const { return scene->Object<T>(name); }
    QQuickItem* Find(const QString& name) const { return scene->Find(name); }
    static QQuickItem* FindIn(QQuickItem* item, const QString& name) { return FindItem(item, name); }
    static bool Shown(const QQuickItem* item) { return SceneCanvas::Shown(item); }
    // The wait keeps a running fade out of the picture. It also spins the event loop, so timers
    // and queued work go on before the screenshot is taken.
    void Shot(const QString& name, bool night)
    {
        QTest::qWait(450); // fades
        scene->Shot(name, night);
    }
    // A missing item gives an empty string, so a failed lookup ends in a failed comparison with
    // the expected text and not in a crash.
    static QString Text(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

private slots:
    void init()
    {
        InitDictionaries(QStringLiteral("ru"));
        scene = std::make_unique<SceneCanvas>(QStringLiteral(SCREENSHOT_DIR));
    }
    void cleanup()
    {
        // The canvas goes first, so that its items and controllers are destroyed while the
        // thumbnails and the fixture state are still there.
        scene.reset();
        WordThumbnails::instance().ResetForTests();
        CleanupFixture();
    }

    // The section cards of the tab and of a category's page hold their two-line descriptions in
    // every interface language: the last line ends inside the card, clear of its border.
    void sectionDescriptionsStayInTheirCards()
    {
        QVERIFY(scene->Load(kHarness, QUrl(QStringLiteral("qrc:/dictionariestest/canvas.qml"))));
        auto* tab = Get<DictionariesController>();
        QVERIFY(tab);
        tab->Navigate(tab);
        Get<SubjectList>()->TileList()[0]->ShowDictionaries();
        QTest::qWait(100);
        QList<QQuickItem*> descriptions;
        // A std::function and not auto, because the lambda calls itself. It follows childItems,
        // the visual tree, and skips descriptions that are not visible.
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("sectionDesc1") && Shown(item))
                descriptions << item;
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(scene->canvas.get());
        // One description comes from the tab and one from the category's page. Without this count,
        // a hidden or renamed card would drop out and the loop below would pass without measuring
        // it.
        QCOMPARE(descriptions.size(), 2);
        QStringList outside;
        for (const QString& language : InterfaceLanguages()) {
            UseInterfaceTexts(language);
            // The same items are measured again for each language, so the pending events must run
            // first to bring the new text and its layout into them.
            QCoreApplication::processEvents();
            for (QQuickItem* text : std::as_const(descriptions)) {
                // contentHeight is the height of the laid-out text, which can exceed the item's
                // own height. In a card 200 high, a last line ending at 188 passes and one ending
                // at 189 is reported.
                const qreal bottom = text->y() + text->property("contentHeight").toReal();
                if (bottom > text->parentItem()->height() - 12)
                    outside << language + QLatin1Char(' ') + text->property("text").toString();
            }
        }
        // English comes back before the check, because a failing QVERIFY2 returns at once. The
        // failures are gathered first so that one run names every language that overflows.
        UseInterfaceTexts(QStringLiteral("en"));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
    }

    void everyScreen_data() { SceneCanvas::DayAndNight(); }
    void everyScreen()
    {
        QFETCH(bool, night);
        // night is captured by value, since the source can still be asked after this function has
        // returned.
        NightMode::SetSourceForTests([night] { return night; });
        // A learner with two dictionaries, one of them copied; the server answers thumbnails.
        // The thumbnails are the built-in pictures of other words.
        QList<QByteArray> pictures;
        const QString textures = QString::fromLocal8Bit(qgetenv("WORDS_RESOURCES")) + QStringLiteral("/Textures/");
        for (const QString& name : QDir(textures).entryList({QStringLiteral("*.jpg")})) {
            QFile file(textures + name);
            if (file.open(QIODevice::ReadOnly))
                pictures << file.readAll();
        }
        // Also guards the modulo below, which would divide by zero with no pictures.
        QVERIFY(!pictures.isEmpty());
        int built = 0;
        std::vector<int> words;
        for (const VocabularyWord& w : Vocabulary::list()) {
            // Takes the first seven words but at most two with localFile 1: built++ lets the
            // counts 0 and 1 through and refuses from 2 on. At least five of the seven therefore
            // depend on a scripted thumbnail.
            if (words.size() < 7 && (w.localFile == 1 ? built++ < 2 : true))
                words.push_back(w.i);
            // Every such word gets a reply, not just the seven picked, since the catalogue and the
            // search show others too. With 10 pictures, word 23 gets picture 3.
            if (w.localFile != 1)
                http.ScriptOk(QUrl(Words::domain + QStringLiteral("/thumbs/%1.jpg").arg(w.i)),
                              pictures[w.i % pictures.size()]);
        }
        for (size_t k = 0; k < words.size(); ++k)
            AddLearnerWord(words[k], static_cast<int>(k) * 2, k < 3 ? 1 : 0);
        AddDictionary(0, QStringLiteral("<b>Путешествия</b> & еда"), words);
        // Carrying the catalogue entry's id as its subject is what makes this dictionary count as
        // a copy of that entry.
        AddDictionary(1, AppDictionaries::list()[0].title, AppDictionaries::list()[0].wordIds, AppDictionaries::list()[0].id);

        QVERIFY(scene->Load(kHarness, QUrl(QStringLiteral("qrc:/dictionariestest/canvas.qml"))));
        auto* tab = Get<DictionariesController>();
        auto* exercises = Get<ScreenController>(QStringLiteral("exercises"));
        QVERIFY(tab && exercises);

        // The learner's tiles on the exercises panel; the name is shown as typed, not as markup.
        exercises->Show();
        QTest::qWait(100);
        QVERIFY(Shown(Find(QStringLiteral("dictionaryTile_0"))));
        QCOMPARE(Text(FindIn(Find(QStringLiteral("dictionaryTile_0")), QStringLiteral("title"))),
                 QStringLiteral("<b>Путешествия</b> & еда"));
        // The text property holds the typed string whatever the format, so only textFormat tells
        // that the tags are not rendered.
        QCOMPARE(FindIn(Find(QStringLiteral("dictionaryTile_0")), QStringLiteral("title"))->property("textFormat").toInt(),
                 int(Qt::PlainText));
        Shot(QStringLiteral("tiles"), night);

        // The tab with its category tiles.
        tab->Navigate(tab);
        QTest::qWait(100);
        QVERIFY(Shown(Find(QStringLiteral("categoryTile_0"))));
        QCOMPARE(Text(FindIn(Find(QStringLiteral("categoryTile_0")), QStringLiteral("subTitle"))),
                 QStringLiteral("25 словарей"));
        Shot(QStringLiteral("tab"), night);

        // A category's list, with the copied one marked.
        auto* list = Get<SubjectList>();
        list->TileList()[0]->ShowDictionaries();
        QTest::qWait(100);
        // Names and positions differ here: the copied dictionary is categoryRow_1 by name and
        // RowList()[0] by position.
        QVERIFY(Shown(Find(QStringLiteral("categoryRow_1"))));
        QVERIFY(Shown(FindIn(Find(QStringLiteral("categoryRow_1")), QStringLiteral("cloudDoneImage"))));
        QVERIFY(Shown(FindIn(Find(QStringLiteral("categoryRow_2")), QStringLiteral("downloadCloudImage"))));
        Shot(QStringLiteral("category"), night);

        // A built-in dictionary, then its copy stopped at the offline notice.
        auto* category = Get<SubjectDictionariesListController>();
        category->RowList()[1]->OpenDictionary();
        QTest::qWait(100);
        QVERIFY(Shown(Find(QStringLiteral("downloadCloudBtn"))));
        Shot(QStringLiteral("builtin"), night);
        auto* builtIn = Get<SubjectDictionaryController>();
        builtIn->DownloadDictionary();
        // Only thumbnails have been scripted so far, no /pics/ replies, so the copy cannot
        // complete. The notice pointer is tested before use because the condition is polled from
        // the start.
        QTRY_VERIFY_WITH_TIMEOUT(builtIn->offlineNotice && builtIn->offlineNotice->IsShown() && !builtIn->IsDownloading(),
                                 5000);
        QVERIFY(Shown(Find(QStringLiteral("btnLeaveDownload"))));
        Shot(QStringLiteral("builtin-offline"), night);
        builtIn->CancelDownload();
        QTest::qWait(450);
        QVERIFY(!builtIn->popupLoadingWordsController->IsShown());
        builtIn->GoBack();
        // The copied one shows its done mark.
        category->RowList()[0]->OpenDictionary();
        QTest::qWait(100);
        QVERIFY(Shown(Find(QStringLiteral("cloudDone"))));
        QVERIFY(!Shown(Find(QStringLiteral("downloadCloudBtn"))));
        Shot(QStringLiteral("builtin-copied"), night);
        builtIn->GoBack();
        category->GoBack();

        // The learner's dictionary page and its delete popup.
        exercises->BringToFront();
        exercises->Show();
        auto* tiles = Get<DictionariesListController>();
        QVERIFY(tiles->dictionaryPage);
        tiles->TileList()[0]->OpenDictionary();
        QTest::qWait(100);
        auto* page = Get<DictionaryController>();
        QVERIFY(page->IsShown());
        QCOMPARE(Text(FindIn(Find(QStringLiteral("dictionaryPage")), QStringLiteral("dictionaryTitle"))), QStringLiteral("<b>Путешествия</b> & еда"));
        Shot(QStringLiteral("dictionary"), night);
        page->DeleteDictionaryAskQuestion();
        Shot(QStringLiteral("dictionary-delete"), night);
        // The popup fades out, and the wait keeps it from lying over the edit page.
        page->ClosePopup(page->DeletePopup());
        QTest::qWait(450);

        // The edit page, its search and the leave popup.
        page->EditDictionary();
        QTest::qWait(200);
        auto* edit = Get<EditDictionaryController>();
        QVERIFY(edit->IsShown());
        Shot(QStringLiteral("edit"), night);
        edit->ShowPopupLeaveWithoutSave();
        Shot(QStringLiteral("edit-leave"), night);
        edit->ClosePopup(edit->LeavePopup());
        QTest::qWait(450);
        edit->ShowAddNewWordsPage();
        auto* search = Get<AddWordPageController>();
        search->SetSearchText(QStringLiteral("red"));
        QTest::qWait(300);
        QVERIFY(Shown(Find(QStringLiteral("composerWordRow"))));
        Shot(QStringLiteral("search"), night);
        search->GoBack();
        edit->GoBack();
        page->GoBack();

        // The create page with picks, then its save stopped by a cache that refuses writes.
        tiles->CreateNewDictionary();
        auto* create = Get<CreateDictionaryController>();
        QVERIFY(create->IsShown());
        for (int id : words)
            create->newWordList.push_back(LessonWord(id));
        // The picks went straight into the list without the search page, so the page has to be
        // told to draw them.
        create->DrawDictionaryWords();
        QTest::qWait(300);
        Shot(QStringLiteral("create"), night);
        // With the pictures answered, the save gets past the download and fails at the writing.
        for (int id : words) {
            http.ScriptOk(QUrl(Words::domain + QStringLiteral("/pics/%1.jpg").arg(id)), Jpeg());
        }
        QTemporaryDir full;
        // A plain file takes the name Assets, so no folder of that name can be made under the new
        // root and writes below it fail. The temporary folder must stay in scope while the save
        // runs, as its destructor deletes it.
        QFile blocker(full.path() + QStringLiteral("/Assets"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LocalAssets::SetRoot(full.path());
        create->SaveDictionary();
        QTRY_VERIFY_WITH_TIMEOUT(create->noSpaceNotice && create->noSpaceNotice->IsShown(), 5000);
        // The loading popup is still part of the stack, and a notice below it would be covered.
        QVERIFY(create->noSpaceNotice->StackOrder() > create->popupLoadingWordsController->StackOrder());
        Shot(QStringLiteral("create-nospace"), night);
        create->CancelDownload();
        create->GoBack();

        // No dictionaries: the message instead of tiles.
        Player::profile.userDictionaries.list.clear();
        // Clearing the list does not redraw the tiles; hiding and showing the panel does.
        exercises->Hide();
        exercises->Show();
        QTest::qWait(100);
        QVERIFY(Shown(Find(QStringLiteral("noDictionariesMsg"))));
        // The tile may be gone or merely hidden; both count as not shown.
        QVERIFY(!Find(QStringLiteral("dictionaryTile_0")) || !Shown(Find(QStringLiteral("dictionaryTile_0"))));
        Shot(QStringLiteral("tiles-empty"), night);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(DictionarySceneTest)
#include "DictionarySceneTest.moc"
