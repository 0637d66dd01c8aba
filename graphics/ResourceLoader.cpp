#include "graphics/ResourceLoader.h"

std::atomic<bool> gIsLoading{false};

ResourceLoader::~ResourceLoader()
{
    Join();
}

void ResourceLoader::Start(std::vector<std::string> files)
{
    workerDone_.store(false);
    gIsLoading.exchange(true);
    worker_ = std::thread(&ResourceLoader::ReadFiles, this, std::move(files));
}

void ResourceLoader::ReadFiles(std::vector<std::string> files)
{
    for (const std::string& path : files)
    {
        ResourceManager::LoadedSprite sprite;
        const ResourceManager::SpriteFileResult result = ResourceManager::ResourceManager::ReadSpriteFile(path, sprite);
        // A description that cannot be opened or used is reported and passed over: one broken file
        // must not cost every description after it.
        if (result != ResourceManager::SpriteFileResult::Loaded)
            continue;
        std::lock_guard<std::mutex> lock(queueMutex_);
        decoded_.push_back(std::move(sprite));
    }
    workerDone_.store(true);
}

void ResourceLoader::StoreDecoded()
{
    // Read the worker's state before draining: whatever it queued before finishing is then in the
    // queue, so the flag is cleared only after its last sprite is stored.
    const bool workerFinished = workerDone_.load();
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        ready_.swap(decoded_);
    }
    for (ResourceManager::LoadedSprite& sprite : ready_)
        store_.StoreSprite(sprite);
    ready_.clear();
    if (workerFinished && gIsLoading.load())
        gIsLoading.store(false);
}

void ResourceLoader::Join()
{
    if (worker_.joinable())
        worker_.join();
    StoreDecoded();
}
