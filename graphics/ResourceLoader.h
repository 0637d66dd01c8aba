// ResourceLoader: the start-up loader, the program's one second thread. At the first start-up the
// worker reads every sprite description file of the sprite folder and decodes its image, while the
// main thread runs the splash and, once a frame, moves what the worker has decoded into the resource
// store, creating the textures (a GL context belongs to the main thread only). The store is touched
// by the main thread alone; the worker shares only the queue of decoded sprites and gIsLoading.
// The worker's message boxes are queued by the platform layer and shown by the main thread's pump.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "graphics/ResourceManager.h"

// True from just before the worker starts until every file it read is in the store.
extern std::atomic<bool> gIsLoading;

class ResourceLoader
{
public:
    explicit ResourceLoader(ResourceManager::ResourceManager& store) : store_(store) {}
    ~ResourceLoader();
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    // Sets gIsLoading and starts reading the given files, in order, on the worker. A file that cannot
    // be opened or does not parse is reported and passed over, as on the main thread.
    void Start(std::vector<std::string> files);
    // Main thread: stores every sprite decoded so far, in file order; clears gIsLoading once the
    // worker has finished and the last of its sprites is stored.
    void StoreDecoded();
    // Waits for the worker; everything it decoded is stored by then.
    void Join();

private:
    void ReadFiles(std::vector<std::string> files);

    ResourceManager::ResourceManager& store_;
    std::thread worker_;
    std::mutex queueMutex_;
    std::deque<ResourceManager::LoadedSprite> decoded_;
    // Main thread only: the batch being stored, kept so a splash frame allocates nothing.
    std::deque<ResourceManager::LoadedSprite> ready_;
    std::atomic<bool> workerDone_{false};
};
