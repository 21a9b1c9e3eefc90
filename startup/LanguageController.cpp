#include "LanguageController.h"

#include "Player.h"

QString LanguageController::PlainImage() { return Ui::Themed(QStringLiteral("btn_select_language")); }
QString LanguageController::SelectedImage() { return Ui::Themed(QStringLiteral("btn_select_language_active")); }

void LanguageController::Start()
{
    Ui::SetImage(flag, QStringLiteral("Images/u_flag_") + language.code);
    Ui::SetText(nativeVersion, language.nativeVersion);
    Ui::SetText(enVersion, language.enVersion);
    SwitchDesign();
}

void LanguageController::SwitchDesign()
{
    const bool selected = Player::profile.native == language.code && !skipBtnHightlight;
    Ui::SetImage(bg, selected ? SelectedImage() : PlainImage());
    Ui::SetColor(nativeVersion, Ui::Pick(QStringLiteral("#475C98"), QStringLiteral("#E8D6CB")));
    Ui::SetColor(enVersion, QStringLiteral("#BCC5E3"));
}
