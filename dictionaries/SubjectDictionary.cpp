/*
 * Shows one built-in dictionary and copies it into the learner's own list on request. Showing
 * draws the header and the rows from the catalogue record, and without a record the page stays
 * blank. A download prepares an empty record and starts the inherited saving run, whose overridden
 * hooks supply the source ids, collect the accepted words, store the result and close the page.
 */
#include "SubjectDictionary.h"

#include "AppDictionaries.h"
#include "CategoryList.h"
#include "DictionaryCounts.h"
#include "Player.h"
#include "Vocabulary.h"
#include "WordRows.h"
#include "Words.h"

QVariantList SubjectDictionaryController::Rows() const { return Ui::Objects(m_rows); }

void SubjectDictionaryController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(this);
    DrawDictionary();
}

void SubjectDictionaryController::DrawDictionary()
{
    DrawDictionaryHeader();
    DrawDictionaryWords();
}

void SubjectDictionaryController::DrawDictionaryHeader()
{
    m_title = appDictionary ? appDictionary->title.toUpper() : QString();
    m_subjectTitle = appDictionary ? appDictionary->category : QString();
    DrawCloudIcon();
}

void SubjectDictionaryController::DrawCloudIcon()
{
    // Asked anew on each call, because FinishSteps relies on it to switch the download control to
    // the done mark.
    m_copied = appDictionary && DictionaryCounts::IsCopied(appDictionary->id);
    emit headerChanged();
}

void SubjectDictionaryController::DrawDictionaryWords()
{
    Ui::DeleteLater(m_rows);
    m_rows.clear();
    m_total = 0;
    if (appDictionary) {
        for (int id : appDictionary->wordIds) {
            const VocabularyWord* word = Vocabulary::SearchWordById(id);
            if (!word)
                continue;
            // The entry is built from the id alone; the row looks up its texts and the learner's
            // mastery itself.
            m_rows.append(new WordProgressController(LessonWord(word->i), this));
        }
        // Counts the ids of the record, not the rows: 20 ids of which 2 are not in the vocabulary
        // give 18 rows and a total of 20.
        m_total = static_cast<int>(appDictionary->wordIds.size());
    }
    emit rowsChanged();
}

void SubjectDictionaryController::GoBack()
{
    Ui::Tap();
    Hide();
}

void SubjectDictionaryController::DownloadDictionary()
{
    Ui::Tap();
    if (IsDownloading())
        return; // a second tap while the copy runs
    newDictionary = Dictionary{};
    newDictionary.id = Words::GetNewDictionaryId();
    // A placeholder name, replaced by the built-in title in FinishSteps.
    newDictionary.name = QStringLiteral("New dictionary");
    StartSaving();
}

std::vector<int> SubjectDictionaryController::SourceIds() const
{
    return appDictionary ? appDictionary->wordIds : std::vector<int>{};
}

void SubjectDictionaryController::AcceptWord(const VocabularyWord& word) { newDictionary.wordIds.push_back(word.i); }

void SubjectDictionaryController::FinishSteps()
{
    if (appDictionary) {
        newDictionary.name = appDictionary->title;
        newDictionary.subjectDictionaryId = appDictionary->id;
    }
    // The copy is stored before DrawCloudIcon asks whether one exists; the other order would leave
    // the download control showing.
    Words::UpdateDictionaryInList(newDictionary);
    Player::SaveProfileDataOnLocal();
    DrawCloudIcon();
}

void SubjectDictionaryController::ShowNewDictionaryLocation()
{
    Hide();
    if (subjectDictionariesListController)
        subjectDictionariesListController->Hide();
    if (dictionariesScene)
        dictionariesScene->Hide();
    if (exercisesScene) {
        exercisesScene->BringToFront();
        exercisesScene->Show();
    }
    // Emitted last, so the views are asked to scroll once the exercises panel has been shown.
    emit showNewDictionary();
}
