/*
 * Reports a message in one of three ways: to an installed sink, in an SDL box, or on standard
 * error. ShowMessageBox makes the choice, and a worker's report that needs a box waits in a queue
 * until FlushQueuedMessages sends it through the same choice again. One mutex guards both the
 * queue and the sink.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Window.h"

namespace
{
// Static initialisation runs on the main thread, before any worker exists.
const std::thread::id gMainThread = std::this_thread::get_id();

std::mutex gMessageMutex;
std::deque<std::pair<std::string, std::string>> gQueuedMessages;
platform::MessageSink gSink;

bool EnvironmentSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

void Deliver(const std::string& caption, const std::string& text)
{
    // SDL returns 0 once the box has been shown; any failure falls through to the print, so the
    // text still comes out.
    if (!platform::IsHeadless() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(),
                                 platform::GetWindow()) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}
}

namespace platform
{
bool IsHeadless()
{
    const char* headless = std::getenv("QRV_HEADLESS");
    if (headless != nullptr && std::strcmp(headless, "1") == 0)
        return true;
    if (EnvironmentSet("CI"))
        return true;
    return !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY");
}

void ShowMessageBox(const std::string& caption, const std::string& text)
{
    std::unique_lock<std::mutex> lock(gMessageMutex);
    if (gSink)
    {
        // Runs with the mutex held, so a sink must not itself report a message or replace the
        // sink.
        gSink(caption, text);
        return;
    }
    // A box may only be opened by the main thread; printing is safe from any thread.
    if (!IsHeadless() && std::this_thread::get_id() != gMainThread)
    {
        gQueuedMessages.emplace_back(caption, text);
        return;
    }
    // The box blocks until answered; holding the mutex that long would stall each worker with
    // something to report.
    lock.unlock();
    Deliver(caption, text);
}

void FlushQueuedMessages()
{
    std::deque<std::pair<std::string, std::string>> pending;
    {
        std::lock_guard<std::mutex> lock(gMessageMutex);
        pending.swap(gQueuedMessages);
    }
    for (const auto& message : pending)
        ShowMessageBox(message.first, message.second);
}

void SetMessageSink(MessageSink sink)
{
    std::lock_guard<std::mutex> lock(gMessageMutex);
    gSink = std::move(sink);
}
}
