// The editors' rows of the game-state table. Draw and Unload stay the engine's empty functions.
#include "editors/ParticleEditor.h"
#include "engine/GameStateManager.h"

namespace
{
const bool kRegistered = [] {
    GameStateFunctions particle;
    particle.load = ParticleEditorLoad;
    particle.init = ParticleEditorInit;
    particle.update = ParticleEditorUpdate;
    particle.free = ParticleEditorFree;
    return RegisterGameState(GS_PARTICLE_EDITOR, particle);
}();
}
