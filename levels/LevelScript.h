// LevelScript: the steps every playable level state is made of. A level is a game state whose six
// functions are plain functions in its own file; that file keeps the level's numbers in a LevelLayout
// and its trigger ids in a LevelTriggers, and builds Init, Update and Free from the steps below in
// their order, putting its own particular steps between them.
//
// Init: BuildLevel (camera bounds, collision debug drawing off, the editor's pick group off, the
// parallax props, the level files with the player, start positions, health after a death), then the
// triggers, then FadeInLevel (volume back, screen from black, music, player released) or an area
// title card. Update: UpdateLevel (pause key, plain parallax) or the leap-frog tiles. Free: FreeLevel
// (music paused, every trigger cancelled, the level cleared).
//
// Main thread only, inside the game-state loop. Nothing here outlives the level's Free but the paused
// music stream.
#pragma once

#include <string>
#include <vector>

#include "engine/EventManager.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/SoundManager.h"
#include "engine/Vector3.h"

namespace nameLevelScript
{
// What a level fixes: its files, where the camera may go, its backdrop and its music.
struct LevelLayout
{
    std::string basePath; // the level files' path without their suffixes ("./bin/leveldata/...")
    float left = 0.0f;    // camera bounds, world units
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    int backgroundTexture = 999;
    Vector3 backgroundScale;
    int foregroundTexture = 999;
    Vector3 foregroundScale;
    SoundIndex music = 0;
};

// The building half of Init. The collision debug sprites are hidden before and after the level files,
// however the level was entered (the view is on at start-up). Returns whether the level has its
// player: a props file without the player's entry is reported, and the level then runs without the
// steps that need the player (health, triggers, release).
bool BuildLevel(const LevelLayout& layout);
// The level-file half of BuildLevel, for levels that make their own props first (the tiled ones):
// the files of basePath with the player, the start positions and the health after a death.
bool LoadLevelWithPlayer(const std::string& basePath, bool hideCollisionDebug);

// A prop through "PropsFactory" from a description (copied, so the caller's scratch record stays).
namePropsClass::PropsClass* CreateLevelProp(const ObjectInfo& info);

// The camera's clamp, and the level's background, foreground and line-carrying "fg" props.
void ClampCamera(const LevelLayout& layout);
void CreateParallaxProps(const LevelLayout& layout);
// Switches the collision debug drawing off when it is on.
void HideCollisionDebug();

// A level's proximity triggers on the player's position. The event manager numbers triggers across
// the whole run, so an id never names a trigger of another level; Free cancels every one, fired or
// not.
class LevelTriggers
{
public:
    // A one-shot trigger within radius of point (x and y). Without a player nothing is added and -1
    // comes back.
    int Add(const Vector3& point, float radius, EventCallback action);
    // Queues every id for removal and forgets them.
    void CancelAll();
    const std::vector<int>& Ids() const { return ids; }

private:
    std::vector<int> ids;
};

// The trigger actions the levels share.
EventCallback StartDialogueAction(const std::string& section);
EventCallback FadeToStateAction(GameStateId next);

// The end of Init: the master volume back to its setting (unless muted), the screen and "LOADING"
// from black when fadeScreen is set, the level's music, and the player let go when releasePlayer is
// set. A level that opens with an area title card passes false for both.
void FadeInLevel(SoundIndex music, bool fadeScreen, bool releasePlayer);

// The pause menu opens or shuts when Esc or the pad's START went down this frame, while the scene
// manager allows pausing.
void TogglePauseOnKey();

// Update, once a frame: the pause key, then the plain parallax (the background follows the camera at a twentieth of its
// x and a fifteenth of its y; the foreground stays put).
void UpdateLevel();
Vector3 PlainParallaxOffset(const Vector3& camera);
void MovePlainParallax();

// Leap-frog tiles: two tiles of width W side by side, the one the camera left behind jumps ahead of
// the other. Returns the new x of tiles a and b.
struct TilePair
{
    float a;
    float b;
};
TilePair LeapFrogTiles(TilePair tiles, float width, float cameraX);

// Free: the music paused (not stopped, so the next level's Play resumes it), every trigger cancelled,
// the level torn down.
void StopMusic(SoundIndex music);
void FreeLevel(SoundIndex music, LevelTriggers& triggers);
}
