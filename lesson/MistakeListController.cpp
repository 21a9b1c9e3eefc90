/*
 * Fills the mistakes overview from a fresh count of the stored mistakes each time the panel is
 * shown, keeps one row object per question kind, and hands the start of a fix-mistakes lesson to
 * its popup.
 */
#include "MistakeListController.h"

#include "MistakePopupControllers.h"
#include "MistakeSummary.h"

void MistakeItemController::SetAmount(int amount)
{
    if (m_amount == amount)
        return;
    m_amount = amount;
    emit amountChanged();
}

MistakeListController::MistakeListController(QObject* parent) : ScreenController(parent)
{
    // The order is fixed: DrawMistakeTypes and the count getters address these rows by index,
    // translation 0, audio 1, photo 2.
    for (const char* key : {"MISTAKES_TRANSLATION", "MISTAKES_AUDIO", "MISTAKES_PHOTO"})
        m_rows.append(new MistakeItemController(QLatin1String(key), this));
}

void MistakeListController::OnShow()
{
    BringToFront();
    SwitchDesign();
    emit scrollToTop();
    Ui::SlowNavigation(this);
    DrawMistakeTypes();
}

void MistakeListController::SwitchDesign() { Ui::SwitchDesign(); }

void MistakeListController::DrawMistakeTypes()
{
    const MistakeCounts counts = MistakeSummary::DrawMistakeTypes();
    m_rows[0]->SetAmount(counts.translation);
    m_rows[1]->SetAmount(counts.audio);
    m_rows[2]->SetAmount(counts.photo);
    m_total = counts.total();
    // Sent last, so bindings on the counts and the total reread one finished set.
    emit mistakesChanged();
}

void MistakeListController::ShowMistakeList()
{
    Ui::Tap();
    Show();
    emit slowNavigation(1, 0.35, 0.8, 0.01);
}

void MistakeListController::CloseMistakeList()
{
    Ui::Tap();
    Hide();
}

void MistakeListController::FixMistakes()
{
    Ui::Tap();
    if (popupFixMistakesLessonController)
        popupFixMistakesLessonController->ShowPopup();
}
