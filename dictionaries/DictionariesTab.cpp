/*
 * Turns the built-in catalogue into category tiles and opens a category's list when a tile is
 * tapped. Showing the tab ends in a full rebuild of the tiles, each of which is filled from the
 * catalogue and then composes its own texts. The tiles share one sub page, so a tap first writes
 * its category into that page and then shows it.
 */
#include "DictionariesTab.h"

#include "AppDictionaries.h"
#include "CategoryList.h"
#include "DictionaryCounts.h"
#include "FooterController.h"

void SubjectThumbController::ShowDictionaries()
{
    Ui::Tap();
    if (!subjectDictionariesSubPage)
        return;
    subjectDictionariesSubPage->categoryId = categoryId;
    subjectDictionariesSubPage->subjectName = subjectName;
    subjectDictionariesSubPage->BringToFront();
    subjectDictionariesSubPage->Show();
}

QString SubjectThumbController::GetEnding(int dictionariesAmount) { return DictionaryCounts::DictionaryEnding(dictionariesAmount); }

void SubjectThumbController::Draw()
{
    subjectTitle = subjectName;
    dictionariesAmountTitle = QString::number(dictionariesAmount) + u' ' + GetEnding(dictionariesAmount);
}

void SubjectList::DrawSubDicCategoryList()
{
    Ui::DeleteLater(m_tiles);
    m_tiles.clear();
    const auto& list = AppDictionaries::list();
    int last = -1;
    for (size_t k = 0; k < list.size(); ++k) {
        // Works on a catalogue in ascending category order: ids 1, 1, 2 give tiles at the first
        // and third entries, and an id below one already drawn gets no tile.
        if (list[k].categoryId <= last)
            continue;
        last = list[k].categoryId;
        auto* tile = new SubjectThumbController(this);
        tile->subjectName = list[k].category.toUpper();
        // Counting can start at k, since every earlier entry has a smaller id or was skipped
        // against one.
        tile->dictionariesAmount = static_cast<int>(std::count_if(
            list.begin() + static_cast<std::ptrdiff_t>(k), list.end(),
            [last](const AppDictionary& d) { return d.categoryId == last; }));
        tile->subjectDictionariesSubPage = subjectDictionariesSubPage;
        tile->categoryId = last;
        // Draw composes its texts from the name and amount, so both must be set by now.
        tile->Draw();
        m_tiles.append(tile);
    }
    emit tilesChanged();
}

void DictionariesController::Navigate(ScreenController* target) { FooterController::SwitchPanel(this, target); }

void DictionariesController::OnShow()
{
    SwitchDesign();
    emit scrollToTop();
    Ui::SlowNavigation(this);
    if (subjectList)
        subjectList->DrawSubDicCategoryList();
}
