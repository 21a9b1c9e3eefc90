/*
 * Fills the list of one category with a row for each matching entry of the built-in catalogue, and
 * opens the one dictionary page the rows share when a row is tapped. A row points into the
 * catalogue instead of copying its record.
 */
#include "CategoryList.h"

#include "AppDictionaries.h"
#include "DictionaryCounts.h"
#include "SubjectDictionary.h"

void SubjectDicThumbController::OpenDictionary()
{
    Ui::Tap();
    if (!dictionaryAppPage)
        return;
    // The page is shared by the rows, so it must get this row's record before it is shown or
    // refreshed.
    dictionaryAppPage->appDictionary = appDictionary;
    dictionaryAppPage->BringToFront();
    if (dictionaryAppPage->IsShown())
        dictionaryAppPage->OnShow();
    else
        dictionaryAppPage->Show();
}

QString SubjectDicThumbController::GetEnding(int amount) { return DictionaryCounts::WordEnding(amount, QStringLiteral("WORDS")); }

void SubjectDicThumbController::DrawThumb()
{
    m_id = DictionaryCounts::Number(dicCounter);
    if (!appDictionary)
        return;
    dictionaryTitle = appDictionary->title;
    copied = DictionaryCounts::IsCopied(appDictionary->id);
    const int amount = static_cast<int>(appDictionary->wordIds.size());
    wordAmount = QString::number(amount) + u' ' + GetEnding(amount);
}

void SubjectDictionariesListController::OnShow()
{
    SwitchDesign();
    m_subjectTitle = subjectName;
    emit headerChanged();
    Ui::SlowNavigation(this);
    DrawSubjectDictionaryList();
}

void SubjectDictionariesListController::DrawSubjectDictionaryList()
{
    Ui::DeleteLater(m_rows);
    m_rows.clear();
    int counter = 1;
    // Taken by reference because the row keeps the entry's address; a copy would leave it pointing
    // at a dead loop variable.
    for (AppDictionary& entry : AppDictionaries::list()) {
        if (entry.categoryId != categoryId)
            continue;
        auto* row = new SubjectDicThumbController(this);
        // Counts only rows that passed the filter, so each category numbers from 1.
        row->dicCounter = counter++;
        row->appDictionary = &entry;
        row->dictionaryAppPage = dictionaryAppPage;
        row->DrawThumb();
        m_rows.append(row);
    }
    emit rowsChanged();
}

void SubjectDictionariesListController::GoBack()
{
    Ui::Tap();
    Hide();
}
