// FontManager: engine manager (SubsystemId 7), one global object, gFontManager.
// Owns the bitmap font: the font sheet's description (texture type 11, loaded here at start-up) and
// the glyph table merged from "fontConfigFile". Lists the live text items sorted by layer; the
// renderer draws them from textCursor, interleaved with objects and emitters by layer, and Update
// rewinds the cursor once a frame (after the scene manager, before the graphics manager).
// It owns no text item: owners add theirs with AddText and take them off with RemoveText before
// destroying them. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/TextureTypes.h"
#include "graphics/TextItem.h"
#include "graphics/TextLayout.h"

namespace FontManager
{
class FontManager : public Subsystem
{
public:
    void StartUp() override;
    void ShutDown() override {}
    void Reserved() override {}
    void Update() override;

    // Appends the item; the list is sorted again only when its layer differs from the last item's.
    void AddText(TextItem* item);
    // Takes the first entry with that address off the list; nothing when it is not listed.
    void RemoveText(const TextItem* item);
    const GlyphSpacing& GetGlyph(char c) const { return glyphs.Get(c); }

    std::string fontConfigFile;
    std::vector<TextItem*> textList;
    // Index in textList of the next item not yet drawn this frame.
    size_t textCursor = 0;
    const SpriteInfo* font = nullptr; // the font sheet (texture type 11) in the store
    GlyphTable glyphs;
};
}

extern FontManager::FontManager gFontManager;
