// The generators of ./bin: each writes one family of files through the output it is given.
#pragma once

#include "Output.h"

namespace assetgen
{

// Declares the entry points of the asset generator as free functions that all have the same shape:
// each takes the caller's Output by reference and returns nothing, so what a generator makes
// leaves through that object and the call itself hands back no success value.
// GenerateGroundEnemyArt, for example, passes its Output on to four sheet writers in turn.
// Output.h is included here because the signatures need the type, which also gives it to any
// source that includes this header.
void GenerateFont(Output& out);
void GenerateStartUpSprites(Output& out);
void GeneratePlayerSheet(Output& out);
void GenerateEffectSprites(Output& out);
void GenerateHudSprites(Output& out);
void GeneratePortraits(Output& out);
void GenerateRecords(Output& out);
void GenerateTutorialLevel(Output& out);
void GenerateTutorialArt(Output& out);
void GenerateCaveLevels(Output& out);
void GenerateSounds(Output& out);
void GenerateMenuArt(Output& out);
void GenerateGroundEnemyArt(Output& out);
void GenerateTurretEnemyArt(Output& out);
void GenerateEnemyShotArt(Output& out);
void GenerateGroundEnemyRecords(Output& out);
void GenerateGroundEnemySounds(Output& out);
void GenerateForestLevels(Output& out);
void GenerateForestArt(Output& out);
void GenerateForestEffects(Output& out);
void GenerateForestSounds(Output& out);
void GenerateNamahageArt(Output& out);
void GenerateGenbuArt(Output& out);
void GenerateCaveEndArt(Output& out);
void GenerateCaveEndRecords(Output& out);
void GenerateCaveEndSounds(Output& out);
void GenerateGenbuArena(Output& out);
void GenerateEditorArt(Output& out);
void GenerateCrawlerArt(Output& out);
void GenerateCrawlerRecords(Output& out);
void GenerateCityLevels(Output& out);
void GenerateCityArt(Output& out);
void GenerateCityEffects(Output& out);
void GenerateCitySounds(Output& out);
void GenerateEndingArt(Output& out);
void GenerateCityBossRecords(Output& out);
void GenerateCityBossSounds(Output& out);
void GenerateEyeBossArt(Output& out);
void GenerateKurokageArt(Output& out);

} // namespace assetgen
