// The sprite description reader on one input (the file and the image it names are read; nothing is
// stored and no texture is made).
#include "graphics/ResourceManager.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "sprite.json");
    ResourceManager::LoadedSprite sprite;
    ResourceManager::ResourceManager::ReadSpriteFile(path, sprite);
    return 0;
}
