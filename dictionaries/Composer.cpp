/*
 * Drives the making and editing of a learner's dictionary. The create and edit pages share one
 * base that draws rows from a working list of words, asks before leaving and starts a save; each
 * page supplies its own list and its own finishing steps. The search page changes that same list
 * in place, choosing it by the name its opener left in calledBy. Nothing is put into the stored
 * dictionaries until FinishSteps, except a rename of an already stored working copy.
 */
#include "Composer.h"

#include "DictionaryPage.h"
#include "Player.h"
#include "UserDictionaries.h"
#include "Vocabulary.h"
#include "WordRows.h"
#include "Words.h"

// ---- shared by the create and edit pages ----

DictionaryComposerPage::DictionaryComposerPage(QObject* parent) : DictionarySavingPage(parent) {}

QVariantList DictionaryComposerPage::Rows() const { return Ui::Objects(m_rows); }
QVariantList AddWordPageController::Rows() const { return Ui::Objects(m_rows); }

PopupLeaveDictionaryController* DictionaryComposerPage::LeavePopup() const { return m_leavePopup; }

// Follows only the current popup: the old connection is cut first, so a replaced popup can no
// longer trigger LeavePopupHidden. The signal comes for showing as well as hiding, hence the check
// inside the handler.
void DictionaryComposerPage::SetLeavePopup(PopupLeaveDictionaryController* popup)
{
    if (m_leavePopup == popup)
        return;
    disconnect(m_popupConnection);
    m_leavePopup = popup;
    if (popup)
        m_popupConnection = connect(popup, &ScreenController::shownChanged, this, [this] {
            if (m_leavePopup && !m_leavePopup->IsShown())
                LeavePopupHidden();
        });
    emit scenesChanged();
}

void DictionaryComposerPage::SetDictionaryInputField(const QString& text)
{
    if (m_inputField == text)
        return;
    m_inputField = text;
    emit dictionaryInputFieldChanged();
}

// Rebuilds the rows from scratch, so it has to be called after each change to the working list
// made elsewhere. A missing list is drawn like an empty one, with a total of 0.
void DictionaryComposerPage::DrawDictionaryWords()
{
    Ui::DeleteLater(m_rows);
    m_rows.clear();
    const std::vector<LessonWord>* words = WorkingWords();
    if (words)
        for (const LessonWord& word : *words) {
            WordRowController* row = MakeRow(word);
            row->Draw();
            m_rows.append(row);
        }
    m_total = words ? static_cast<int>(words->size()) : 0;
    emit rowsChanged();
}

void DictionaryComposerPage::ShowAddNewWordsPage()
{
    Ui::Tap();
    if (!addWordPage)
        return;
    // Must be set before the page is used, as it decides which list added words go to. A plain
    // assignment sends no signal, so scenesChanged is emitted by hand.
    addWordPage->calledBy = CalledBy();
    emit addWordPage->scenesChanged();
    addWordPage->BringToFront();
    addWordPage->Show();
}

void DictionaryComposerPage::ShowPopupLeaveWithoutSave()
{
    Ui::Tap();
    if (m_leavePopup)
        m_leavePopup->ShowPopup();
}

void DictionaryComposerPage::ClosePopup(PopupController* popup)
{
    Ui::Tap();
    if (popup)
        popup->ClosePopup();
}

// With the leave popup up, closing is put off: the wish is noted in m_afterFade and
// LeavePopupHidden carries it out. Without it the page closes at once, and OnLeaveWithoutSave is
// not called.
void DictionaryComposerPage::GoBack()
{
    Ui::Tap();
    if (!m_leavePopup || !m_leavePopup->IsShown()) {
        ClosePage();
        return;
    }
    // Noted before ClosePopup, since the handler reads it as soon as the popup reports itself
    // hidden.
    m_afterFade = AfterFade::Close;
    m_leavePopup->ClosePopup();
}

void DictionaryComposerPage::SaveDictionary()
{
    Ui::Tap();
    if (IsDownloading())
        return; // one save at a time: a second tap changes nothing
    // Read before the popup is told to close; it decides whether the loading popup can come now or
    // has to wait for the fade.
    const bool popupShown = m_leavePopup && m_leavePopup->IsShown();
    OnSaveStart();
    if (popupShown) {
        m_afterFade = AfterFade::ShowLoading;
        m_leavePopup->ClosePopup();
        DownloadWordsIE(); // the walk begins while the popup fades out
    } else {
        StartSaving();
    }
}

void DictionaryComposerPage::LeavePopupHidden()
{
    // Taking the value also resets it, so a popup that is merely dismissed finds Nothing and the
    // page stays open. The loading popup is shown only if the download still runs: one that ended
    // during the fade needs none.
    const AfterFade next = std::exchange(m_afterFade, AfterFade::Nothing);
    if (next == AfterFade::Close) {
        OnLeaveWithoutSave();
        ClosePage();
    } else if (next == AfterFade::ShowLoading && popupLoadingWordsController && IsDownloading()) {
        popupLoadingWordsController->ShowPopup();
    }
}

// Gives the ids in list order, repeats included, and an empty result when there is no list. The
// cast is there because WorkingWords is not const; the list is only read.
std::vector<int> DictionaryComposerPage::SourceIds() const
{
    std::vector<int> ids;
    if (const std::vector<LessonWord>* words = const_cast<DictionaryComposerPage*>(this)->WorkingWords())
        for (const LessonWord& word : *words)
            ids.push_back(word.i);
    return ids;
}

// ---- create ----

void CreateDictionaryController::OnShow()
{
    // Each showing starts a new, empty dictionary, so words left from an earlier visit are dropped
    // before the rows are drawn. The name set here is provisional: FinishSteps replaces it with
    // the input field's text.
    SwitchDesign();
    Ui::SlowNavigation(this);
    SetDictionaryInputField(Ui::Tr(QStringLiteral("GAME_DICTIONARYNAME2")));
    newDictionary = Dictionary{};
    newDictionary.id = Words::GetNewDictionaryId();
    newDictionary.name = QStringLiteral("New dictionary");
    newWordList.clear();
    DrawDictionaryWords();
}

WordRowController* CreateDictionaryController::MakeRow(const LessonWord& word)
{
    return new WordInCreateDicController(word, this, this);
}

// The ids are gathered one accepted word at a time, not copied from newWordList as the edit page
// does.
void CreateDictionaryController::AcceptWord(const VocabularyWord& word) { newDictionary.wordIds.push_back(word.i); }

void CreateDictionaryController::FinishSteps()
{
    newDictionary.name = DictionaryInputField();
    Words::UpdateDictionaryInList(newDictionary);
    Player::SaveProfileDataOnLocal();
    if (dictionariesListController)
        dictionariesListController->DrawDictionariesThumbs();
}

// ---- edit ----

std::vector<LessonWord>* EditDictionaryController::WorkingWords()
{
    // The edit page has no list of its own: it changes the dictionary page's list directly. That
    // is why leaving without saving has to go back to that page to have its list set again.
    return dictionaryController ? &dictionaryController->newWordList : nullptr;
}

void EditDictionaryController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(this);
    DrawEditDictionaryPageHeader();
    DrawDictionaryWords();
}

void EditDictionaryController::DrawEditDictionaryPageHeader()
{
    const auto& list = Player::profile.userDictionaries.list;
    // If no stored dictionary has this id, the input field keeps the text it had.
    const auto found = std::find_if(list.begin(), list.end(), [this](const Dictionary& d) { return d.id == dictionaryId; });
    if (found != list.end())
        SetDictionaryInputField(found->name);
}

WordRowController* EditDictionaryController::MakeRow(const LessonWord& word)
{
    return new WordInEditDicController(word, dictionaryController, this, this);
}

void EditDictionaryController::OnLeaveWithoutSave()
{
    if (dictionaryController)
        dictionaryController->SetNewWordList();
}

void EditDictionaryController::OnSaveStart()
{
    if (!dictionaryController)
        return;
    Dictionary& working = dictionaryController->newDictionary;
    // The name is taken when the save starts; FinishSteps does not read the field again, so text
    // typed in between is not part of this save.
    working.name = DictionaryInputField();
    // After an earlier save the stored record is the working one: it takes the name at once.
    if (dictionaryController->IsWorkingCopyStored())
        for (Dictionary& stored : Player::profile.userDictionaries.list)
            if (stored.id == working.id)
                stored.name = working.name;
}

void EditDictionaryController::FinishSteps()
{
    if (!dictionaryController)
        return;
    Dictionary& working = dictionaryController->newDictionary;
    // Rebuilt from the working list so that removals and order carry over: with ids 5, 9 before
    // and a list of 9, 12, the result is 9, 12.
    working.wordIds.clear();
    for (const LessonWord& word : dictionaryController->newWordList)
        working.wordIds.push_back(word.i);
    Words::UpdateDictionaryInList(working);
    // From here on OnSaveStart also writes a new name straight into the stored record.
    dictionaryController->MarkWorkingCopyStored();
    Player::SaveProfileDataOnLocal();
    if (dictionariesListController)
        dictionariesListController->DrawDictionariesThumbs();
    dictionaryController->DrawDictionary();
}

// ---- word search ----

std::vector<LessonWord>* AddWordPageController::WorkingList() const
{
    // Returns null for an unknown caller or an unset page; adding and removing then do nothing,
    // and no word counts as selected.
    if (calledBy == QStringLiteral("createDictionaryController"))
        return createDictionaryController ? &createDictionaryController->newWordList : nullptr;
    if (calledBy == QStringLiteral("dictionaryController"))
        return dictionaryController ? &dictionaryController->newWordList : nullptr;
    return nullptr;
}

void AddWordPageController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(this);
    // Cleared directly, because SetSearchText returns early when the text is already empty.
    ClearRows();
    m_searchText.clear();
    emit searchTextChanged();
}

void AddWordPageController::SetSearchText(const QString& text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    if (m_searchText.isEmpty())
        ClearRows();
    else
        SearchWords();
}

void AddWordPageController::ClearRows()
{
    Ui::DeleteLater(m_rows);
    m_rows.clear();
    emit rowsChanged();
}

void AddWordPageController::SearchWords()
{
    Ui::DeleteLater(m_rows);
    m_rows.clear();
    for (const VocabularyWord& word : Vocabulary::SearchWordByAlpha(m_searchText)) {
        auto* row = new WordAddController(LessonWord(word.i), this, this);
        row->Draw();
        m_rows.append(row);
    }
    emit rowsChanged();
}

bool AddWordPageController::IsAlreadySelected(const LessonWord& lessonWord) const
{
    const std::vector<LessonWord>* list = WorkingList();
    return list && ComposerList::Contains(*list, lessonWord.i);
}

void AddWordPageController::AddNewWord(const LessonWord& lessonWord)
{
    std::vector<LessonWord>* list = WorkingList();
    // If the word is not appended, the learner's own words are left untouched too.
    if (!list || !ComposerList::Append(*list, lessonWord))
        return;
    for (LessonWord& mine : Player::profile.userWords.list)
        if (mine.i == lessonWord.i) {
            mine.d = 0; // a word the learner had removed is active again
            break;
        }
}

void AddWordPageController::RemoveWord(const LessonWord& lessonWord)
{
    if (std::vector<LessonWord>* list = WorkingList())
        ComposerList::RemoveFirst(*list, lessonWord.i);
}

void AddWordPageController::GoBack()
{
    Ui::Tap();
    // The opener's rows do not follow changes to the list, so they are redrawn before this page
    // closes. For "dictionaryController" the list belongs to the dictionary page, but the rows to
    // redraw are the edit page's.
    if (calledBy == QStringLiteral("createDictionaryController") && createDictionaryController)
        createDictionaryController->DrawDictionaryWords();
    else if (calledBy == QStringLiteral("dictionaryController") && editDictionaryController)
        editDictionaryController->DrawDictionaryWords();
    ClosePage();
}
