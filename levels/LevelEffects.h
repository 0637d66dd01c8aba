// LevelEffects: a level's particle effects. A level reads each effect file into its template once a
// run (the level keeps whether it has), makes its emitters on every Load and takes them out again on
// Unload; the emitters themselves last from Load to Unload, restarts included.
//
// Main thread only.
#pragma once

class Emitter;

namespace nameLevelScript
{
struct LevelEffect
{
    const char* name; // the emitter's and its template's
    const char* file; // under ./bin/data/particle_data/
    unsigned count;   // particles the emitter can hold
};

// Fills a default template from the effect's file and stores it under the effect's name.
void ReadEffectTemplate(const LevelEffect& effect);
// An emitter of the effect at the origin, not emitting yet.
Emitter* MakeEffectEmitter(const LevelEffect& effect);
// Switches the emitter on with one burst at once; a missing one is skipped.
void StartEmitter(Emitter* emitter);
// Takes the emitter out of the particle system and forgets it; a missing one is skipped.
void RemoveEffectEmitter(Emitter*& emitter);
}
