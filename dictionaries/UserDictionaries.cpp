/*
 * Builds the tiles of the learner's dictionaries and opens the page behind a tapped one. Each
 * drawing drops the old tiles and makes new ones from the profile. A tile keeps the name, ids and
 * counts of that moment, so a changed dictionary looks different only after the next drawing.
 */
#include "UserDictionaries.h"

#include "DictionaryCounts.h"
#include "DictionaryPage.h"
#include "Player.h"

void ThumbDicController::OpenDictionary()
{
    Ui::Tap();
    if (!dictionaryPage)
        return;
    // OnShow builds the page's working copy from this id, so it is set first. A page that is
    // already up is refreshed by calling OnShow directly.
    dictionaryPage->dictionaryId = dictionaryId;
    dictionaryPage->BringToFront();
    if (dictionaryPage->IsShown())
        dictionaryPage->OnShow();
    else
        dictionaryPage->Show();
}

int ThumbDicController::GetMasteredWordsAmount() const { return DictionaryCounts::MasteredAmount(wordIds); }

QString ThumbDicController::GetEnding(int amount) { return DictionaryCounts::WordEnding(amount, QStringLiteral("GAME_WORDS")); }

void ThumbDicController::DrawDictionaryThumb()
{
    const int total = static_cast<int>(wordIds.size());
    m_mastered = GetMasteredWordsAmount();
    // With 3 of 12 words mastered, m_mastered is 3 and this text is "/12 " followed by the ending
    // for 12.
    m_rest = u'/' + QString::number(total) + u' ' + GetEnding(total);
}

void DictionariesListController::SetExercisesScene(ScreenController* scene)
{
    if (m_exercisesScene == scene)
        return;
    disconnect(m_shownConnection);
    m_exercisesScene = scene;
    if (scene)
        m_shownConnection = connect(scene, &ScreenController::shownChanged, this, [this] {
            // The signal comes on hiding too, and only a showing needs fresh tiles.
            if (m_exercisesScene && m_exercisesScene->IsShown())
                DrawDictionariesThumbs();
        });
    emit scenesChanged();
}

void DictionariesListController::DrawDictionariesThumbs()
{
    Ui::SwitchDesign(); // the tiles' look
    Ui::DeleteLater(m_tiles);
    m_tiles.clear();
    const auto& list = Player::profile.userDictionaries.list;
    m_noDictionaries = list.empty();
    for (size_t k = 0; k < list.size(); ++k) {
        auto* tile = new ThumbDicController(this);
        tile->dictionaryId = list[k].id;
        tile->dictionaryName = list[k].name;
        // Numbered by position, not by id: dictionaries with ids 4 and 9 become 1 and 2.
        tile->dictionaryIdText = DictionaryCounts::Number(static_cast<int>(k) + 1);
        tile->dictionaryPage = dictionaryPage;
        tile->wordIds = list[k].wordIds;
        // The tile's properties are CONSTANT and send no change signal, so all of them must be
        // filled in before tilesChanged hands the tile to the view.
        tile->DrawDictionaryThumb();
        m_tiles.append(tile);
    }
    emit tilesChanged();
}

void DictionariesListController::CreateNewDictionary()
{
    Ui::Tap();
    if (!createDictionary)
        return;
    createDictionary->BringToFront();
    createDictionary->Show();
}
