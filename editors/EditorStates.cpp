// The editors' rows of the game-state table. Draw and Unload stay the engine's empty functions.
#include "editors/LevelEditor.h"
#include "editors/ParticleEditor.h"
#include "editors/SpriteEditor.h"
#include "engine/GameStateManager.h"

namespace
{
const bool kRegistered = [] {
    GameStateFunctions particle;
    particle.load = ParticleEditorLoad;
    particle.init = ParticleEditorInit;
    particle.update = ParticleEditorUpdate;
    particle.free = ParticleEditorFree;
    GameStateFunctions sprite;
    sprite.load = SpriteEditorLoad;
    sprite.init = SpriteEditorInit;
    sprite.update = SpriteEditorUpdate;
    sprite.free = SpriteEditorFree;
    GameStateFunctions level;
    level.load = LevelEditorLoad;
    level.init = LevelEditorInit;
    level.update = LevelEditorUpdate;
    level.free = LevelEditorFree;
    return RegisterGameState(GS_LEVEL_EDITOR, level) && RegisterGameState(GS_PARTICLE_EDITOR, particle) && RegisterGameState(GS_SPRITE_EDITOR, sprite);
}();
}
