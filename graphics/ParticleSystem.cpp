/*
 * Keeps emitters in a linked list sorted for drawing, so the pointers handed out and the draw
 * cursor survive sorting and the removal of other emitters. Creation copies a template and
 * re-sorts; the per-frame update then rewinds the cursor that drawing advances.
 */
#include "graphics/ParticleSystem.h"

// The list is declared before the cursor and so is constructed first. Its begin equals its end
// while empty, so drawing before the first update finds nothing.
ParticleSystem::ParticleSystem() : drawCursor(emitters.begin())
{
}

ParticleConfig& ParticleSystem::GetSettings(const std::string& templateName)
{
    return templates[templateName];
}

Emitter* ParticleSystem::CreateEmitter(const std::string& name, const std::string& templateName, float x, float y,
                                       float z, unsigned count)
{
    emitters.emplace_back(name, templates[templateName], Vector3(x, y, z), count);
    Emitter* created = &emitters.back();
    SortByLayer();
    return created;
}

void ParticleSystem::SortByLayer()
{
    // list::sort is stable and relinks nodes, so equal keys keep creation order and every address
    // (and the draw cursor) stays valid.
    emitters.sort([](const Emitter& a, const Emitter& b) {
        if (a.config.Layer != b.config.Layer)
            return a.config.Layer < b.config.Layer;
        return a.config.TextureType < b.config.TextureType;
    });
}

void ParticleSystem::RemoveEmitter(Emitter* emitter)
{
    for (auto it = emitters.begin(); it != emitters.end(); ++it)
    {
        if (&*it != emitter)
            continue;
        // Removing the emitter under the draw cursor must not leave the cursor dangling.
        if (drawCursor == it)
            ++drawCursor;
        emitters.erase(it);
        return;
    }
}

bool ParticleSystem::Contains(const Emitter* emitter) const
{
    for (const Emitter& candidate : emitters)
    {
        if (&candidate == emitter)
            return true;
    }
    return false;
}

void ParticleSystem::DetachObject(const nameBaseObject::BaseObj* object)
{
    // Unattached emitters hold null here, so a null argument would otherwise match all of them.
    if (!object)
        return;
    for (Emitter& emitter : emitters)
    {
        if (emitter.attachedObject != object)
            continue;
        // The position is stored while the object is still attached, since the link is cleared
        // next.
        emitter.position = emitter.EmitterPosition();
        emitter.attachedObject = nullptr;
    }
}

void ParticleSystem::UpdateAll()
{
    for (Emitter& emitter : emitters)
    {
        // An emitter that stopped emitting is still updated until its last particle dies.
        if (emitter.emitting || emitter.LiveCount() != 0)
            emitter.Update();
    }
    drawCursor = emitters.begin();
}
