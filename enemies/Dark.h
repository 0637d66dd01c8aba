// The Dark's choice of cast from where the hero stands (enemies/Dark.cpp).
#pragma once

namespace nameEnemy
{
enum DarkAttack : int
{
    DARK_NO_ATTACK = 0,
    DARK_FORWARD = 1,
    DARK_DIAGONAL = 2,
    DARK_UP = 3,
};

// The cast for a hero in the direction angle (atan2 of the hero seen from the Dark, radians); a
// direction in no sector (below the Dark, or straight behind on its left) keeps the current choice.
int ChooseDarkAttack(float angle, int current);
}
