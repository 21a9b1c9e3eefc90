#include "TestResultController.h"

#include "Player.h"

namespace {
QString LevelWord(const QString& level)
{
    if (level == QLatin1String("A1")) return QStringLiteral("BEGINNER");
    if (level == QLatin1String("A2")) return QStringLiteral("ELEMENTARY");
    if (level == QLatin1String("B1")) return QStringLiteral("INTERMEDIATE");
    if (level == QLatin1String("B2")) return QStringLiteral("ADVANCED");
    return {};
}
} // namespace

QString TestResultController::GetFullLevel(const QString& level)
{
    const QString w = LevelWord(level);
    return w.isEmpty() ? QString() : QStringLiteral("TEST_%1_LOWER").arg(w);
}

QString TestResultController::GetLevel(const QString& level)
{
    const QString w = LevelWord(level);
    return w.isEmpty() ? QString() : QStringLiteral("TEST_%1_UCFIRST").arg(w);
}

void TestResultController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(m_panel);
    const QString level = Player::profile.gameSettings.levelData.level;
    const QString fullKey = GetFullLevel(level);
    const QString key = GetLevel(level);
    m_full = Ui::Tr(QStringLiteral("TEST_RESULT_LEVEL"),
                    {{QStringLiteral("level"), fullKey.isEmpty() ? QString() : Ui::Tr(fullKey)}});
    m_level = key.isEmpty() ? QString() : Ui::Tr(key);
    Ui::SetText(fullLevelTxt, m_full);
    Ui::SetText(levelTxt, m_level);
}

void TestResultController::SwitchDesign()
{
    Ui::SetImage(startStudyBtn, Ui::Themed(QStringLiteral("btn_round")));
    Ui::SetImage(showAnswersBtn, Ui::Themed(QStringLiteral("btn_check_test_answers")));
    Ui::SetColor(fullLevelTxt, Ui::Pick(QStringLiteral("#475C98"), QStringLiteral("#E8D6CB")));
    Ui::SetColor(levelTxt, Ui::Pick(QStringLiteral("#5120AE"), QStringLiteral("#119DA4")));
    Ui::SetColor(thankTxt, Ui::Pick(QStringLiteral("#A7B3DA"), QStringLiteral("#748194")));
    Ui::SetColor(repeatTestTxt, Ui::Pick(QStringLiteral("#5E2EBA"), QStringLiteral("#E8D6CB")));
}
