#pragma once

#include "ScreenController.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>

#include <functional>

class LanguageController;

// What the two native-language lists have in common: one row per entry of Languages::list()
// made from the row template into `languageList`, the selected-row background, the Continue
// button's state and the looks of the list.
class LanguageListController : public ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* languageList MEMBER languageList)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate)
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* continueBtnBg MEMBER continueBtnBg)
    Q_PROPERTY(QQuickItem* continueBtnTxt MEMBER continueBtnTxt)
    Q_PROPERTY(QQuickItem* selectLanguageTxt MEMBER selectLanguageTxt)
    Q_PROPERTY(bool continueEnabled READ ContinueEnabled NOTIFY continueEnabledChanged)

public:
    using ScreenController::ScreenController;

    QQuickItem* languageList = nullptr;
    QQmlComponent* rowTemplate = nullptr;
    QQuickItem* bg = nullptr;
    QQuickItem* continueBtnBg = nullptr;
    QQuickItem* continueBtnTxt = nullptr;
    QQuickItem* selectLanguageTxt = nullptr;

    // Every row gets the plain background, then `clicked` the selected one.
    void MakeButtonActive(LanguageController* clicked);
    Q_INVOKABLE void SwitchDesign();

    bool ContinueEnabled() const { return m_continueEnabled; }
    const QList<QPointer<LanguageController>>& Rows() const { return m_rows; }
    // A tap on row k as the scene delivers it.
    void TapRow(int k);

signals:
    void continueEnabledChanged();

protected:
    // Disables Continue and replaces every child of `languageList` by one row per language, in
    // the table's order. With skipBtnHightlight false the current native language's row shows as
    // selected. A tap on a row runs onTap with that row.
    void DrawRows(bool skipBtnHightlight, std::function<void(LanguageController*)> onTap);
    // Sets the learner's native language, switches the interface language to it and applies its
    // translations. Saving is left to the caller.
    static void ApplyNativeLanguage(const QString& code);
    void SetContinueEnabled(bool on);

private:
    LanguageController* MakeRow();

    bool m_continueEnabled = false;
    QList<QPointer<LanguageController>> m_rows;
};
