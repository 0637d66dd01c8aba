// Scanvenger: the plain crawler, exactly the shared enemy table.
#include "enemies/Enemy.h"

namespace nameEnemy
{
namespace
{
constexpr float kJumpSpeed = 55.0f; // units per second, the chase jump

void SetUpScanvenger(Enemy& enemy)
{
    enemy.RegisterMeshes();
    enemy.jumpSpeed = kJumpSpeed;
    enemy.BuildGenericTable();
}

const bool registered = RegisterEnemyKind("Scanvenger", &SetUpScanvenger);
}
}
