// The train chase (state 17): the hero on the roof of a speeding train while the city streams past.
// Three phases: waves of the train's own enemies until ten more kills, the wounded eye's last fight,
// then the slow-motion finish on two prompts that ends the story. The script's progress is exposed
// for the tests; the game reaches the state only through its row.
//
// Main thread only, inside the game-state loop.
#pragma once

#include <vector>

namespace nameEnemy
{
class Enemy;
}
namespace nameEyeBoss
{
class EyeBoss;
}

namespace nameCityLevels
{
// Where the hero and the train's live enemies are kept while the waves come and while the eye
// fights.
constexpr float kWavesLeft = 65.0f;
constexpr float kWavesRight = 137.5f;
constexpr float kBossFightLeft = -20.0f;
constexpr float kBossFightRight = 50.0f;
constexpr int kKillsToMoveOn = 10;
constexpr int kMostSpawns = 10;

// x kept within [lo, hi].
float HoldX(float x, float lo, float hi);

struct TrainProgress
{
    int phase = 0; // 0 a few frames' wait, 1 the waves, 2 the eye, 3 the finish
    int step = 0;  // within the phase: 0 enter, 1 run, 2 leave
    int spawned = 0;
    float spawnTimer = 0.0f;
    int killBaseline = 0;
    int bossEntered = 0; // in the finish, the cut-scene's step within its stage
    int cutStage = 0;
    float cutTimer = 0.0f; // real seconds
};

TrainProgress& TheTrainProgress();
// The train's own enemies in the order they were made (kinds without a record are left out).
const std::vector<nameEnemy::Enemy*>& TrainPool();
nameEyeBoss::EyeBoss* TrainBoss();
}
