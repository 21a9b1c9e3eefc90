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
    Ui::SlowNavigation(this);
    const QString level = Player::profile.gameSettings.levelData.level;
    const QString fullKey = GetFullLevel(level);
    const QString key = GetLevel(level);
    m_full = Ui::Tr(QStringLiteral("TEST_RESULT_LEVEL"),
                    {{QStringLiteral("level"), fullKey.isEmpty() ? QString() : Ui::Tr(fullKey)}});
    m_level = key.isEmpty() ? QString() : Ui::Tr(key);
    emit textsChanged();
}
