// ParticleSystem: the one list of live emitters and the table of named effect templates. Owned by
// the graphics manager (gGraphicsManager.particles), which updates every emitter once a frame; the
// renderer walks the list from drawCursor, interleaving emitters with objects by layer. The list is
// kept sorted by layer, then texture type, at each creation, so drawing never sorts. Main thread only.
#pragma once

#include <list>
#include <map>
#include <string>

#include "graphics/Emitter.h"

class ParticleSystem
{
public:
    ParticleSystem();

    // The settings stored under the name, added with the default config when absent. Assigning to
    // them replaces the template; emitters made from it later copy the new settings.
    ParticleConfig& GetSettings(const std::string& templateName);
    // A template name that is not in the table is added with the default config. The pointer stays
    // valid until RemoveEmitter.
    Emitter* CreateEmitter(const std::string& name, const std::string& templateName, float x, float y, float z,
                           unsigned count);
    // Restores the draw order after an owner changed emitters' layers; no address changes.
    void SortByLayer();
    // An address that is not in the list changes nothing.
    void RemoveEmitter(Emitter* emitter);
    bool Contains(const Emitter* emitter) const;
    // Lets go of an object that is being freed: every emitter attached to it stays where the object
    // was last seen.
    void DetachObject(const nameBaseObject::BaseObj* object);
    // Updates every emitter that is emitting or has live particles, then rewinds the draw cursor.
    void UpdateAll();

    std::list<Emitter> emitters;
    std::map<std::string, ParticleConfig> templates;
    std::list<Emitter>::iterator drawCursor;
};
