// qrv_assetgen [output folder]: draws, synthesises and writes every file of the game's ./bin data
// (default "bin", run from the repository root). The output is the same on every run.
#include <iostream>

#include "Generators.h"

int main(int argc, char** argv)
{
    assetgen::Output out(argc > 1 ? argv[1] : "bin");
    assetgen::GenerateFont(out);
    assetgen::GenerateStartUpSprites(out);
    assetgen::GeneratePlayerSheet(out);
    assetgen::GenerateEffectSprites(out);
    assetgen::GenerateHudSprites(out);
    assetgen::GeneratePortraits(out);
    assetgen::GenerateRecords(out);
    assetgen::GenerateTutorialLevel(out);
    assetgen::GenerateTutorialArt(out);
    assetgen::GenerateMenuArt(out);
    assetgen::GenerateCaveLevels(out);
    assetgen::GenerateSounds(out);
    assetgen::GenerateGroundEnemyArt(out);
    assetgen::GenerateTurretEnemyArt(out);
    assetgen::GenerateEnemyShotArt(out);
    assetgen::GenerateGroundEnemyRecords(out);
    assetgen::GenerateGroundEnemySounds(out);
    assetgen::GenerateForestLevels(out);
    assetgen::GenerateForestArt(out);
    assetgen::GenerateForestEffects(out);
    assetgen::GenerateForestSounds(out);
    assetgen::GenerateNamahageArt(out);
    assetgen::GenerateGenbuArt(out);
    assetgen::GenerateCaveEndArt(out);
    assetgen::GenerateCaveEndRecords(out);
    assetgen::GenerateCaveEndSounds(out);
    assetgen::GenerateGenbuArena(out);
    assetgen::GenerateEditorArt(out);
    assetgen::GenerateCrawlerArt(out);
    assetgen::GenerateCrawlerRecords(out);
    assetgen::GenerateCityLevels(out);
    assetgen::GenerateCityArt(out);
    assetgen::GenerateCityEffects(out);
    assetgen::GenerateCitySounds(out);
    assetgen::GenerateEndingArt(out);
    assetgen::GenerateCityBossRecords(out);
    assetgen::GenerateCityBossSounds(out);
    assetgen::GenerateEyeBossArt(out);
    assetgen::GenerateKurokageArt(out);
    out.Finish();
    if (!out.Ok())
    {
        std::cerr << "qrv_assetgen: some files could not be written\n";
        return 1;
    }
    return 0;
}
