/*
 * Draws the level page from the profile and passes its edits on to LevelSettings. Each edit is
 * stored first and then read back through the update methods, so the page shows what the profile
 * really holds, also when an edit was refused.
 */
#include "LevelExerciseSettingsController.h"

#include "LevelSettings.h"
#include "Player.h"

void LevelExerciseSettingsController::OnShow()
{
    SwitchDesign();
    BringToFront();
    Ui::SlowNavigation(this);
    UpdateLevelName();
    UpdateWordAmount();
}

void LevelExerciseSettingsController::GoBack()
{
    Ui::Tap();
    ClosePage();
}

QStringList LevelExerciseSettingsController::Levels()
{
    QStringList out;
    for (const char* level : kShareLevels)
        out << QString::fromLatin1(level);
    return out;
}

void LevelExerciseSettingsController::UpdateLevelName()
{
    const QString key = LevelSettings::LevelLabelKey(Player::profile.gameSettings.levelData.level);
    // A level outside the cycle, such as C1, has no label key: the old text stays and no signal
    // goes out.
    if (key.isEmpty())
        return;
    m_levelTxt = Ui::Tr(key);
    emit drawn();
}

void LevelExerciseSettingsController::UpdateWordAmount()
{
    const WordSplit split = LevelSettings::UpdateWordAmount();
    m_totalLeft = split.totalLeft;
    m_shares.clear();
    m_increase.clear();
    m_decrease.clear();
    // The three lists are filled in the order of kShareLevels, so an index means the same level in
    // each of them and in Levels.
    for (size_t i = 0; i < kShareLevels.size(); ++i) {
        m_shares << split.shares[i];
        m_increase << split.increaseUsable[i];
        m_decrease << split.decreaseUsable[i];
    }
    emit drawn();
}

void LevelExerciseSettingsController::SwitchLevel()
{
    LevelSettings::SwitchLevel();
    UpdateLevelName();
    UpdateWordAmount();
}

void LevelExerciseSettingsController::DecreaseWordAmount(const QString& wordLevel)
{
    LevelSettings::DecreaseWordAmount(wordLevel);
    UpdateWordAmount();
}

void LevelExerciseSettingsController::IncreaseWordAmount(const QString& wordLevel)
{
    LevelSettings::IncreaseWordAmount(wordLevel);
    UpdateWordAmount();
}

void LevelExerciseSettingsController::ResetLevel()
{
    // The level itself stays the same, so only the split is drawn again.
    LevelSettings::ResetLevel();
    UpdateWordAmount();
}
