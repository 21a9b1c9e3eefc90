#include "LanguageListController.h"

#include "LanguageController.h"
#include "Languages.h"
#include "Player.h"
#include "Vocabulary.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <QQmlContext>
#include <QQmlEngine>

void LanguageListController::SetContinueEnabled(bool on)
{
    if (continueBtnBg)
        continueBtnBg->setEnabled(on);
    if (m_continueEnabled != on) {
        m_continueEnabled = on;
        emit continueEnabledChanged();
    }
}

LanguageController* LanguageListController::MakeRow()
{
    if (!rowTemplate || !languageList)
        return new LanguageController(this);
    QQmlContext* context = rowTemplate->creationContext() ? rowTemplate->creationContext() : qmlContext(this);
    QObject* object = rowTemplate->create(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        return new LanguageController(this);
    }
    item->setParentItem(languageList);
    item->setParent(languageList);
    auto* row = item->property("controller").value<LanguageController*>();
    if (!row) {
        delete item;
        return new LanguageController(this);
    }
    return row;
}

void LanguageListController::DrawRows(bool skipBtnHightlight, std::function<void(LanguageController*)> onTap)
{
    SetContinueEnabled(false);
    for (const QPointer<LanguageController>& row : std::as_const(m_rows)) {
        if (!row)
            continue;
        // A row made from the template goes with its item; a bare row on its own.
        if (row->Panel())
            row->Panel()->deleteLater();
        else
            row->deleteLater();
    }
    m_rows.clear();
    if (languageList) {
        for (QQuickItem* child : languageList->childItems()) {
            // Gone from the layout at once, deleted on the next turn of the event loop.
            child->setParentItem(nullptr);
            child->deleteLater();
        }
    }
    for (const Language& language : Languages::list()) {
        LanguageController* row = MakeRow();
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
}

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
    const QString plain = LanguageController::PlainImage();
    for (const QPointer<LanguageController>& row : std::as_const(m_rows))
        if (row)
            Ui::SetImage(row->bg, plain);
    if (clicked)
        Ui::SetImage(clicked->bg, LanguageController::SelectedImage());
}

void LanguageListController::SwitchDesign()
{
    Ui::SetImage(continueBtnBg, Ui::Themed(QStringLiteral("btn_round")));
    Ui::SetColor(bg, Ui::Pick(QStringLiteral("#F7F6FD"), QStringLiteral("#273241")));
    Ui::SetColor(continueBtnTxt, Ui::Pick(QStringLiteral("#FFFFFF"), QStringLiteral("#E8D6CB")));
    Ui::SetColor(selectLanguageTxt, Ui::Pick(QStringLiteral("#2EC4C7"), QStringLiteral("#119DA4")));
}
