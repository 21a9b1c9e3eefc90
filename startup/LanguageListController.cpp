/*
 * Builds the rows of a language list and tracks which row is selected and whether Continue is
 * enabled. DrawRows makes one child controller per language and passes its taps to the caller's
 * callback; TapRow raises the same signal for a tap that comes from the scene. Rows are held
 * through QPointer, so TapRow and MakeButtonActive test a row for null before using it.
 */
#include "LanguageListController.h"

#include "LanguageController.h"
#include "Languages.h"
#include "Player.h"
#include "Vocabulary.h"
#include "platform/Localization.h"
#include "platform/Services.h"

void LanguageListController::SetContinueEnabled(bool on)
{
    if (m_continueEnabled != on) {
        m_continueEnabled = on;
        emit continueEnabledChanged();
    }
}

void LanguageListController::DrawRows(bool skipBtnHightlight, std::function<void(LanguageController*)> onTap)
{
    SetContinueEnabled(false);
    // The old rows go to Ui::DeleteLater only after rowsChanged, so a binding on `rows` can read
    // the new list before the old objects disappear.
    const QList<QPointer<LanguageController>> old = m_rows;
    m_rows.clear();
    for (const Language& language : Languages::list()) {
        auto* row = new LanguageController(this);
        row->language = language;
        row->skipBtnHightlight = skipBtnHightlight;
        m_rows.append(row);
        QPointer<LanguageController> tapped(row);
        connect(row, &LanguageController::tapped, this, [tapped, onTap] {
            if (tapped)
                onTap(tapped);
        });
        row->Start();
    }
    emit rowsChanged();
    Ui::DeleteLater(old);
}

QVariantList LanguageListController::RowObjects() const { return Ui::Objects(m_rows); }

void LanguageListController::TapRow(int k)
{
    if (k >= 0 && k < m_rows.size() && m_rows[k])
        emit m_rows[k]->tapped();
}

void LanguageListController::ApplyNativeLanguage(const QString& code)
{
    Player::profile.native = code;
    if (Localization* texts = Services::Texts())
        texts->SetLanguage(code);
    Vocabulary::TranslateContent();
}

void LanguageListController::MakeButtonActive(LanguageController* clicked)
{
    for (const QPointer<LanguageController>& row : std::as_const(m_rows))
        if (row)
            row->SetSelected(false);
    if (clicked)
        clicked->SetSelected(true);
}
