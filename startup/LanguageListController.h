#pragma once

#include "ScreenController.h"

#include <QList>
#include <QPointer>

#include <functional>

class LanguageController;

// What the two native-language lists have in common: one row per entry of Languages::list()
// (`rows`, drawn into `languageList` by the screen), the selected row, the Continue button's
// state and the looks of the list.
class LanguageListController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a language list is one of its kinds")
    Q_PROPERTY(QVariantList rows READ RowObjects NOTIFY rowsChanged)
    Q_PROPERTY(bool continueEnabled READ ContinueEnabled NOTIFY continueEnabledChanged)

public:
    using ScreenController::ScreenController;

    // Every row gets the plain background, then `clicked` the selected one.
    void MakeButtonActive(LanguageController* clicked);
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }

    bool ContinueEnabled() const { return m_continueEnabled; }
    const QList<QPointer<LanguageController>>& Rows() const { return m_rows; }
    QVariantList RowObjects() const;
    // A tap on row k as the scene delivers it.
    void TapRow(int k);

signals:
    void continueEnabledChanged();
    void rowsChanged();

protected:
    // Disables Continue and replaces every row by one row per language, in the table's order.
    // With skipBtnHightlight false the current native language's row shows as selected. A tap on
    // a row runs onTap with that row.
    void DrawRows(bool skipBtnHightlight, std::function<void(LanguageController*)> onTap);
    // Sets the learner's native language, switches the interface language to it and applies its
    // translations. Saving is left to the caller.
    static void ApplyNativeLanguage(const QString& code);
    void SetContinueEnabled(bool on);

private:
    bool m_continueEnabled = false;
    QList<QPointer<LanguageController>> m_rows;
};
