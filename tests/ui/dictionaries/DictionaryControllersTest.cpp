// The dictionary screens' controllers without QML: counts and endings, the learner's tiles, the
// category tiles and lists, the dictionary page with its study gate and delete, the word search
// and the composer's rows with their thumbnails.
#include "DictionaryFixture.h"

#include "CategoryList.h"
#include "Composer.h"
#include "DictionariesTab.h"
#include "DictionaryCounts.h"
#include "DictionaryPage.h"
#include "Hearts.h"
#include "StudyJob.h"
#include "SubjectDictionary.h"
#include "UserDictionaries.h"
#include "WordRows.h"
#include "Words.h"

// Each test fills the shared static state it needs (the profile, the vocabulary, the built-in
// dictionaries), links controllers through plain pointers or setters, calls what a tap would call
// and reads back rows, flags and stored records. Qt Test runs init and cleanup round every test
// function and every data row, and the tests count on that for a fresh start: many expect no
// dictionaries or learner words but their own. Popups act in two steps, so a test calls
// FadeOutFinished itself where a screen would report the end of its fade. The thumbnail tests take
// their answers from the fixture's scripted HTTP double and must run the event loop before a
// picture can arrive.
class DictionaryControllersTest : public DictionaryFixture {
    Q_OBJECT

    static QStringList Aliens(const AddWordPageController& page)
    {
        // Row order is kept, so found.first() in searchTwoPasses is the top row of the results.
        QStringList out;
        for (const auto& row : page.RowList())
            out << row->WordAlien();
        return out;
    }
    static std::vector<int> Ids(const std::vector<LessonWord>& list)
    {
        // Order and duplicates survive, so a comparison with a literal vector checks the sequence
        // of a working list as well as its members.
        std::vector<int> out;
        for (const LessonWord& w : list)
            out.push_back(w.i);
        return out;
    }
    static int VocabularyIndex(const QString& alien)
    {
        // The position found here is passed on as a word id, which holds because entry k of the
        // vocabulary is the word with id k; searchOrderAlienFirst leans on the same rule.
        const auto& list = Vocabulary::list();
        // The whole text must match, case included, and the first such entry wins; -1 means that
        // there is none.
        for (size_t k = 0; k < list.size(); ++k)
            if (list[k].alien == alien)
                return static_cast<int>(k);
        return -1;
    }
    // Words of the vocabulary without built-in media.
    static std::vector<int> DownloadedWords(int n)
    {
        // Ids come in vocabulary order, so the same n gives the same words on every run. A
        // vocabulary with fewer such words gives a shorter list.
        std::vector<int> out;
        for (const VocabularyWord& w : Vocabulary::list())
            if (w.localFile != 1 && static_cast<int>(out.size()) < n)
                out.push_back(w.i);
        return out;
    }
    // n downloaded words whose thumbnails answer after 40 ms, drawn on `create`.
    std::vector<int> DrawWithThumbnails(CreateDictionaryController& create, int n)
    {
        // The answers are scripted before the drawing, because the first requests are already in
        // flight when DrawDictionaryWords returns. The 40 ms keep them there long enough for a
        // caller to look at InFlight or to take the rows away.
        const std::vector<int> ids = DownloadedWords(n);
        for (int id : ids)
            http.ScriptOk(QUrl(Words::domain + QStringLiteral("/thumbs/%1.jpg").arg(id)), Jpeg(), 40);
        // The words go straight into the working list and the page is not shown: Show would empty
        // that list, as createPageShowing checks.
        for (int id : ids)
            create.newWordList.push_back(LessonWord(id));
        create.DrawDictionaryWords();
        return ids;
    }

private slots:
    void init() { InitDictionaries(); }
    void cleanup()
    {
        // The thumbnail store is one instance for the whole process. Pictures kept from one test
        // would appear in the next without a request and upset its request counts.
        WordThumbnails::instance().ResetForTests();
        CleanupFixture();
    }

    // Qt Test pairs this with endings() by name and runs that function once per row.
    void endings_data()
    {
        QTest::addColumn<QString>("native");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("dictionaries");
        // Russian by the last digit alone: 11 takes the ending of 1, 12 to 14 that of 2 to 4.
        for (int n : {1, 11, 21})
            QTest::addRow("ru %d", n) << "ru" << n << "слово" << "словарь";
        // These rows pin the digit rule: 14 % 10 is 4, which gives "слова". A general plural
        // library put in its place would fail at 12 and 14.
        for (int n : {2, 4, 12, 14, 22, 24})
            QTest::addRow("ru %d", n) << "ru" << n << "слова" << "словаря";
        // The last digit 0 goes with 5 to 9, so 0, 10 and 20 take the same form as 5 and 25.
        for (int n : {0, 5, 6, 10, 15, 20, 25})
            QTest::addRow("ru %d", n) << "ru" << n << "слов" << "словарей";
        // Another native language: the interface table's text, in the count's plural form.
        QTest::newRow("en 1") << "en" << 1 << "word" << "dictionary";
        QTest::newRow("en 12") << "en" << 12 << "words" << "dictionaries";
    }
    void endings()
    {
        QFETCH(QString, native);
        QFETCH(int, amount);
        QFETCH(QString, words);
        QFETCH(QString, dictionaries);
        // The static GetEnding methods take only the amount and read the language from the global
        // profile, so it has to be set before the calls.
        Player::profile.native = native;
        QCOMPARE(ThumbDicController::GetEnding(amount), words);
        QCOMPARE(SubjectDicThumbController::GetEnding(amount), words);
        // The same amount with another noun: a category tile counts dictionaries, the other two
        // count words.
        QCOMPARE(SubjectThumbController::GetEnding(amount), dictionaries);
    }

    void numbers()
    {
        // The number is padded to at least two digits, and a longer one such as 100 is left whole.
        // It is a place counted from 1, not an id: in learnerTiles the dictionary with id 3 shows
        // "02.".
        QCOMPARE(DictionaryCounts::Number(1), QStringLiteral("01."));
        QCOMPARE(DictionaryCounts::Number(10), QStringLiteral("10."));
        QCOMPARE(DictionaryCounts::Number(100), QStringLiteral("100."));
    }

    void learnerTiles()
    {
        Player::profile.native = QStringLiteral("ru");
        DictionariesListController tiles;
        tiles.DrawDictionariesThumbs();
        // An empty profile must raise the message as well as give no tiles; the second drawing
        // below checks that the same controller takes the message back.
        QVERIFY(tiles.NoDictionariesMsg());
        QVERIFY(tiles.TileList().isEmpty());

        // 12 ids: 3 rated 8 or more (one of them removed, which still counts), 2 without a learner
        // word, one id twice and mastered, so it counts twice.
        AddLearnerWord(10, 8);
        AddLearnerWord(11, 12, 0, 1);
        AddLearnerWord(12, 9);
        for (int i : {13, 14, 15, 16, 17})
            AddLearnerWord(i, 3);
        // Traced: 10, 11 and 12 have the ratings 8, 12 and 9, and the second 10 counts again,
        // which makes 4 mastered. Words 13 to 17 stand at 3 and fall short. 98 and 99 have no
        // learner word, yet they are part of the total of 12.
        AddDictionary(0, QStringLiteral("<b>Mine</b>"), {10, 11, 12, 13, 14, 15, 16, 17, 98, 99, 10, 13});
        AddDictionary(3, QStringLiteral("Empty"), {});
        tiles.DrawDictionariesThumbs();
        QVERIFY(!tiles.NoDictionariesMsg());
        QCOMPARE(tiles.TileList().size(), 2);
        const ThumbDicController* first = tiles.TileList()[0];
        QCOMPARE(first->dictionaryIdText, QStringLiteral("01."));
        // The markup comes out exactly as it was stored, neither stripped nor escaped by the
        // controller.
        QCOMPARE(first->dictionaryName, QStringLiteral("<b>Mine</b>"));
        QCOMPARE(first->Mastered(), 4);
        // 12 ends in 2, hence "слова"; the empty dictionary below ends in 0, hence "слов".
        QCOMPARE(first->DictionaryWordTotal(), QStringLiteral("/12 слова"));
        const ThumbDicController* second = tiles.TileList()[1];
        QCOMPARE(second->dictionaryIdText, QStringLiteral("02."));
        QCOMPARE(second->dictionaryId, 3);
        QCOMPARE(second->Mastered(), 0);
        QCOMPARE(second->DictionaryWordTotal(), QStringLiteral("/0 слов"));
    }

    void tilesFollowTheExercisesPanel()
    {
        ScreenController exercises;
        DictionariesListController tiles;
        // This link makes the list redraw when the panel is shown, so DrawDictionariesThumbs is
        // not called anywhere in this test.
        tiles.SetExercisesScene(&exercises);
        AddDictionary(0, QStringLiteral("A"), {});
        exercises.Show();
        QCOMPARE(tiles.TileList().size(), 1);
        // A dictionary added while the panel is up is not noticed, and hiding does not redraw
        // either: the count stays at 1 until the next Show.
        AddDictionary(1, QStringLiteral("B"), {});
        exercises.Hide();
        QCOMPARE(tiles.TileList().size(), 1);
        exercises.Show();
        QCOMPARE(tiles.TileList().size(), 2);
    }

    void categoryTiles()
    {
        Player::profile.native = QStringLiteral("ru");
        SubjectDictionariesListController categoryPage;
        SubjectList list;
        // Tiles open their category through this page, so it must be linked before a tile's
        // ShowDictionaries is called.
        list.subjectDictionariesSubPage = &categoryPage;
        list.DrawSubDicCategoryList();
        const auto& tiles = list.TileList();
        QCOMPARE(tiles.size(), 20);
        QCOMPARE(tiles[0]->categoryId, 0);
        // 25 is the amount and also picks the ending: its last digit 5 gives "словарей".
        QCOMPARE(tiles[0]->dictionariesAmount, 25);
        QCOMPARE(tiles[0]->dictionariesAmountTitle, QStringLiteral("25 словарей"));
        QCOMPARE(tiles[0]->subjectTitle, AppDictionaries::list().front().category.toUpper());
        // The sum catches an entry that lands on no tile or on two, which the count of 20 tiles
        // would not reveal.
        int total = 0;
        QList<int> ids;
        for (const auto& tile : tiles) {
            total += tile->dictionariesAmount;
            ids << tile->categoryId;
        }
        QCOMPARE(total, 83);
        QVERIFY(!ids.contains(12)); // ids need not be contiguous: no tile for a missing one
        // With category 12 missing, position 12 holds category 13, so index and id differ here.
        // The icon name follows the id, not the position.
        QCOMPARE(tiles[12]->categoryId, 13);
        QCOMPARE(tiles[12]->Icon(), QStringLiteral("icon_dic_13"));

        // A tile opens its category over the tab.
        tiles[12]->ShowDictionaries();
        QVERIFY(categoryPage.IsShown());
        QCOMPARE(categoryPage.categoryId, 13);
        QCOMPARE(categoryPage.SubjectTitle(), tiles[12]->subjectName);

        // list() hands out the shared list itself, so this empties it for every reader, and the
        // step therefore stands last. The redraw must drop the 20 old tiles instead of keeping
        // them.
        AppDictionaries::list().clear();
        list.DrawSubDicCategoryList();
        QVERIFY(list.TileList().isEmpty());
    }

    void categoryTilesAfterAnOutOfOrderEntry()
    {
        // An entry whose category is lower than the one before it makes no tile of its own.
        auto& list = AppDictionaries::list();
        // Three entries are enough, and only their categories are changed to form the sequence 11,
        // 13, 11.
        list.resize(3);
        list[0].categoryId = 11;
        list[1].categoryId = 13;
        list[2].categoryId = 11;
        SubjectList tiles;
        tiles.DrawSubDicCategoryList();
        QCOMPARE(tiles.TileList().size(), 2);
        // The third entry makes no tile because 11 is lower than 13, yet the tile of 11 counts 2.
        // The amount is thus taken over the whole list and not over a run of neighbours.
        QCOMPARE(tiles.TileList()[0]->dictionariesAmount, 2);
        QCOMPARE(tiles.TileList()[1]->categoryId, 13);
    }

    void categoryList()
    {
        Player::profile.native = QStringLiteral("ru");
        SubjectDictionaryController builtIn;
        SubjectDictionariesListController page;
        page.dictionaryAppPage = &builtIn;
        // Points into the shared built-in list, so it stays valid only while that list is not
        // resized. The entry is looked up by id, since 21 is not its position.
        const AppDictionary* twenty = nullptr;
        for (const AppDictionary& d : AppDictionaries::list())
            if (d.id == 21)
                twenty = &d;
        QVERIFY(twenty);
        // Show draws the rows of whatever categoryId holds at that moment, so the category has to
        // be set first.
        page.categoryId = twenty->categoryId;
        page.subjectName = QStringLiteral("X");
        page.Show();
        QVERIFY(!page.RowList().isEmpty());
        QCOMPARE(page.RowList()[0]->Id(), QStringLiteral("01."));
        SubjectDicThumbController* row = nullptr;
        for (const auto& r : page.RowList())
            if (r->appDictionary->id == 21)
                row = r;
        QVERIFY(row);
        // 38 ends in 8, hence "слов".
        QCOMPARE(row->wordAmount, QStringLiteral("38 слов"));
        QVERIFY(!row->copied);

        // A copy shows the done mark at the next showing; once its link is gone, the download mark.
        AddDictionary(0, QStringLiteral("copy"), {}, 21);
        page.Hide();
        page.Show();
        // The row is looked up in the current list at each call, because the page draws again
        // between the calls. A missing row also gives false.
        auto copiedRow = [&] {
            for (const auto& r : page.RowList())
                if (r->appDictionary->id == 21)
                    return r->copied;
            return false;
        };
        QVERIFY(copiedRow());
        // The dictionary stays and only its link goes. The mark depends on subjectDictionaryId
        // alone: the copy above has another name and no words and still counted.
        Player::profile.userDictionaries.list.front().subjectDictionaryId = -1;
        page.Hide();
        page.Show();
        QVERIFY(!copiedRow());

        // A row opens the built-in page: 38 rows (the word listed twice has two) and "amount" 38.
        row = page.RowList()[0];
        // Found anew, since the page has drawn its list again since the first lookup and no row
        // pointer is carried over a drawing.
        for (const auto& r : page.RowList())
            if (r->appDictionary->id == 21)
                row = r;
        row->OpenDictionary();
        QVERIFY(builtIn.IsShown());
        QCOMPARE(builtIn.TotalWords(), 38);
        QCOMPARE(builtIn.RowList().size(), 38);
        QCOMPARE(builtIn.DictionaryTitle(), twenty->title.toUpper());
        // The link to 21 was cut above, so the built-in page, too, must report that there is no
        // copy.
        QVERIFY(!builtIn.Copied());

        // A category without dictionaries must give an empty list and not leave the rows of the
        // previous one.
        page.categoryId = 999;
        page.DrawSubjectDictionaryList();
        QVERIFY(page.RowList().isEmpty());
    }

    void tabShowingAndNavigation()
    {
        ScreenController home, exercises;
        SubjectList list;
        DictionariesController tab;
        // The tab reaches its neighbours through these pointers. Showing it also draws the
        // category tiles: the test never calls DrawSubDicCategoryList, yet 20 tiles appear.
        tab.homeScene = &home;
        tab.exercisesScene = &exercises;
        tab.subjectList = &list;
        // Both spies are attached before the first Show, otherwise its signals would go uncounted.
        QSignalSpy top(&tab, &DictionariesController::scrollToTop);
        QSignalSpy fade(&tab, &ScreenController::slowNavigation);
        tab.Show();
        QCOMPARE(top.size(), 1);
        QCOMPARE(fade.size(), 1);
        QVERIFY(IsScreenFade(fade.first()));
        QCOMPARE(list.TileList().size(), 20);

        // Its own button hides and shows it again: every showing step runs again.
        tab.Navigate(&tab);
        QVERIFY(tab.IsShown());
        // The spy keeps counting from the first Show, so 2 means one more scroll for the second
        // showing.
        QCOMPARE(top.size(), 2);
        // Going to another screen hides the tab and puts the target in front of the home screen,
        // which the higher StackOrder shows.
        tab.Navigate(&exercises);
        QVERIFY(!tab.IsShown());
        QVERIFY(exercises.IsShown());
        QVERIFY(exercises.StackOrder() > home.StackOrder());
    }

    void dictionaryPageWorkingCopy()
    {
        AddLearnerWord(10, 0, 1);         // new
        AddLearnerWord(11, 4, 0, 1);      // learned, removed
        AddLearnerWord(12, 8, 0);         // learned
        AddLearnerWord(13, -2, 1);
        // Id 77 has no learner word. It is left out of both working lists, which hold 4 ids, while
        // the stored record keeps all 5.
        AddDictionary(5, QStringLiteral("Trip"), {10, 77, 11, 12, 13}, 21);
        DictionaryController page;
        page.dictionaryId = 5;
        page.Show();
        QCOMPARE(Ids(page.newWordList), (std::vector<int>{10, 11, 12, 13}));
        QCOMPARE(page.newDictionary.wordIds, (std::vector<int>{10, 11, 12, 13}));
        // The working copy drops the link to built-in dictionary 21, so what is saved from it no
        // longer counts as a copy of that dictionary.
        QCOMPARE(page.newDictionary.subjectDictionaryId, -1);
        QCOMPARE(page.DictionaryTitle(), QStringLiteral("Trip"));
        QCOMPARE(page.TotalWords(), 4);
        QCOMPARE(page.RowList().size(), 4);
        QList<double> fills;
        for (const auto& row : page.RowList())
            fills << row->sliderTongue;
        // The values fit rating / 8 with a floor of 0: 4 gives 0.5, 8 gives 1.0, and -2 gives 0.0
        // instead of a negative fill.
        QCOMPARE(fills, (QList<double>{0.0, 0.5, 1.0, 0.0}));
        // Word 12 is learned and not removed, which is enough for repeat; 10 and 13 are new, which
        // is enough for study. Word 11 is removed and helps neither.
        QVERIFY(page.RepeatEnabled());
        QVERIFY(page.StudyEnabled());
        QCOMPARE(StoredDictionary(5)->wordIds.size(), size_t(5)); // the saved record is untouched

        // Shown again: rebuilt without duplicates.
        page.Hide();
        page.Show();
        QCOMPARE(page.RowList().size(), 4);
    }

    void dictionaryPageButtons_data()
    {
        // The list is flat, two numbers to a word: {1, 0, 1, 0} means two new words, neither of
        // them removed.
        QTest::addColumn<QList<int>>("flags"); // per word: n, d
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("study");
        QTest::newRow("all new") << QList<int>{1, 0, 1, 0} << false << true;
        QTest::newRow("all learned") << QList<int>{0, 0, 0, 0} << true << false;
        // One word is new and one learned, but both are removed, so d outranks n for both buttons.
        QTest::newRow("all removed") << QList<int>{1, 1, 0, 1} << false << false;
        QTest::newRow("empty") << QList<int>{} << false << false;
    }
    void dictionaryPageButtons()
    {
        QFETCH(QList<int>, flags);
        QFETCH(bool, repeat);
        QFETCH(bool, study);
        std::vector<int> ids;
        // Steps through the pairs; k + 1 < size keeps the second number in range and skips the
        // loop for the empty row. The ids become 20, 22 and so on.
        for (int k = 0; k + 1 < flags.size(); k += 2) {
            AddLearnerWord(20 + k, 0, flags[k], flags[k + 1]);
            ids.push_back(20 + k);
        }
        AddDictionary(0, QStringLiteral("D"), ids);
        // dictionaryId is not set here, so the page's default has to match the id 0 given to the
        // dictionary above.
        DictionaryController page;
        page.Show();
        QCOMPARE(page.RepeatEnabled(), repeat);
        QCOMPARE(page.StudyEnabled(), study);
    }

    void studyGate_data()
    {
        QTest::addColumn<bool>("unlimited");
        QTest::addColumn<int>("hearts");
        QTest::addColumn<bool>("adDraw");
        QTest::addColumn<bool>("learn");
        QTest::addColumn<QString>("job"); // empty: no job
        QTest::addColumn<bool>("offer");
        QTest::addColumn<bool>("slider");
        // Unlimited mode comes before everything else: with 0 hearts the job still starts, and no
        // advertisement is offered although the draw is at its high end.
        QTest::newRow("unlimited, no hearts") << true << 0 << true << false << JobNames::RepeatUserDictionary << false << false;
        // The draw is high here as well, but five hearts bring no offer, so the offer depends on
        // the hearts and not on the draw alone.
        QTest::newRow("five hearts") << false << 5 << true << true << JobNames::LearnUserDictionary << false << false;
        // Without hearts nothing starts. The header's slider is called instead, and the high draw
        // brings no offer.
        QTest::newRow("no hearts") << false << 0 << true << false << QString() << false << true;
        // With three hearts the draw decides: the high end puts the offer before the job, the low
        // end in the next row starts the job at once.
        QTest::newRow("three hearts, offer") << false << 3 << true << true << JobNames::LearnUserDictionary << true << false;
        QTest::newRow("three hearts, no offer") << false << 3 << false << false << JobNames::RepeatUserDictionary << false << false;
    }
    void studyGate()
    {
        QFETCH(bool, unlimited);
        QFETCH(int, hearts);
        QFETCH(bool, adDraw);
        QFETCH(bool, learn);
        QFETCH(QString, job);
        QFETCH(bool, offer);
        QFETCH(bool, slider);
        Player::profile.gameSettings.isUnlimitedMode = unlimited;
        Player::profile.gameSettings.hearts = hearts;
        // Replaces chance with one fixed end of the range, so each row has a certain outcome.
        // adDraw is captured by value because Hearts keeps the function, which may outlive this
        // call.
        Hearts::SetRandomDraw([adDraw](int lo, int hi) { return adDraw ? hi : lo; });
        // One new and one learned word, so that both learn and repeat have something to study and
        // only the gate decides.
        AddLearnerWord(30, 0, 1);
        AddLearnerWord(31, 5, 0);
        AddDictionary(7, QStringLiteral("D"), {30, 31});
        FakeHeader header;
        FakeAdOffer ads;
        ScreenController overlay, countdown;
        DictionaryController page;
        page.dictionaryId = 7;
        page.profileHeaderController = &header;
        page.advertisingController = &overlay;
        page.adWatchOfferController = &ads;
        page.fakeLessonCountdownScene = &countdown;
        page.Show();
        learn ? page.StartLearnDictionary() : page.StartRepeatDictionary();
        // While the offer is up the job must have no name yet. The page hands the offer a
        // continuation, and calling it resumes the start that was held back.
        if (offer) {
            QCOMPARE(ads.shown, 1);
            QVERIFY(overlay.IsShown());
            QVERIFY(StudyJob::name.isEmpty());
            ads.continuation(); // declined
        }
        // Still 1 after the continuation: resuming must not draw for a second offer, though the
        // draw would again come out high.
        QCOMPARE(ads.shown, offer ? 1 : 0);
        QCOMPARE(header.calls.count(QStringLiteral("ShowNoHeartSlider")), slider ? 1 : 0);
        QCOMPARE(StudyJob::name, job);
        // The page makes way for the countdown only when a job was set. With no hearts the learner
        // stays where they were.
        QCOMPARE(page.IsShown(), job.isEmpty());
        QCOMPARE(countdown.IsShown(), !job.isEmpty());
        if (!job.isEmpty()) {
            QCOMPARE(StudyJob::id, 7);
            // The job records the mode that held when it was started.
            QCOMPARE(StudyJob::unlimitedMode, unlimited);
        }
    }

    void adOfferOfTheOverlay()
    {
        // Only the overlay is bound: its own offer comes first.
        Player::profile.gameSettings.isUnlimitedMode = false;
        Player::profile.gameSettings.hearts = 2;
        Hearts::SetRandomDraw([](int, int hi) { return hi; });
        AddLearnerWord(30, 0, 1);
        AddDictionary(7, QStringLiteral("D"), {30});
        FakeAdOffer ads;
        ScreenController overlay;
        // The page's own adWatchOfferController stays unset. It finds this offer by the property's
        // name on the overlay, so the string must match exactly and the value must be held as a
        // QObject pointer.
        overlay.setProperty("adWatchOfferController", QVariant::fromValue<QObject*>(&ads));
        DictionaryController page;
        page.dictionaryId = 7;
        page.advertisingController = &overlay;
        page.Show();
        page.StartLearnDictionary();
        QCOMPARE(ads.shown, 1);
        QVERIFY(overlay.IsShown());
        QVERIFY(StudyJob::name.isEmpty());
    }

    void studiedAsALesson()
    {
        // The lesson's words come from the dictionary the page started: its new, not removed
        // words for learn, its learned ones for repeat.
        AddLearnerWord(60, 0, 1);
        AddLearnerWord(61, 0, 1, 1);
        AddLearnerWord(62, 4, 0);
        AddLearnerWord(63, 0, 1); // in no dictionary
        AddDictionary(2, QStringLiteral("L"), {60, 61, 62});
        // Unlimited mode keeps hearts and offers out of the way, so both starts set their job at
        // once.
        Player::profile.gameSettings.isUnlimitedMode = true;
        DictionaryController page;
        page.dictionaryId = 2;
        page.Show();
        page.StartLearnDictionary();
        // The words are chosen from the job that the start has just stored, so this must come
        // after it.
        Words::PrepareStudyJobWords();
        // 61 is new but removed, 62 is already learned and 63 is in no dictionary, which leaves
        // 60.
        QCOMPARE(Ids(Words::exerciseWordList), (std::vector<int>{60}));
        // Starting a study hides the page, so it is shown again for the second start. The new
        // lesson must replace 60 and not add to it.
        page.Show();
        page.StartRepeatDictionary();
        Words::PrepareStudyJobWords();
        QCOMPARE(Ids(Words::exerciseWordList), (std::vector<int>{62}));
    }

    void deleteAfterTheFade()
    {
        // Word 40 belongs to A and to B, so the deletion of B can be seen to leave the learner's
        // word alone.
        AddLearnerWord(40, 6);
        AddDictionary(0, QStringLiteral("A"), {40});
        AddDictionary(1, QStringLiteral("B"), {40});
        AddDictionary(2, QStringLiteral("C"), {});
        DictionariesListController tiles;
        PopupDictionaryDeleteController popup;
        DictionaryController page;
        page.dictionariesListController = &tiles;
        page.SetDeletePopup(&popup);
        page.dictionaryId = 1;
        page.Show();
        // The count is taken after the setup, so only a write caused by the deletion can raise it.
        const int writes = store.writeCount;
        page.DeleteDictionary(); // the popup is hidden: nothing
        QVERIFY(StoredDictionary(1));
        QSignalSpy fadeOut(&popup, &PopupController::fadeOut);
        page.DeleteDictionaryAskQuestion();
        QVERIFY(popup.IsShown());
        page.DeleteDictionary();
        QCOMPARE(fadeOut.size(), 1);
        QVERIFY(StoredDictionary(1)); // waits for the fade
        // Stands for the end of the popup's fade. Only now does the record go, the page hide, the
        // profile get saved and the tile list redraw.
        popup.FadeOutFinished();
        QVERIFY(!StoredDictionary(1));
        QVERIFY(!page.IsShown());
        QCOMPARE(Player::profile.userWords.list.front().r, 6);
        QVERIFY(store.writeCount > writes); // the profile was saved
        QCOMPARE(tiles.TileList().size(), 2);
        QCOMPARE(tiles.TileList()[1]->dictionaryName, QStringLiteral("C"));
        // C moves from third to second place, so its number changes from "03." to "02.".
        QCOMPARE(tiles.TileList()[1]->dictionaryIdText, QStringLiteral("02."));
    }

    void searchTwoPasses()
    {
        CreateDictionaryController create;
        AddWordPageController search;
        search.createDictionaryController = &create;
        // This string tells the search page whose working list its picks go to; a name it does not
        // know leaves the picks without effect, as pickingWords checks.
        search.calledBy = QStringLiteral("createDictionaryController");
        search.Show();
        QVERIFY(search.RowList().isEmpty());

        search.SetSearchText(QStringLiteral("red"));
        const QStringList found = Aliens(search);
        QVERIFY(!found.isEmpty());
        // 20 is the cap on results. The query "e" below has far more matches to offer and must
        // stop at exactly 20.
        QVERIFY(found.size() <= 20);
        QCOMPARE(found.first(), QStringLiteral("red"));
        // Every result's learning-language text or translation holds the query.
        for (const auto& row : search.RowList())
            QVERIFY(row->WordAlien().contains(QStringLiteral("red")) || row->WordNative().contains(QStringLiteral("red")));
        // Case-sensitive and taken as typed.
        search.SetSearchText(QStringLiteral("Red"));
        QVERIFY(!Aliens(search).contains(QStringLiteral("red")));
        search.SetSearchText(QStringLiteral("e"));
        QCOMPARE(search.RowList().size(), 20);
        // Deleting the last character clears the results.
        search.SetSearchText(QString());
        QVERIFY(search.RowList().isEmpty());
        // Opened again: an empty field and no results.
        search.SetSearchText(QStringLiteral("red"));
        // The controller is reused and not rebuilt, so Show itself has to clear both the field and
        // the rows.
        search.Hide();
        search.Show();
        QVERIFY(search.SearchText().isEmpty());
        QVERIFY(search.RowList().isEmpty());
    }

    void searchOrderAlienFirst()
    {
        // A word found by its translation comes after every word found by its English text.
        auto& list = Vocabulary::list();
        // The numbers serve as list positions and as the expected word ids, which are the same
        // thing in this vocabulary.
        const int a = 2, b = 5;
        // "zzq" is a made-up text, so only the two entries changed here can match, hence the exact
        // count of 2.
        list[a].alien = QStringLiteral("zzq first");
        list[b].native = QStringLiteral("zzq second");
        // The learning-language text is replaced too, so this word can be found only through its
        // translation.
        list[b].alien = QStringLiteral("other");
        // No caller and no create page are linked: searching works without them, and only picking
        // needs one.
        AddWordPageController search;
        search.Show();
        search.SetSearchText(QStringLiteral("zzq"));
        QCOMPARE(search.RowList().size(), 2);
        QCOMPARE(search.RowList()[0]->WordId(), a);
        QCOMPARE(search.RowList()[1]->WordId(), b);
    }

    void searchInTheNativeLanguage_data()
    {
        QTest::addColumn<QString>("native");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("alien");
        QTest::newRow("ru") << "ru" << "чёрный" << "black";
        QTest::newRow("ar, right to left") << "ar" << "أسود" << "black";
        QTest::newRow("iw, right to left") << "iw" << "שחור" << "black";
    }
    void searchInTheNativeLanguage()
    {
        QFETCH(QString, native);
        QFETCH(QString, query);
        QFETCH(QString, alien);
        Player::profile.native = native;
        // Reset after the language is set, so the list is built with that language's translations.
        Vocabulary::ResetForTests();
        AddWordPageController search;
        search.Show();
        search.SetSearchText(query);
        // Only presence is asked for, since other words may hold the query in their translation. A
        // failure prints what was found.
        QVERIFY2(Aliens(search).contains(alien), qPrintable(Aliens(search).join(u',')));
        // The match works on the stored characters. Right-to-left order is a matter of drawing, so
        // contains() serves all the rows alike.
        for (const auto& row : search.RowList())
            QVERIFY(row->WordNative().contains(query) || row->WordAlien().contains(query));
    }

    void pickingWords()
    {
        // Rated 3, not new and removed (d is 1): picking it must bring it back into study.
        AddLearnerWord(VocabularyIndex(QStringLiteral("red")), 3, 0, 1); // removed from study
        CreateDictionaryController create;
        AddWordPageController search;
        // The links go both ways: the create page opens the search, and the search writes its
        // picks into the create page's list.
        search.createDictionaryController = &create;
        create.addWordPage = &search;
        create.Show();
        create.ShowAddNewWordsPage();
        QCOMPARE(search.calledBy, QStringLiteral("createDictionaryController"));
        QVERIFY(search.IsShown());
        search.SetSearchText(QStringLiteral("red"));
        WordRowController* row = search.RowList()[0];
        // The remove state tells whether the word is in the working list, so it starts false and
        // flips with each toggle.
        QVERIFY(!row->RemoveState());
        row->ToggleWord();
        QVERIFY(row->RemoveState());
        QCOMPARE(Ids(create.newWordList), (std::vector<int>{VocabularyIndex(QStringLiteral("red"))}));
        QCOMPARE(Player::profile.userWords.list.front().d, 0); // re-enabled at once
        // A second pick of the same word changes nothing; unpicking keeps the word active.
        search.AddNewWord(LessonWord(VocabularyIndex(QStringLiteral("red"))));
        QCOMPARE(create.newWordList.size(), size_t(1));
        row->ToggleWord();
        QVERIFY(create.newWordList.empty());
        QCOMPARE(Player::profile.userWords.list.front().d, 0);

        // Back: the create page shows the picks as rows, with the count.
        search.SetSearchText(QStringLiteral("green"));
        // The picked row is taken and toggled in one go, because the new search text has just
        // replaced the results that the earlier pointer belonged to.
        search.RowList()[0]->ToggleWord();
        search.GoBack();
        QVERIFY(!search.IsShown());
        QCOMPARE(create.TotalWords(), 1);
        QCOMPARE(create.RowList().size(), 1);
        QVERIFY(create.RowList()[0]->RemoveState());
        // A create row's remove takes the word out and redraws the list.
        create.RowList()[0]->ToggleWord();
        // The row's own toggle redraws the list it belongs to, so no pointer to that row is used
        // after the call.
        QCOMPARE(create.TotalWords(), 0);
        QVERIFY(create.RowList().isEmpty());

        // A calledBy naming no working list: rows start in the add state and picks change nothing.
        search.calledBy = QStringLiteral("nobody");
        search.SetSearchText(QStringLiteral("red"));
        search.RowList()[0]->ToggleWord();
        QVERIFY(create.newWordList.empty());
    }

    void createPageShowing()
    {
        AddDictionary(0, QStringLiteral("a"), {});
        AddDictionary(1, QStringLiteral("b"), {});
        AddDictionary(3, QStringLiteral("c"), {});
        CreateDictionaryController create;
        // A pick left over from an earlier visit, which Show has to clear.
        create.newWordList.push_back(LessonWord(5));
        create.Show();
        QCOMPARE(create.DictionaryInputField(), QStringLiteral("My dictionary"));
        // Ids 0, 1 and 3 are taken, so the first gap, 2, is used and not the highest id plus one,
        // which would be 4.
        QCOMPARE(create.newDictionary.id, 2);
        // -1 marks a dictionary that is not a copy of a built-in one.
        QCOMPARE(create.newDictionary.subjectDictionaryId, -1);
        QVERIFY(create.newWordList.empty());
        QCOMPARE(create.TotalWords(), 0);
    }

    void leaveWithoutSaving()
    {
        AddLearnerWord(50);
        AddLearnerWord(51);
        AddDictionary(4, QStringLiteral("Keep"), {50, 51});
        DictionaryController page;
        EditDictionaryController edit;
        PopupLeaveDictionaryController popup;
        edit.SetLeavePopup(&popup);
        page.editDictionaryPage = &edit;
        page.dictionaryId = 4;
        page.Show();
        page.EditDictionary();
        QVERIFY(edit.IsShown());
        QCOMPARE(edit.DictionaryInputField(), QStringLiteral("Keep"));
        QCOMPARE(edit.RowList().size(), 2);

        // Back with the popup hidden keeps the working copy's changes.
        edit.RowList()[0]->ToggleWord();
        // The edit page has no words of its own: removing a row there changes the dictionary
        // page's newWordList.
        QCOMPARE(Ids(page.newWordList), (std::vector<int>{51}));
        edit.GoBack();
        QVERIFY(!edit.IsShown());
        page.EditDictionary();
        // Opening the edit page again does not rebuild the working copy, so the word removed
        // before is still missing.
        QCOMPARE(edit.RowList().size(), 1);

        // Through the popup the working copy is rebuilt from the stored dictionary.
        edit.ShowPopupLeaveWithoutSave();
        QVERIFY(popup.IsShown());
        // With the popup up, GoBack only starts the fade; the page closes and the words are
        // restored when the fade has ended.
        edit.GoBack();
        QVERIFY(edit.IsShown()); // waits for the fade
        popup.FadeOutFinished();
        QVERIFY(!edit.IsShown());
        QCOMPARE(Ids(page.newWordList), (std::vector<int>{50, 51}));
        // The saved record was not touched at any point, so its name still stands.
        QCOMPARE(StoredDictionary(4)->name, QStringLiteral("Keep"));
    }

    void thumbnailsCappedAndCached()
    {
        CreateDictionaryController create;
        const std::vector<int> ids = DrawWithThumbnails(create, 12);
        // With a cap of four, 4 of the 12 requests are on their way and 8 wait for a place.
        QCOMPARE(WordThumbnails::instance().InFlight(), WordThumbnails::kMaxInFlight);
        // The macro runs the event loop while it waits, without which no answer would arrive.
        // Three rounds of 40 ms need about 120 ms, far below the limit of 5 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(create.RowList().begin(), create.RowList().end(), [](const auto& r) { return r->HasThumb(); }), 5000);
        // One request per word: no thumbnail is asked for twice while it waits or loads.
        QCOMPARE(http.Requests().size(), qsizetype(ids.size()));
        QVERIFY(http.MaxInFlight() <= WordThumbnails::kMaxInFlight);

        // Drawn again: what came is shown at once, with no request.
        http.ClearRequests();
        create.DrawDictionaryWords();
        for (const auto& row : create.RowList())
            QVERIFY(row->HasThumb());
        QCOMPARE(http.Requests().size(), 0);
    }

    void thumbnailsOfGoneRowsAreDropped()
    {
        CreateDictionaryController create;
        DrawWithThumbnails(create, 10);
        create.newWordList.clear();
        create.DrawDictionaryWords(); // the rows go before their answers
        // Once nothing is in flight, a queue that still held the other six words would have sent
        // more, so the count below is final.
        QTRY_COMPARE_WITH_TIMEOUT(WordThumbnails::instance().InFlight(), 0, 5000);
        // Only the first four had been sent; the waiting ones were dropped with their rows.
        QCOMPARE(http.Requests().size(), qsizetype(WordThumbnails::kMaxInFlight));
    }

    void thumbnailThatDoesNotDecode()
    {
        const int id = DownloadedWords(1).front();
        const QUrl url(Words::domain + QStringLiteral("/thumbs/%1.jpg").arg(id));
        // Two answers for one address, taken in order: the first succeeds as a request but holds
        // no picture, the second holds one.
        http.ScriptOk(url, QByteArrayLiteral("not a picture"));
        http.ScriptOk(url, Jpeg());
        CreateDictionaryController create;
        create.newWordList.push_back(LessonWord(id));
        create.DrawDictionaryWords();
        // No thumbnail will appear that could be waited for, so the end of the request is awaited
        // instead.
        QTRY_COMPARE_WITH_TIMEOUT(WordThumbnails::instance().InFlight(), 0, 2000);
        QVERIFY(!create.RowList()[0]->HasThumb());
        QVERIFY(!WordThumbnails::instance().IsCached(id));
        // Not kept: the next drawing asks again, and a good answer then shows.
        create.DrawDictionaryWords();
        QTRY_VERIFY_WITH_TIMEOUT(create.RowList()[0]->HasThumb(), 2000);
        // One request per drawing: the bad answer does not make the store ask again by itself.
        QCOMPARE(http.Requests().size(), 2);
    }

    void builtInThumbnailSendsNothing()
    {
        int builtIn = -1;
        for (const VocabularyWord& w : Vocabulary::list())
            if (w.localFile == 1) {
                builtIn = w.i;
                break;
            }
        QVERIFY(builtIn >= 0);
        CreateDictionaryController create;
        create.newWordList.push_back(LessonWord(builtIn));
        create.DrawDictionaryWords();
        // Gives the event loop time, so that a request sent late would also be counted.
        Spin(50);
        QCOMPARE(http.Requests().size(), 0);
        // The dot after the number keeps word 1 from matching the file of word 12 and leaves the
        // file type open.
        QVERIFY(create.RowList()[0]->BuiltInThumb().toString().contains(QStringLiteral("Textures/%1.").arg(builtIn)));
    }
};

// Provides main() with an application object, whose event loop the waits above need. The moc
// output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DictionaryControllersTest)
#include "DictionaryControllersTest.moc"
