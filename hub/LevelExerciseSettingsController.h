#pragma once

#include "ScreenController.h"

#include <QVariantList>

// The level and lesson-size page over the settings panel: the CEFR level cycler with its preset
// split of new words by level, the one-percent edits of the split, the reset, and (as child
// tiles, ChoiceController) the three pickers. Everything is read from and written to the
// profile; the page keeps no state of its own.
class LevelExerciseSettingsController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Level label (translated "TEST_..._UCFIRST" key).
    Q_PROPERTY(QString changeLevelTxt READ ChangeLevelTxt NOTIFY drawn)
    // The split text's parameter "total_left".
    Q_PROPERTY(int totalLeft READ TotalLeft NOTIFY drawn)
    // Per level A1..C1: the share, and whether its plus and minus buttons are usable.
    Q_PROPERTY(QVariantList shares READ Shares NOTIFY drawn)
    Q_PROPERTY(QVariantList increaseUsable READ IncreaseUsable NOTIFY drawn)
    Q_PROPERTY(QVariantList decreaseUsable READ DecreaseUsable NOTIFY drawn)
    Q_PROPERTY(QStringList levels READ Levels CONSTANT)

public:
    using ScreenController::ScreenController;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void ShowPage() { Show(); }
    Q_INVOKABLE void ClosePage() { Hide(); }
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void UpdateLevelName();
    Q_INVOKABLE void UpdateWordAmount();
    Q_INVOKABLE void SwitchLevel();
    Q_INVOKABLE void DecreaseWordAmount(const QString& wordLevel);
    Q_INVOKABLE void IncreaseWordAmount(const QString& wordLevel);
    Q_INVOKABLE void ResetLevel();

    QString ChangeLevelTxt() const { return m_levelTxt; }
    int TotalLeft() const { return m_totalLeft; }
    QVariantList Shares() const { return m_shares; }
    QVariantList IncreaseUsable() const { return m_increase; }
    QVariantList DecreaseUsable() const { return m_decrease; }
    static QStringList Levels();

signals:
    void drawn();

private:
    QString m_levelTxt;
    int m_totalLeft = 0;
    QVariantList m_shares, m_increase, m_decrease;
};
