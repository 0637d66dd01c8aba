#include "graphics/TextLayout.h"

#include <charconv>
#include <iostream>

#include "engine/SpriteInfo.h"

namespace
{
constexpr int kFirstPrintable = 0x20;
constexpr int kLastPrintable = 0x7E;

// The characters with pairs of their own, in the order the glyph file is read.
const std::pair<char, char> kOwnRanges[] = {{'a', 'z'}, {'A', 'Z'}, {'0', '9'}, {'!', '@'}};

struct MissingKeys
{
    int count = 0;
    std::string first;
};

float ReadTrim(const std::unordered_map<std::string, std::string>& config, const std::string& key,
               MissingKeys& missing)
{
    const auto found = config.find(key);
    if (found == config.end())
    {
        if (missing.count++ == 0)
            missing.first = key;
        return 0.0f;
    }
    // Always the "C" number format, whatever the user's locale; text without a number gives 0.
    float value = 0.0f;
    const std::string& text = found->second;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}

bool GlyphTable::HasOwnPair(char c)
{
    for (const auto& range : kOwnRanges)
    {
        if (c >= range.first && c <= range.second)
            return true;
    }
    return false;
}

const GlyphSpacing& GlyphTable::Get(char c) const
{
    const char shown = HasOwnPair(c) ? c : 'i';
    return pairs_[static_cast<unsigned char>(shown) - kFirstPrintable];
}

void GlyphTable::Set(char c, const GlyphSpacing& spacing)
{
    const int code = static_cast<unsigned char>(c);
    if (code >= kFirstPrintable && code <= kLastPrintable)
        pairs_[code - kFirstPrintable] = spacing;
}

GlyphTable ReadGlyphTable(const std::unordered_map<std::string, std::string>& config)
{
    GlyphTable table;
    MissingKeys missing;
    for (const auto& range : kOwnRanges)
    {
        for (char c = range.first; c <= range.second; ++c)
        {
            const std::string key = std::string("character_") + c;
            GlyphSpacing spacing;
            spacing.left = ReadTrim(config, key + "_l", missing);
            spacing.right = ReadTrim(config, key + "_r", missing);
            table.Set(c, spacing);
        }
    }
    if (missing.count > 0)
        std::cerr << "Glyph table: " << missing.count << " keys missing (first " << missing.first
                  << "), taken as 0\n";
    return table;
}

TextLayout::TextLayout(const TextItem& textItem, const SpriteInfo* fontSheet)
    : item(textItem), font(fontSheet), length(static_cast<int>(textItem.text.size())), pen(textItem.position)
{
}

void TextLayout::PlaceGlyph(const GlyphTable& glyphs)
{
    const std::string& text = item.text;
    const GlyphSpacing& spacing = glyphs.Get(text[index]);
    newLine = false;
    // A line breaks only at a space that has another space after it, when that next space falls in a
    // later block of lineLength characters: positions are compared, not drawn widths. A line length
    // of 0 or less never wraps.
    const int lineLength = item.lineLength;
    if (text[index] == ' ' && lineLength > 0)
    {
        const size_t next = text.find(' ', static_cast<size_t>(index) + 1);
        if (next != std::string::npos && static_cast<int>(next) / lineLength > index / lineLength)
        {
            ++index;
            newLine = true;
            pen.x = item.position.x;
            pen.y -= item.scale.y;
        }
    }
    // The character after a skipped space keeps the space's pair.
    pen.x -= spacing.left * item.scale.x;
    glyph = MakePlacedQuadMatrix(pen, item.scale.x, item.scale.y, item.rotation);
    pen.x += (1.0f - spacing.right) * item.scale.x;
}

void TextLayout::GlyphFrame()
{
    // Without a font sheet every glyph shows the whole texture.
    if (!font)
    {
        MakeIdentityMatrix(glyphTexture);
        return;
    }
    Vector3 offset;
    const auto found = font->animations.find(std::string(1, item.text[index]));
    if (found != font->animations.end())
    {
        const auto frame = static_cast<size_t>(static_cast<int>(found->second.x));
        if (frame < font->frameOffsets.size())
            offset = font->frameOffsets[frame];
        else if (!font->frameOffsets.empty())
            offset = font->frameOffsets[0];
    }
    else if (!font->frameOffsets.empty())
    {
        offset = font->frameOffsets[0];
    }
    Matrix scaling;
    Matrix translation;
    MakeScaleMatrix(scaling, Vector3(font->frameSize.x, font->frameSize.y, 1.0f));
    MakeTranslationMatrix(translation, offset);
    MultiplyMatrix(glyphTexture, translation, scaling);
    TransposeMatrix(glyphTexture, glyphTexture);
}
