// The editors' rows of the game-state table. Draw and Unload stay the engine's empty functions.
#include "editors/LevelEditor.h"
#include "editors/ParticleEditor.h"
#include "editors/SpriteEditor.h"
#include "engine/GameStateManager.h"

namespace
{
const bool kRegistered =
    RegisterGameState(GS_LEVEL_EDITOR, {LevelEditorLoad, LevelEditorInit, LevelEditorUpdate, nullptr, LevelEditorFree, nullptr}) &&
    RegisterGameState(GS_SPRITE_EDITOR,
                      {SpriteEditorLoad, SpriteEditorInit, SpriteEditorUpdate, nullptr, SpriteEditorFree, nullptr}) &&
    RegisterGameState(GS_PARTICLE_EDITOR,
                      {ParticleEditorLoad, ParticleEditorInit, ParticleEditorUpdate, nullptr, ParticleEditorFree, nullptr});
}
