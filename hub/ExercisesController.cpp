/*
 * Refreshes the exercises panel each time it shows and turns tab button names into panel switches.
 * SwitchDesign re-reads both word checks of ExerciseCards before its one signal, so QML gets the
 * two button states from the same refresh.
 */
#include "ExercisesController.h"

#include "ExerciseCards.h"
#include "FooterController.h"

void ExercisesController::OnShow()
{
    SwitchDesign();
    emit scrollToTop();
    Ui::SlowNavigation(this);
}

void ExercisesController::SwitchDesign()
{
    Ui::SwitchDesign();
    m_repeatEnabled = AppHasOldWords();
    m_studyEnabled = AppHasNewWords();
    emit lookChanged();
}

bool ExercisesController::AppHasOldWords() const { return ExerciseCards::AppHasOldWords(); }

bool ExercisesController::AppHasNewWords() const { return ExerciseCards::AppHasNewWords(); }

ScreenController* ExercisesController::TargetOf(const QString& button)
{
    if (button == QLatin1String("homeSceneBtn"))
        return homeScene;
    if (button == QLatin1String("exercisesSceneBtn"))
        return exercisesScene ? exercisesScene : this;
    if (button == QLatin1String("dictionariesSceneBtn"))
        return dictionariesScene;
    if (button == QLatin1String("progressSceneBtn"))
        return progressScene;
    if (button == QLatin1String("shopSceneBtn"))
        return shopScene;
    return nullptr;
}

void ExercisesController::Navigate(const QString& button)
{
    // An unknown name and a tab whose scene is unset both give null and switch nothing.
    if (ScreenController* target = TargetOf(button))
        FooterController::SwitchPanel(exercisesScene ? exercisesScene : this, target);
}
