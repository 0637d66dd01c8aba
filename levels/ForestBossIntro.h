// ForestBossIntro: the timeline of the forest clearing's opening, on scaled time. Two seconds after the
// level starts the camera turns to the demon, which stomps; three seconds later it stomps again, the
// camera comes back and the hero is let go; five seconds after that the demon may start leaping.
// Scaled time stands still while the game is paused, so the timeline holds there and goes on from the
// same point afterwards; each step happens exactly once. Every arena that opens this way (the forest's
// clearing, the eye's lair) turns the camera and forces its boss's own moves itself and leaves the
// hero's side of the cues to HandOverToHero.
#pragma once

namespace nameForestLevels
{
// What the clearing does in a frame of the intro.
struct IntroCues
{
    bool showBoss = false;      // camera on the demon, which stomps
    bool startFight = false;    // the demon stomps again, camera back on the hero, hero released
    bool allowJumps = false;    // the demon's leap may be requested from now on
};

class ForestBossIntro
{
public:
    void Reset();
    // One frame of scaled time.
    IntroCues Advance(float deltaTime);

    bool cameraOnBoss = false;
    bool fightStarted = false;
    bool jumpsAllowed = false;
    float timer = 0.0f; // seconds of the current step
};

// The hero's side of a frame's cues: when the fight starts the camera comes back to the hero, who is
// let go; when jumps are allowed the level's bossIntroDone flag is raised for the boss.
void HandOverToHero(const IntroCues& cues);
}
