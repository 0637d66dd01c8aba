// The title screen's small pictures that share the icon sheet (type 412) with the bosses' icons: each
// draws into a square cell of any size.
#pragma once

#include "Canvas.h"

namespace assetgen
{

void DrawMenuScanvenger(Canvas& cell);
void DrawMenuCave(Canvas& cell);
void DrawMenuCat(Canvas& cell);
void DrawMenuHero(Canvas& cell);
void DrawMenuHeroPortrait(Canvas& cell);

} // namespace assetgen
