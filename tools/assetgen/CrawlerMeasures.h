// The measures of the cave's crawlers shared by their sprite sheets and their type records: each sheet
// draws the feet where the ground circle comes to rest on a level line.
#pragma once

#include "GroundEnemyMeasures.h"

namespace assetgen
{

constexpr EnemyMeasures kScanvengerMeasures{12.0f, -4.0f, 1.0f};
constexpr EnemyMeasures kGravengerMeasures{14.0f, -4.6f, 1.2f};

} // namespace assetgen
