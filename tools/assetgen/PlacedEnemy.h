// The picture and measures a level file gives an enemy placed by its kind, for every generator
// that writes enemies into a level.
#pragma once

#include <string>

#include "CrawlerMeasures.h"
#include "GroundEnemyMeasures.h"

namespace assetgen
{

struct PlacedEnemyKind
{
    int textureType;
    EnemyMeasures measures;
};

// A kind not listed here is placed as a Cannoneer.
inline PlacedEnemyKind PlacedKind(const std::string& kind)
{
    if (kind == "Scanvenger")
        return {3, kScanvengerMeasures};
    if (kind == "Gravenger")
        return {16, kGravengerMeasures};
    if (kind == "Basher")
        return {27, kBasherMeasures};
    if (kind == "Hono")
        return {25, kHonoMeasures};
    if (kind == "Shokobu")
        return {14, kShokobuMeasures};
    if (kind == "Jorogumo")
        return {15, kJorogumoMeasures};
    if (kind == "Dark")
        return {41, kDarkMeasures};
    if (kind == "Statue")
        return {43, kStatueMeasures};
    return {9, kCannoneerMeasures};
}

} // namespace assetgen
