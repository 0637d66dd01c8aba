/*
 * Turns elapsed time into cues that last one frame, and carries out the part of them that concerns
 * the hero. Advance walks through three steps with one timer and a flag for each step; the arena
 * acts on the cues and passes them to HandOverToHero.
 */
#include "levels/ForestBossIntro.h"

#include "engine/Camera.h"
#include "engine/GameStateManager.h"
#include "graphics/GraphicsManager.h"
#include "player/Player.h"

namespace nameForestLevels
{
namespace
{
constexpr float kShowBossAfter = 2.0f;     // seconds
constexpr float kStartFightAfter = 3.0f;   // seconds after the boss is shown
constexpr float kAllowJumpsAfter = 5.0f;   // seconds after the fight starts
}

void ForestBossIntro::Reset()
{
    *this = ForestBossIntro();
}

IntroCues ForestBossIntro::Advance(float deltaTime)
{
    IntroCues cues;
    if (!cameraOnBoss)
    {
        timer += deltaTime;
        if (timer >= kShowBossAfter)
        {
            cues.showBoss = true;
            cameraOnBoss = true;
            timer = 0.0f;
        }
        return cues;
    }
    if (!fightStarted)
    {
        timer += deltaTime;
        if (timer < kStartFightAfter)
            return cues;
        cues.startFight = true;
        fightStarted = true;
        // Time beyond the limit is dropped. With frames of 0.5 s the fight starts on the sixth
        // frame after the boss is shown; that frame already counts 0.5 towards the jumps, so they
        // follow nine frames later.
        timer = 0.0f;
    }
    // The frame that starts the fight already counts towards the jumps.
    if (!jumpsAllowed)
    {
        timer += deltaTime;
        if (timer >= kAllowJumpsAfter)
        {
            cues.allowJumps = true;
            jumpsAllowed = true;
        }
    }
    return cues;
}

void HandOverToHero(const IntroCues& cues)
{
    if (cues.startFight)
    {
        namePlayer::Player* player = gGameStateManager.player;
        if (Camera::Camera* camera = gGraphicsManager.camera)
            camera->Follow(player);
        if (player != nullptr)
            player->frozen = false;
    }
    // Not an else: a single frame of 5 seconds or more can raise both cues together.
    if (cues.allowJumps)
        gGameStateManager.bossIntroDone = true;
}
}
