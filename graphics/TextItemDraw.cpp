// Drawing text items: every character, spaces included, is one quad cut from the font sheet.
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "platform/GlDevice.h"

namespace GraphicsManager
{
void GraphicsManager::FlushText(int belowLayer)
{
    std::vector<TextItem*>& list = gFontManager.textList;
    size_t& cursor = gFontManager.textCursor;
    while (cursor < list.size())
    {
        TextItem* item = list[cursor];
        // A hidden or fully faded item is passed over wherever it sits, so it never holds back later
        // ones and draws no invisible glyphs.
        if (!item->visible || ParticleAndTextAlpha(item->alpha) == 0.0f)
        {
            ++cursor;
            continue;
        }
        if (item->layer >= belowLayer)
            return;
        ++cursor;
        // Without the font sheet in the store there is nothing to cut the glyphs from.
        const ResourceManager::TextureEntry* font = gResourceManager.GetTextureEntry(TEXTURE_TYPE::BERLIN);
        if (!font)
            continue;
        BindSceneTexture(TEXTURE_TYPE::BERLIN, *font, false);
        TextLayout layout(*item, gFontManager.font);
        DrawText(layout);
    }
}

void GraphicsManager::DrawText(TextLayout& layout)
{
    const TextItem& item = layout.item;
    SetViewForLayer(item.layer);
    float colour[3];
    ColourOf(item.colour, colour);
    const float alpha = ParticleAndTextAlpha(item.alpha);
    while (layout.index != layout.length)
    {
        layout.PlaceGlyph(gFontManager.glyphs);
        layout.GlyphFrame();
        Matrix texTransform = layout.glyphTexture;
        texTransform.At(2, 0) = texTransform.At(3, 0);
        texTransform.At(2, 1) = texTransform.At(3, 1);
        AddSceneQuad(layout.glyph, texTransform, colour, alpha);
        ++layout.index;
    }
    FlushQuads(normalShader);
}
}
