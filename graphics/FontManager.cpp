#include "graphics/FontManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "graphics/ResourceManager.h"

namespace
{
const char* const kFontSheetFile = "./bin/data/start_up_data/berlin.json";
const char* const kDefaultGlyphFile = "./bin/data/start_up_data/font_glyphs.txt";
// The layer an empty list compares a new item with: the first item is sorted unless it has this one.
constexpr int kEmptyListLayer = 31;
}

namespace FontManager
{
void FontManager::StartUp()
{
    fontConfigFile = gEngine.GetConfigString("fontConfigFile", kDefaultGlyphFile);
    gResourceManager.LoadSpriteFile(kFontSheetFile);
    font = gResourceManager.GetSpriteInfo(TEXTURE_TYPE::BERLIN);
    textCursor = textList.size();
    gEngine.ReadConfigFile(fontConfigFile);
    glyphs = ReadGlyphTable(gEngine.config);
}

void FontManager::Update()
{
    textCursor = 0;
}

void FontManager::AddText(TextItem* item)
{
    const int previousLayer = textList.empty() ? kEmptyListLayer : textList.back()->layer;
    textList.push_back(item);
    if (item->layer != previousLayer)
    {
        std::stable_sort(textList.begin(), textList.end(),
                         [](const TextItem* a, const TextItem* b) { return a->layer < b->layer; });
    }
}

void FontManager::RemoveText(const TextItem* item)
{
    const auto found = std::find(textList.begin(), textList.end(), item);
    if (found == textList.end())
        return;
    // An item already drawn this frame leaves the cursor one place earlier, so none is skipped.
    if (static_cast<size_t>(found - textList.begin()) < textCursor)
        --textCursor;
    textList.erase(found);
}
}
