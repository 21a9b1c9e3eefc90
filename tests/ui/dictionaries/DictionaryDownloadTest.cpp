// The saves and the copy that fetch their words' media, against the word server on loopback: a
// word the server has no file for, a server that is down and then up again, a cache that refuses
// writes, a second tap on save, a retry while a failing run still goes, leaving the popup.
#include "DictionaryFixture.h"

#include "CategoryList.h"
#include "Composer.h"
#include "DictionaryPage.h"
#include "LocalAssets.h"
#include "SubjectDictionary.h"
#include "UserDictionaries.h"
#include "WordRows.h"
#include "Words.h"
#include "platform/QtHttpClient.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// The word server as a child process on a loopback port.
class WordServer {
public:
    // media is the folder of files to serve. It is only referred to by path, so it has to exist
    // for as long as the server runs.
    explicit WordServer(QString media) : m_media(std::move(media)) {}
    ~WordServer() { Stop(); }

    // Returns true only once the server has printed its address, so a request sent afterwards
    // finds it listening. Port 0 leaves the choice to the system; either way the port that counts
    // is the one read from the output.
    bool Start(int port)
    {
        // The program's path comes from the environment. Without it there is nothing to start, and
        // waitForStarted gives false.
        m_process.setProgram(QString::fromLocal8Bit(qgetenv("WORDSERVER_BIN")));
        m_process.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                                QString::number(port), QStringLiteral("--data"), m_data.path(), QStringLiteral("--media"),
                                m_media});
        // With both channels merged, the address line is found whether the server prints it as
        // output or as an error.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        static const QRegularExpression listening(QStringLiteral(":(\\d+)/edu"));
        QElapsedTimer clock;
        clock.start();
        QByteArray seen;
        // Waits in slices of 200 ms, so that a server that exits early is noticed long before the
        // 10 seconds are up.
        while (clock.elapsed() < 10000) {
            m_process.waitForReadyRead(200);
            // The output is collected, because the address line may arrive in pieces.
            seen += m_process.readAll();
            const auto match = listening.match(QString::fromUtf8(seen));
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                return true;
            }
            // Checked after reading, so the last words of a server that has died still reach the
            // warning below.
            if (m_process.state() != QProcess::Running)
                break;
        }
        qWarning("wordserver did not start: %s", seen.constData());
        return false;
    }
    void Stop()
    {
        // Also covers a second Stop and a server that never started, so the destructor can call
        // this unconditionally.
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Asks first and kills only after 5 seconds. The last wait lets a killed process really
        // end before the object goes.
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    int Port() const { return m_port; }

private:
    QString m_media;
    // The server's own data folder, new for each instance. It is declared before m_process and
    // therefore removed after the process object has gone.
    QTemporaryDir m_data;
    QProcess m_process;
    int m_port = 0;
};

int FreePort()
{
    // Port 0 makes the system pick a free port. The probe closes on return, so nothing listens
    // there and requests are refused until StartServer is given the same number.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Creates the whole chain of parent folders; folders that exist already are no error.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // On failure QVERIFY marks the test as failed and returns from this helper only.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The usual path of a test: put files into serverMedia, start the server on it, let a page save or
// copy, wait for downloadEnded, then check the profile, the cache and the notices. Where a server
// must be absent at first, Words::domain points at a free port before anything listens there.
class DictionaryDownloadTest : public DictionaryFixture {
    Q_OBJECT

    QtHttpClient qtHttp;
    // Declared before the server and so destroyed after it: the server reads from this folder
    // while it runs.
    std::unique_ptr<QTemporaryDir> serverMedia;
    std::unique_ptr<WordServer> server;

    // The server's files of word N; `skip` names those it lacks ("pic", "N-1" ...).
    void ServeWord(int n, const QStringList& skip = {})
    {
        // The folders mirror the addresses the client asks for: domain + "/pics/7.jpg" is answered
        // from pics/7.jpg under this root.
        const QString root = serverMedia->path(), id = QString::number(n);
        // "pic" leaves out the picture and the thumbnail together.
        if (!skip.contains(QStringLiteral("pic"))) {
            WriteFile(root + QStringLiteral("/pics/%1.jpg").arg(id), Jpeg());
            WriteFile(root + QStringLiteral("/thumbs/%1.jpg").arg(id), Jpeg());
        }
        // Three recordings to a word: for 7 these are 7.ogg, 7-0.ogg and 7-1.ogg. Skipping goes by
        // that name, without the ending.
        for (const QString& name : {id, id + QStringLiteral("-0"), id + QStringLiteral("-1")})
            if (!skip.contains(name))
                WriteFile(root + QStringLiteral("/en/audio/GB_MALE/%1.ogg").arg(name), Ogg());
    }
    void StartServer(int port = 0)
    {
        server = std::make_unique<WordServer>(serverMedia->path());
        QVERIFY(server->Start(port));
        // Uses the port the server reported, which is right for a fixed port and for 0.
        Words::domain = QStringLiteral("http://127.0.0.1:%1/edu").arg(server->Port());
    }
    static bool FullyCached(int n)
    {
        // Asks for the same three names and the same voice that ServeWord writes, so the two must
        // change together.
        return MediaFetch::IsWordCached(QString::number(n), QStringLiteral("%1-0").arg(n), QStringLiteral("%1-1").arg(n),
                                        {QStringLiteral("GB_MALE")});
    }
    static int FirstDownloadedWord(int after = -1)
    {
        // Takes the first match with an id strictly above `after`, so passing the last result in
        // again steps to the next word. The default of -1 lets id 0 count.
        for (const VocabularyWord& w : Vocabulary::list())
            if (w.localFile != 1 && w.i > after)
                return w.i;
        return -1;
    }
    static int FirstBuiltInWord()
    {
        for (const VocabularyWord& w : Vocabulary::list())
            if (w.localFile == 1)
                return w.i;
        return -1;
    }
    // The offline or no-space notice's tap, with its slide.
    static void Tap(NoticeController& notice)
    {
        // Each cast gives null for the other kind of notice, so just the matching retry runs.
        // SlideFinished then reports the end of the slide, which no screen does here.
        if (auto* offline = qobject_cast<OfflineNoticeController*>(&notice))
            offline->RetryInternetConnection();
        else if (auto* noSpace = qobject_cast<NoSpaceNoticeController*>(&notice))
            noSpace->RetryAction();
        notice.SlideFinished();
    }

    // The loading popup and the notices of a page that saves.
    struct WalkParts {
        PopupLoadingWordsController popup;
        OfflineNoticeController offline;
        NoSpaceNoticeController noSpace;
        void Attach(DictionarySavingPage& page)
        {
            // The page keeps plain pointers, so the parts must live as long as the page is in use.
            page.popupLoadingWordsController = &popup;
            page.offlineNotice = &offline;
            page.noSpaceNotice = &noSpace;
        }
    };
    // The create page with its loading popup and notices.
    struct CreateScene : WalkParts {
        // The inherited parts are built before these members and destroyed after them, so the
        // page's pointers hold for its whole life.
        DictionariesListController tiles;
        CreateDictionaryController page;
        CreateScene()
        {
            Attach(page);
            page.dictionariesListController = &tiles;
            // Show empties the working list, so words may be picked only after construction.
            page.Show();
        }
        void Pick(const std::vector<int>& ids)
        {
            for (int id : ids)
                page.newWordList.push_back(LessonWord(id));
        }
    };

private slots:
    void init()
    {
        InitDictionaries();
        // Comes after InitDictionaries, so that the real client is the one in use;
        // retryWhileAFailingRunGoesOn swaps the double back in.
        Services::SetHttp(&qtHttp);
        serverMedia = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // Ends the child process with its test, before the next init replaces the folder it
        // serves.
        server.reset();
        CleanupFixture();
    }

    void createWithFilesTheServerLacks()
    {
        const int whole = FirstDownloadedWord();
        const int none = FirstDownloadedWord(whole);
        const int partly = FirstDownloadedWord(none);
        const int builtIn = FirstBuiltInWord();
        // `none` gets no files at all, `partly` lacks only its second extra recording, and the
        // built-in word needs none.
        ServeWord(whole);
        ServeWord(partly, {QStringLiteral("%1-1").arg(partly)});
        StartServer();
        CreateScene scene;
        scene.Pick({whole, none, builtIn, partly});
        scene.page.SetDictionaryInputField(QStringLiteral("<i>Trip</i>"));
        QList<int> progress;
        connect(&scene.popup, &ProgressPopupController::progressChanged, this, [&](int v) { progress << v; });
        // Attached before the save, so that an early end could not be missed.
        QSignalSpy ended(&scene.page, &DictionarySavingPage::downloadEnded);
        scene.page.SaveDictionary();
        QVERIFY(scene.popup.IsShown());
        QVERIFY(ended.wait(10000));

        // The missing files are not "offline": the save completes without them.
        QVERIFY(!scene.offline.IsShown());
        QVERIFY(!scene.page.IsOfflineError());
        const Dictionary* stored = StoredDictionary(scene.page.newDictionary.id);
        QVERIFY(stored);
        QCOMPARE(stored->name, QStringLiteral("<i>Trip</i>"));
        QCOMPARE(stored->wordIds, (std::vector<int>{whole, none, builtIn, partly}));
        // Words join the learner's list even when the server has no file for them.
        for (int id : {whole, none, builtIn, partly})
            QVERIFY(IsLearnerWord(id));
        QVERIFY(FullyCached(whole));
        QVERIFY(LocalAssets::IsImageFileExists(QString::number(partly)));
        QVERIFY(!LocalAssets::IsAudioFileExists(QStringLiteral("%1-1").arg(partly), QStringLiteral("GB_MALE")));
        // The first value is left out. After it, four words give steps of 100 / 4 = 25, and the
        // built-in word and the one without files count as full steps.
        QCOMPARE(progress.mid(1), (QList<int>{0, 25, 50, 75, 100}));
        QVERIFY(!scene.page.IsShown());
        QCOMPARE(scene.tiles.TileList().size(), 1);
    }

    void serverDownThenUp()
    {
        const int first = FirstDownloadedWord();
        const int second = FirstDownloadedWord(first);
        const int builtIn = FirstBuiltInWord();
        ServeWord(first);
        ServeWord(second);
        // Nothing listens on this port yet, so each request is refused; this is what must count as
        // offline, unlike a missing file.
        const int port = FreePort();
        Words::domain = QStringLiteral("http://127.0.0.1:%1/edu").arg(port);
        CreateScene scene;
        scene.Pick({first, builtIn, second});
        QSignalSpy ended(&scene.page, &DictionarySavingPage::downloadEnded);
        scene.page.SaveDictionary();
        QVERIFY(ended.wait(15000));
        QVERIFY(scene.offline.IsShown());
        QVERIFY(scene.offline.StackOrder() > scene.popup.StackOrder());
        QVERIFY(scene.page.IsOfflineError());
        QVERIFY(scene.popup.IsShown());
        // The dictionary is stored only when the whole run succeeds, while words join one by one:
        // the built-in word is already in and `first` is not.
        QVERIFY(Player::profile.userDictionaries.list.empty());
        QVERIFY(IsLearnerWord(builtIn)); // built-in media need no request
        QVERIFY(!IsLearnerWord(first));

        // The same port as before, so the address the page has been using becomes reachable.
        StartServer(port);
        Tap(scene.offline);
        QVERIFY(ended.wait(10000));
        QVERIFY(!scene.page.IsOfflineError());
        const Dictionary* stored = StoredDictionary(scene.page.newDictionary.id);
        QVERIFY(stored);
        // The retry works from the same picks: the order is kept, and the built-in word that was
        // done in the first run is not added twice.
        QCOMPARE(stored->wordIds, (std::vector<int>{first, builtIn, second}));
        QVERIFY(!scene.page.IsShown());
        QCOMPARE(scene.page.Runs(), 2);
    }

    void leavingTheLoadingPopup()
    {
        const int word = FirstDownloadedWord();
        ServeWord(word);
        const int port = FreePort();
        Words::domain = QStringLiteral("http://127.0.0.1:%1/edu").arg(port);
        CreateScene scene;
        scene.Pick({word});
        QSignalSpy ended(&scene.page, &DictionarySavingPage::downloadEnded);
        QSignalSpy fadeOut(&scene.popup, &PopupController::fadeOut);
        scene.page.SaveDictionary();
        QVERIFY(ended.wait(15000));
        QVERIFY(scene.offline.IsShown());
        // Cancelling only starts the popup's fade. The notice goes and the error is cleared by the
        // time that fade has been reported as finished.
        scene.page.CancelDownload();
        QCOMPARE(fadeOut.size(), 1);
        scene.popup.FadeOutFinished();
        QVERIFY(!scene.popup.IsShown());
        QVERIFY(!scene.offline.IsShown());
        QVERIFY(!scene.page.IsOfflineError());
        QVERIFY(scene.page.IsShown()); // back on the page with its picks
        QVERIFY(Player::profile.userDictionaries.list.empty());

        // A later save with the server up stores the dictionary.
        StartServer(port);
        // The cancelled attempt must not block a new one, and the picks are still there to be
        // saved.
        scene.page.SaveDictionary();
        QVERIFY(ended.wait(10000));
        QVERIFY(StoredDictionary(scene.page.newDictionary.id));
    }

    void cacheThatRefusesWrites()
    {
        const int first = FirstDownloadedWord();
        const int second = FirstDownloadedWord(first);
        ServeWord(first);
        ServeWord(second);
        StartServer();
        // The cache's folder cannot be made: a file stands where it goes.
        QTemporaryDir full;
        // A plain file named Assets makes it impossible to create a folder of that name, so writes
        // fail without a full disk.
        WriteFile(full.path() + QStringLiteral("/Assets"), "x");
        LocalAssets::SetRoot(full.path());
        CreateScene scene;
        scene.Pick({first, second});
        QSignalSpy ended(&scene.page, &DictionarySavingPage::downloadEnded);
        scene.page.SaveDictionary();
        QVERIFY(ended.wait(10000));
        QVERIFY(scene.noSpace.IsShown());
        QVERIFY(scene.noSpace.StackOrder() > scene.popup.StackOrder()); // in front: its tap is reachable
        QVERIFY(!scene.page.IsDownloading()); // stopped at once
        QVERIFY(scene.popup.IsShown());
        // The server did answer, so the failure must be put down to the cache and not to the
        // connection.
        QVERIFY(!scene.offline.IsShown());
        QVERIFY(Player::profile.userDictionaries.list.empty());

        // Frees the name before the tap, so the retry can create the folder and finish the same
        // picks.
        QFile::remove(full.path() + QStringLiteral("/Assets"));
        Tap(scene.noSpace);
        QVERIFY(ended.wait(10000));
        const Dictionary* stored = StoredDictionary(scene.page.newDictionary.id);
        QVERIFY(stored);
        QCOMPARE(stored->wordIds, (std::vector<int>{first, second}));
        QVERIFY(FullyCached(first) && FullyCached(second));
    }

    void doubleTapOnSave()
    {
        const int word = FirstDownloadedWord();
        ServeWord(word);
        StartServer();
        CreateScene scene;
        scene.Pick({word, FirstBuiltInWord()});
        QSignalSpy ended(&scene.page, &DictionarySavingPage::downloadEnded);
        scene.page.SaveDictionary();
        // Arrives before the event loop has run, while the first download is still going, and must
        // be ignored.
        scene.page.SaveDictionary();
        QVERIFY(ended.wait(10000));
        // Leaves time for a second run to show itself before the runs are counted.
        Spin(100);
        QCOMPARE(scene.page.Runs(), 1);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(Player::profile.userDictionaries.list.size(), size_t(1));
        QCOMPARE(Player::profile.userDictionaries.list.front().wordIds.size(), size_t(2));
    }

    void retryWhileAFailingRunGoesOn()
    {
        // The test double answers late, so the first run is still going when the retry comes.
        Services::SetHttp(&http);
        // Every address without a script fails at once, while the two pictures fail only after 30
        // ms. That delay keeps the first run busy with the second word after the notice has come
        // up.
        http.SetDefault(HttpResult{false, 0, {}, QStringLiteral("offline")});
        const int first = FirstDownloadedWord();
        const int second = FirstDownloadedWord(first);
        for (int id : {first, second})
            http.Script(QUrl(Words::domain + QStringLiteral("/pics/%1.jpg").arg(id)),
                        HttpResult{false, 0, {}, QStringLiteral("offline")}, 30);
        CreateScene scene;
        scene.Pick({first, second});
        bool retried = false;
        connect(&scene.offline, &ScreenController::shownChanged, this, [&] {
            // The flag limits this to one retry: the second run fails as well and would otherwise
            // bring a new tap each time.
            if (scene.offline.IsShown() && !retried) {
                retried = true;
                // Queued, so the tap comes from the event loop and not from inside the page's own
                // call that shows the notice.
                QMetaObject::invokeMethod(this, [&] { Tap(scene.offline); }, Qt::QueuedConnection);
            }
        });
        QSignalSpy ended(&scene.page, &DictionarySavingPage::downloadEnded);
        scene.page.SaveDictionary();
        QTRY_VERIFY_WITH_TIMEOUT(retried && ended.size() >= 2, 10000);
        // Never more than one request at a time, so the retry did not run beside the old run.
        QCOMPARE(http.MaxInFlight(), 1);
        QCOMPARE(scene.page.Runs(), 2);

        // The server answers again: one more retry completes, each word once.
        http = FakeHttpClient();
        for (int id : {first, second}) {
            http.ScriptOk(QUrl(Words::domain + QStringLiteral("/pics/%1.jpg").arg(id)), Jpeg(), 5);
            for (const QString& name : {QString::number(id), QStringLiteral("%1-0").arg(id), QStringLiteral("%1-1").arg(id)})
                http.ScriptOk(QUrl(Words::domain + QStringLiteral("/en/audio/GB_MALE/%1.ogg").arg(name)), Ogg(), 5);
        }
        Tap(scene.offline);
        QTRY_VERIFY_WITH_TIMEOUT(StoredDictionary(scene.page.newDictionary.id), 10000);
        QCOMPARE(StoredDictionary(scene.page.newDictionary.id)->wordIds, (std::vector<int>{first, second}));
        // Counted since the reset above, so it covers the last retry alone.
        QCOMPARE(http.MaxInFlight(), 1);
    }

    void editSaveAndAFailingRename()
    {
        const int kept = FirstDownloadedWord();
        const int added = FirstDownloadedWord(kept);
        const int later = FirstDownloadedWord(added);
        ServeWord(kept);
        ServeWord(added);
        const int port = FreePort();
        StartServer(port);
        AddLearnerWord(kept, 3, 0);
        // Starts as a copy of built-in dictionary 21, so that the save can be seen to cut the
        // link.
        AddDictionary(6, QStringLiteral("Copied"), {kept}, 21);
        WalkParts parts;
        OfflineNoticeController& offline = parts.offline;
        DictionariesListController tiles;
        AddWordPageController search;
        EditDictionaryController edit;
        DictionaryController page;
        parts.Attach(edit);
        edit.dictionariesListController = &tiles;
        edit.addWordPage = &search;
        // Picks made for the edit page land in the dictionary page's working list, so the search
        // needs both pages.
        search.dictionaryController = &page;
        search.editDictionaryController = &edit;
        page.editDictionaryPage = &edit;
        page.dictionariesListController = &tiles;
        page.dictionaryId = 6;
        page.Show();
        page.EditDictionary();
        edit.ShowAddNewWordsPage();
        // Indexing by the id works because a word's id is its position in the vocabulary.
        search.SetSearchText(Vocabulary::list()[added].alien);
        QVERIFY(!search.RowList().isEmpty());
        // The text may match several words, so the row is chosen by id. The loop is left right
        // after the toggle.
        for (const auto& row : search.RowList())
            if (row->WordId() == added) {
                row->ToggleWord();
                break;
            }
        search.GoBack();
        QCOMPARE(edit.TotalWords(), 2);
        edit.SetDictionaryInputField(QStringLiteral("Renamed"));
        QSignalSpy ended(&edit, &DictionarySavingPage::downloadEnded);
        edit.SaveDictionary();
        QVERIFY(ended.wait(10000));
        const Dictionary* stored = StoredDictionary(6);
        QCOMPARE(stored->name, QStringLiteral("Renamed"));
        QCOMPARE(stored->wordIds, (std::vector<int>{kept, added}));
        QCOMPARE(stored->subjectDictionaryId, -1); // no longer the built-in dictionary's copy
        QVERIFY(IsLearnerWord(added));
        // The dictionary page behind shows the stored name without being opened again.
        QCOMPARE(page.DictionaryTitle(), QStringLiteral("Renamed"));
        QVERIFY(!edit.IsShown());
        QVERIFY(page.IsShown());

        // A further save that fails keeps its new name in the stored record, not its words.
        server.reset();
        page.EditDictionary();
        WorkingWordsAppend(page, later);
        edit.SetDictionaryInputField(QStringLiteral("Again"));
        edit.SaveDictionary();
        QVERIFY(ended.wait(15000));
        QVERIFY(offline.IsShown());
        // The name is written to the record when the save begins, the words only when it succeeds:
        // `later` is not among them.
        QCOMPARE(StoredDictionary(6)->name, QStringLiteral("Again"));
        QCOMPARE(StoredDictionary(6)->wordIds, (std::vector<int>{kept, added}));
    }

    void copyABuiltInDictionary()
    {
        const AppDictionary* twenty = nullptr;
        for (AppDictionary& d : AppDictionaries::list())
            if (d.id == 21)
                twenty = &d;
        QVERIFY(twenty);
        for (int id : twenty->wordIds)
            ServeWord(id);
        StartServer();
        // Ids 0, 1 and 3 are taken, so the copy must get the free id 2.
        AddDictionary(0, QStringLiteral("a"), {});
        AddDictionary(1, QStringLiteral("b"), {});
        AddDictionary(3, QStringLiteral("c"), {});
        ScreenController tab, exercises;
        SubjectDictionariesListController category;
        WalkParts parts;
        SubjectDictionaryController page;
        parts.Attach(page);
        page.subjectDictionariesListController = &category;
        page.dictionariesScene = &tab;
        page.exercisesScene = &exercises;
        // The page's pointer is not const. The cast is valid because the entry was reached through
        // a non-const reference.
        page.appDictionary = const_cast<AppDictionary*>(twenty);
        // All three layers are shown, so that the end of the copy can be seen to close each of
        // them.
        tab.Show();
        category.Show();
        page.Show();
        QVERIFY(!page.Copied());
        QSignalSpy shownNew(&page, &SubjectDictionaryController::showNewDictionary);
        QSignalSpy ended(&page, &DictionarySavingPage::downloadEnded);
        page.DownloadDictionary();
        // 38 entries with a picture and three recordings each need more time than the other tests
        // allow.
        QVERIFY(ended.wait(30000));
        const Dictionary* copy = StoredDictionary(2);
        QVERIFY(copy);
        QCOMPARE(copy->name, twenty->title);
        QCOMPARE(copy->subjectDictionaryId, 21);
        QCOMPARE(copy->wordIds, twenty->wordIds);
        QCOMPARE(copy->wordIds.size(), size_t(38));
        // The built-in list names word 1279 twice, and the copy must keep both and not merge them.
        QCOMPARE(std::count(copy->wordIds.begin(), copy->wordIds.end(), 1279), 2);
        QVERIFY(page.Copied());
        QVERIFY(!page.IsShown() && !category.IsShown() && !tab.IsShown());
        QVERIFY(exercises.IsShown());
        QCOMPARE(shownNew.size(), 1);
        // The copy is appended: it stands last although its id 2 is lower than 3, so the list is
        // not sorted by id.
        QCOMPARE(Player::profile.userDictionaries.list.back().id, 2);
    }

private:
    // Kept out of the private slots, since Qt Test runs the functions there as tests.
    static void WorkingWordsAppend(DictionaryController& page, int id)
    {
        page.newWordList.push_back(LessonWord(id));
    }
};

QTEST_MAIN(DictionaryDownloadTest)
#include "DictionaryDownloadTest.moc"
