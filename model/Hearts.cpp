/*
 * Answers questions about hearts and levels from Player::profile and sends random draws through
 * one replaceable function.
 */
#include "Hearts.h"

#include "Player.h"

#include <QRandomGenerator>

namespace {
std::function<int(int, int)>& drawRef()
{
    static std::function<int(int, int)> draw;
    return draw;
}

int draw(int lo, int hi)
{
    if (drawRef())
        return drawRef()(lo, hi);
    // bounded() excludes its upper limit, hence hi + 1.
    return QRandomGenerator::global()->bounded(lo, hi + 1);
}
} // namespace

bool Hearts::isUnlimitedMode() { return Player::profile.gameSettings.isUnlimitedMode; }

bool Hearts::isWatchAdOfferTime() { return draw(0, 99) > 70; }

int Hearts::Draw(int lo, int hi) { return draw(lo, hi); }

void Hearts::SetRandomDraw(std::function<int(int, int)> d) { drawRef() = std::move(d); }

void Hearts::ResetForTests() { drawRef() = nullptr; }

int Levels::GetPlayerLevel()
{
    const int xp = Player::profile.xp;
    // Level 1 covers 0 to 3999 points; level 2 starts at 4000.
    if (xp < pointsPerLevel)
        return 1;
    return xp / pointsPerLevel;
}

// At 5000 points the level is 2: 4000 - 5000 + 2000 leaves 1000.
int Levels::NextLevelInXP() { return GetPlayerLevel() * pointsPerLevel - Player::profile.xp + pointsPerLevel; }
