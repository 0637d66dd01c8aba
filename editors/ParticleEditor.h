// The particle editor (game state 24): one live emitter named "test" over a city backdrop, every
// setting of its effect in one bar, changed live, loaded from and exported to effect files.
// The values live here for the whole run, so a second visit finds them as the first one left them
// (Init resets the settings and the distortion switch).
#pragma once

#include <cstdint>

#include "graphics/Emitter.h"
#include "graphics/ParticleConfig.h"

extern ParticleConfig gParticleEditSettings;
extern ParticleConfig gParticleEditPrevious;
extern Emitter* gParticleEditEmitter;
extern bool gParticleEditDistort;
extern std::uint32_t gParticleEditCount;

void ParticleEditorLoad();
void ParticleEditorInit();
void ParticleEditorUpdate();
void ParticleEditorFree();

// The buttons.
void UpdateConfigCallback();
void ExportParticleCallback();
void LoadParticleCallback();
