/*
 * Pins the built-in dictionary catalogue against fixed numbers, so that a lost, moved or doubled
 * entry shows up. The tests read the one shared list from AppDictionaries: some check rules over
 * all entries, others compare chosen entries by position or id. The last test changes that shared
 * list and then rebuilds it through the reset.
 */
#include "CoreTest.h"

#include <set>

class CatalogueTest : public CoreTest {};

TEST_F(CatalogueTest, FirstEntry)
{
    const AppDictionary& first = AppDictionaries::list()[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.categoryId, 0);
    EXPECT_EQ(first.titleId, 0);
    EXPECT_EQ(first.title, QString::fromUtf8("Местоимения"));
    EXPECT_EQ(first.category, QString::fromUtf8("основные понятия"));
    EXPECT_EQ(first.wordIds, (std::vector<int>{0, 482, 862, 863, 864, 865, 195, 866}));
    EXPECT_EQ(first.isDisabled, 0);
}

TEST_F(CatalogueTest, Invariants)
{
    const auto& list = AppDictionaries::list();
    ASSERT_EQ(list.size(), 83u);
    size_t total = 0;
    std::map<int, QString> categoryText;
    std::set<QString> titles;
    for (size_t k = 0; k < list.size(); ++k) {
        const auto& d = list[k];
        // The title number equals the position in the list, while the id only has to grow: the
        // last of the 83 entries has id 252.
        EXPECT_EQ(d.titleId, static_cast<int>(k));
        if (k > 0) {
            EXPECT_GT(d.id, list[k - 1].id);
            // Entries of one category stand together, which the tile walk in
            // CategoryTilesAndCounts relies on.
            EXPECT_GE(d.categoryId, list[k - 1].categoryId);
        }
        EXPECT_GE(d.wordIds.size(), 6u) << d.id;
        EXPECT_LE(d.wordIds.size(), 93u) << d.id;
        for (int id : d.wordIds) {
            EXPECT_GE(id, 0);
            EXPECT_LE(id, 3104);
        }
        total += d.wordIds.size();
        // emplace keeps the text already stored, so every later entry of a category is compared
        // with the first one's text.
        auto [it, fresh] = categoryText.emplace(d.categoryId, d.category);
        if (!fresh) {
            EXPECT_EQ(it->second, d.category) << d.id;
        }
        EXPECT_TRUE(titles.insert(d.title).second) << d.title;
    }
    // Counts listings, not distinct words: word 1279 stands twice in dictionary 21 and adds two.
    EXPECT_EQ(total, 2795u);
    EXPECT_EQ(list.front().id, 1);
    EXPECT_EQ(list.back().id, 252);
}

TEST_F(CatalogueTest, CategoryTilesAndCounts)
{
    // The category walk: a tile for each entry whose categoryId rises above the last tile's.
    std::vector<std::pair<int, int>> tiles; // categoryId, dictionaries
    // Starting below category 0 makes the first entry open a tile, so tiles.back() exists when it
    // is counted.
    int last = -1;
    for (const auto& d : AppDictionaries::list()) {
        if (d.categoryId > last) {
            tiles.push_back({d.categoryId, 0});
            last = d.categoryId;
        }
        ++tiles.back().second;
    }
    // Numbers such as 12 and 14 have no dictionary and so no tile. The counts add up to the 83
    // entries.
    const std::vector<std::pair<int, int>> expected = {
        {0, 25}, {1, 3}, {2, 7}, {3, 8}, {4, 2}, {5, 7}, {6, 4}, {7, 2}, {8, 5}, {9, 5},
        {10, 1}, {11, 4}, {13, 2}, {15, 1}, {16, 1}, {18, 2}, {19, 1}, {20, 1}, {23, 1}, {24, 1}};
    EXPECT_EQ(tiles, expected);
}

TEST_F(CatalogueTest, GivenListsAndLengths)
{
    struct Case {
        int id;
        size_t count;
    } cases[] = {{1, 8}, {3, 6}, {4, 52}, {21, 38}, {44, 73}, {96, 6}, {136, 77}, {250, 93}, {252, 90}};
    const auto& list = AppDictionaries::list();
    for (const auto& c : cases) {
        auto it = std::find_if(list.begin(), list.end(), [&](const AppDictionary& d) { return d.id == c.id; });
        // Stops before the iterator is read if the id is absent.
        ASSERT_NE(it, list.end()) << c.id;
        EXPECT_EQ(it->wordIds.size(), c.count) << c.id;
    }
    // Positions and ids differ: index 17 holds id 21 and index 82, the last, holds id 252.
    const auto& e21 = list[17].wordIds;
    EXPECT_EQ(list[17].id, 21);
    EXPECT_EQ(e21[3], 1279);
    EXPECT_EQ(e21[24], 1279);
    EXPECT_EQ(e21.front(), 474);
    EXPECT_EQ(e21.back(), 1308);
    const auto& e252 = list[82].wordIds;
    EXPECT_EQ(std::vector<int>(e252.begin(), e252.begin() + 8),
              (std::vector<int>{2509, 2510, 2511, 569, 2512, 777, 2513, 2377}));
    EXPECT_EQ(e252.back(), 2575);
    EXPECT_EQ(e252[79], 100);
}

TEST_F(CatalogueTest, ResetRebuildsTheListsAndTexts)
{
    // A reference to the shared list, so the edits reach it and only the rebuild can bring back
    // the eight words and the title.
    auto& list = AppDictionaries::list();
    list[0].wordIds.clear();
    list[0].title = "changed";
    AppDictionaries::ResetForTests();
    EXPECT_EQ(AppDictionaries::list()[0].wordIds.size(), 8u);
    EXPECT_EQ(AppDictionaries::list()[0].title, QString::fromUtf8("Местоимения"));
    EXPECT_TRUE(SubjDictionaries::list.empty());
    EXPECT_TRUE(AppDicOfflineStatus{}.list.empty());
}
