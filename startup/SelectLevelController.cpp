#include "SelectLevelController.h"

#include "TestController.h"
#include "Words.h"

void SelectLevelController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(m_panel);
}

void SelectLevelController::SelectLevel(const QString& level)
{
    Ui::Tap();
    Words::SetLevel(level);
    Ui::Hide(m_panel);
    if (testController)
        testController->ShowTestManual();
}

void SelectLevelController::SwitchDesign()
{
    Ui::SetImage(btnBeginner, Ui::Themed(QStringLiteral("btn_level_beginner")));
    Ui::SetImage(btnElementary, Ui::Themed(QStringLiteral("btn_level_elementary")));
    Ui::SetImage(btnIntermediate, Ui::Themed(QStringLiteral("btn_level_intermediate")));
    Ui::SetImage(btnAdvanced, Ui::Themed(QStringLiteral("btn_level_advanced")));
    Ui::SetImage(btnIdontknow, Ui::Themed(QStringLiteral("btn_level_idontknow")));
    Ui::SetColor(title, Ui::Pick(QStringLiteral("#2EC4C7"), QStringLiteral("#119DA4")));
}
