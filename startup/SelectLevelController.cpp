/*
 * Passes the tapped level to Words, hides the panel and only then asks the test controller to
 * continue.
 */
#include "SelectLevelController.h"

#include "TestController.h"
#include "Words.h"

void SelectLevelController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(this);
}

void SelectLevelController::SelectLevel(const QString& level)
{
    Ui::Tap();
    Words::SetLevel(level);
    Hide();
    if (testController)
        testController->ShowTestManual();
}
