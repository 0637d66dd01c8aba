// qrv_assetgen [output folder]: draws, synthesises and writes every file of the game's ./bin data
// (default "bin", run from the repository root). The output is the same on every run.
#include <iostream>
#include <string>

#include "Generators.h"

namespace
{
constexpr const char* kUsage = "usage: qrv_assetgen [OUTPUT_FOLDER]  (default bin, run from the repository root)";
}

int main(int argc, char** argv)
{
    // Anything but one folder name is a mistake or a question: answer it and write nothing, rather than
    // take an option for a folder and fill it.
    const std::string argument = argc > 1 ? argv[1] : "";
    if (argument == "--help" || argument == "-h")
    {
        std::cout << kUsage << "\n";
        return 0;
    }
    if (argc > 2 || (!argument.empty() && argument[0] == '-'))
    {
        std::cerr << "qrv_assetgen: unknown arguments\n" << kUsage << "\n";
        return 2;
    }
    assetgen::Output out(argument.empty() ? "bin" : argument);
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
