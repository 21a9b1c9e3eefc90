/*
 * Drives the page of one learner dictionary from its showing to study, edit or delete. Each
 * showing copies the stored record into a working copy, builds the rows from it and works out
 * which study buttons are on, so the copy has to be made before the drawing. A study start passes
 * a gate that lets it through, shows the no-heart slider or offers an ad; the paths that go on
 * meet in ContinueStudy. A delete runs in two phases, joined by a pending flag and the popup's
 * shown signal.
 */
#include "DictionaryPage.h"

#include "Composer.h"
#include "DictionaryCounts.h"
#include "Hearts.h"
#include "HeartsInterfaces.h"
#include "Player.h"
#include "StudyGate.h"
#include "StudyJob.h"
#include "UserDictionaries.h"
#include "WordRows.h"
#include "Words.h"

DictionaryController::DictionaryController(QObject* parent) : ScreenController(parent) {}

QVariantList DictionaryController::Rows() const { return Ui::Objects(m_rows); }

void DictionaryController::OnShow()
{
    Ui::SlowNavigation(this);
    SetNewWordList();
    DrawDictionaryHeader();
    DrawDictionaryWords();
    SwitchDesign();
}

void DictionaryController::SetNewWordList()
{
    newWordList.clear();
    m_workingCopyStored = false;
    const auto& list = Player::profile.userDictionaries.list;
    const auto found = std::find_if(list.begin(), list.end(), [this](const Dictionary& d) { return d.id == dictionaryId; });
    // No record has this id: the word list stays empty, which also makes SwitchDesign turn both
    // study buttons off.
    if (found == list.end())
        return;
    newDictionary = Dictionary{};
    newDictionary.id = dictionaryId;
    newDictionary.name = found->name;
    // Ids without a learner record are skipped in both lists, which keeps them in step: ids 5, 8
    // and 9 with no record for 8 give two entries in each.
    for (int id : found->wordIds) {
        const LessonWord* learner = DictionaryCounts::LearnerWord(id);
        if (!learner)
            continue;
        newWordList.push_back(*learner);
        newDictionary.wordIds.push_back(learner->i);
    }
}

void DictionaryController::DrawDictionaryHeader() { emit wordsChanged(); }

void DictionaryController::DrawDictionaryWords()
{
    // The list is cleared as soon as the old rows are handed over, so Rows() holds only new rows
    // when wordsChanged makes the view read it again.
    Ui::DeleteLater(m_rows);
    m_rows.clear();
    for (const LessonWord& word : newWordList)
        m_rows.append(new WordProgressController(word, this));
    emit wordsChanged();
}

void DictionaryController::DrawDictionary()
{
    DrawDictionaryHeader();
    DrawDictionaryWords();
}

void DictionaryController::SwitchDesign()
{
    m_repeat = !newWordList.empty() && DictionaryHasOldWords();
    m_study = !newWordList.empty() && DictionaryHasNewWords();
    emit buttonsChanged();
    Ui::SwitchDesign();
}

namespace {
// Looks the learner's record up again instead of testing the entry copied into the list. A word
// with no record, or with d equal to 1, passes for neither button, so a dictionary of such words
// alone leaves both off.
template <typename Test> bool AnyLearnerWord(const std::vector<LessonWord>& list, Test test)
{
    return std::any_of(list.begin(), list.end(), [&](const LessonWord& entry) {
        const LessonWord* learner = DictionaryCounts::LearnerWord(entry.i);
        return learner && learner->d != 1 && test(*learner);
    });
}
} // namespace

bool DictionaryController::DictionaryHasOldWords() const
{
    // Together with the n == 1 test below, this splits the words that pass the shared filter in
    // two: an n of 0 or 2 turns on repeat, an n of 1 turns on study.
    return AnyLearnerWord(newWordList, [](const LessonWord& w) { return w.n != 1; });
}

bool DictionaryController::DictionaryHasNewWords() const
{
    return AnyLearnerWord(newWordList, [](const LessonWord& w) { return w.n == 1; });
}

void DictionaryController::StartRepeatDictionary() { StartStudy(false); }
void DictionaryController::StartLearnDictionary() { StartStudy(true); }
void DictionaryController::ContinueWithAd() { OfferAd(false); }
void DictionaryController::ContinueWithAdNewWords() { OfferAd(true); }
void DictionaryController::ContinueWithStudy() { ContinueStudy(false); }
void DictionaryController::ContinueWithStudyNewWords() { ContinueStudy(true); }

void DictionaryController::StartStudy(bool newWords)
{
    Ui::Tap();
    switch (StudyGate::Decide()) {
    case GateDecision::Go:
        ContinueStudy(newWords);
        break;
    case GateDecision::NoHeartSlider:
        // The property takes any QObject, so the cast checks the type; with null or another type
        // the tap ends here without a slider.
        if (auto* header = qobject_cast<HeaderHearts*>(profileHeaderController))
            header->ShowNoHeartSlider();
        break;
    case GateDecision::OfferAd:
        OfferAd(newWords);
        break;
    }
}

void DictionaryController::OfferAd(bool newWords)
{
    QObject* offerObject = adWatchOfferController;
    if (!offerObject && advertisingController) // the overlay's own offer
        offerObject = advertisingController->property("adWatchOfferController").value<QObject*>();
    auto* offer = qobject_cast<StudyAdOffer*>(offerObject);
    if (!offer) {
        ContinueStudy(newWords); // no offer in this scene: the study starts
        return;
    }
    // The overlay is optional: an offer set on this page is shown even when there is no overlay to
    // raise.
    if (auto* overlay = qobject_cast<ScreenController*>(advertisingController)) {
        overlay->BringToFront();
        overlay->Show();
    }
    // The callback may run after this page has been destroyed. The QPointer is null by then and
    // the study start is dropped; newWords is captured by value, so it outlives this call.
    QPointer<DictionaryController> self(this);
    offer->Show([self, newWords] {
        if (self)
            self->ContinueStudy(newWords);
    });
}

// The end of each study path. dictionaryId is read here, when the study really starts, and a
// missing countdown scene stops neither the new job nor the hiding of the page.
void DictionaryController::ContinueStudy(bool newWords)
{
    StudyJob::CreateNewJob(newWords ? JobNames::LearnUserDictionary : JobNames::RepeatUserDictionary,
                           Hearts::isUnlimitedMode(), dictionaryId);
    Hide();
    if (fakeLessonCountdownScene) {
        fakeLessonCountdownScene->BringToFront();
        fakeLessonCountdownScene->Show();
    }
}

void DictionaryController::EditDictionary()
{
    Ui::Tap();
    if (!editDictionaryPage)
        return;
    // The id and the pointer back to this page are set before Show, so both are in place when the
    // edit page's own show handling runs.
    editDictionaryPage->dictionaryId = dictionaryId;
    editDictionaryPage->dictionaryController = this;
    editDictionaryPage->BringToFront();
    editDictionaryPage->Show();
}

void DictionaryController::SetDeletePopup(PopupDictionaryDeleteController* popup)
{
    if (m_deletePopup == popup)
        return;
    // Dropping the old connection first keeps a replaced popup from starting a delete.
    disconnect(m_popupConnection);
    m_deletePopup = popup;
    if (popup)
        m_popupConnection = connect(popup, &ScreenController::shownChanged, this, [this] {
            // The popup also hides when the learner declines. m_deletePending is false then, so
            // nothing is deleted.
            if (m_deletePopup && !m_deletePopup->IsShown() && m_deletePending)
                DeleteAfterFade();
        });
    emit scenesChanged();
}

void DictionaryController::DeleteDictionaryAskQuestion()
{
    Ui::Tap();
    if (m_deletePopup)
        m_deletePopup->ShowPopup();
}

void DictionaryController::DeleteDictionary()
{
    // A confirmation counts only while the popup is up, and a second tap during the fade-out is
    // ignored, so one confirmation gives one delete.
    if (!m_deletePopup || !m_deletePopup->IsShown() || m_deletePending)
        return;
    // Set before ClosePopup, so that the handler finds the flag even if the popup hides at once.
    m_deletePending = true;
    m_deletePopup->ClosePopup(); // the delete runs when the fade-out has hidden the popup
}

void DictionaryController::DeleteAfterFade()
{
    // Cleared first, so a later hiding of the popup cannot delete again. GoBack comes last because
    // it redraws the tiles from the list that has just been shortened.
    m_deletePending = false;
    Words::DeleteDictionaryInList(dictionaryId);
    Player::SaveProfileDataOnLocal();
    GoBack();
}

void DictionaryController::ClosePopup(PopupController* popup)
{
    Ui::Tap();
    if (popup)
        popup->ClosePopup();
}

void DictionaryController::GoBack()
{
    Ui::Tap();
    // The tiles hold their own copies of names and word ids, so they must be rebuilt to show what
    // was changed from this page.
    if (dictionariesListController)
        dictionariesListController->DrawDictionariesThumbs();
    ClosePage();
}
