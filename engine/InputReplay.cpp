/*
 * Feeds recorded key events into the input manager frame by frame, and writes the key changes of a
 * run back out in the same text format. StartState closes the recording of the state being left,
 * resets the frame count and loads the events of the new one. After that each frame needs
 * ApplyFrame once the frame's real input is in, then FinishFrame once the picture is drawn, which
 * saves a requested screenshot and advances the frame number both sides share.
 */
#include "engine/InputReplay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/Renderer.h"
#include "platform/Random.h"

namespace InputReplay
{
namespace
{
constexpr unsigned kRandomSeed = 12345;

// The first entry's recording is state-<id>.txt, a later one's state-<id>-<entry>.txt.
std::string RecordingPath(const std::string& folder, int stateId, unsigned entry)
{
    const std::string stem = folder + "/state-" + std::to_string(stateId);
    return entry > 1 ? stem + "-" + std::to_string(entry) + ".txt" : stem + ".txt";
}

bool IsKey(int code)
{
    return code >= 0 && code < kKeyCount;
}
}

// Blank and comment lines are skipped but still counted, so the reported number matches the file.
// On failure the events read before the bad line are still in the vector, and LoadRecording
// discards them.
bool ParseRecording(std::istream& in, std::vector<RecordedEvent>& events, std::string& error)
{
    events.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        std::istringstream fields(line);
        // A new stream takes the program's global locale; the classic one keeps number parsing
        // independent of it.
        fields.imbue(std::locale::classic());
        long long frame = 0;
        std::string what;
        if (!(fields >> frame))
        {
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            error = "line " + std::to_string(number) + ": no frame number";
            return false;
        }
        RecordedEvent event;
        // The frame is read as a signed number so that "-1" can be told apart and rejected through
        // ok below; read straight into an unsigned it would wrap to a huge frame.
        event.frame = static_cast<unsigned>(frame);
        fields >> what;
        bool ok = frame >= 0;
        if (what == "down" || what == "up")
        {
            event.kind = what == "down" ? EventKind::KeyDown : EventKind::KeyUp;
            // A missing, non-numeric or out-of-range code fails the line, so "5 down 200" is an
            // error and not a key that is silently ignored.
            ok = ok && (fields >> event.code) && IsKey(event.code);
        }
        else if (what == "shot")
        {
            event.kind = EventKind::Shot;
            // A name is a plain file name: nothing that climbs out of the screenshot folder.
            ok = ok && (fields >> event.name) && event.name.find('/') == std::string::npos &&
                 event.name.find("..") == std::string::npos;
        }
        else if (what == "quit")
            event.kind = EventKind::Quit;
        else
            ok = false;
        if (!ok)
        {
            error = "line " + std::to_string(number) + ": \"" + line + "\" is not an event";
            return false;
        }
        events.push_back(event);
    }
    // Playback walks the list once from front to back, so it must be in frame order. The sort is
    // stable because order within a frame matters: "10 down 32" followed by "10 up 32" has to
    // leave the key up.
    std::stable_sort(events.begin(), events.end(),
                     [](const RecordedEvent& a, const RecordedEvent& b) { return a.frame < b.frame; });
    return true;
}

// Writes the line that ParseRecording reads back into the same event.
std::string FormatEvent(const RecordedEvent& event)
{
    const std::string frame = std::to_string(event.frame);
    switch (event.kind)
    {
    case EventKind::KeyDown:
        return frame + " down " + std::to_string(event.code);
    case EventKind::KeyUp:
        return frame + " up " + std::to_string(event.code);
    case EventKind::Shot:
        return frame + " shot " + event.name;
    case EventKind::Quit:
        return frame + " quit";
    }
    return frame;
}

void Replay::Configure(const std::string& playFrom, const std::string& recordTo, const std::string& shotsTo)
{
    playFolder = playFrom;
    recordFolder = recordTo;
    shotFolder = shotsTo;
}

void Replay::StartState(int id)
{
    // This comes first because it names the file by the stateId and entry of the state being left;
    // after the assignments below, the old events would land in the new state's file.
    FlushRecording();
    // Each recorded state starts with every key up and from the same random numbers, whatever the
    // frames before it did (the start-up splash's depend on how long loading took), so its recording
    // plays the same alone as after the states before it.
    if (!playFolder.empty() || !recordFolder.empty())
    {
        gInputManager.ReleaseAllHeld();
        // Adding the id gives each state its own repeatable sequence: state 2 is seeded with
        // 12347.
        platform::SeedRandom(kRandomSeed + static_cast<unsigned>(id));
    }
    stateId = id;
    // A state not seen before starts at 0 in the map, so its first entry is numbered 1.
    entry = ++entries[id];
    frame = 0;
    nextEvent = 0;
    pendingShot.clear();
    LoadRecording(id);
}

void Replay::LoadRecording(int id)
{
    events.clear();
    if (playFolder.empty())
        return;
    std::string path = RecordingPath(playFolder, id, entry);
    std::ifstream file(path);
    // A later entry without a file of its own replays the first entry's. Reusing the stream works
    // because a successful open clears its failure flag.
    if (!file && entry > 1)
    {
        path = RecordingPath(playFolder, id, 1);
        file.open(path);
    }
    if (!file)
        return;
    std::string error;
    if (!ParseRecording(file, events, error))
    {
        std::fprintf(stderr, "%s: %s; the state plays without it\n", path.c_str(), error.c_str());
        // Dropping the events before the bad line as well keeps a recording from playing halfway.
        events.clear();
    }
}

void Replay::ApplyFrame()
{
    // nextEvent only moves forward, so each event is applied once, and several events of one frame
    // are all applied in the same call.
    for (; nextEvent < events.size() && events[nextEvent].frame <= frame; ++nextEvent)
    {
        const RecordedEvent& event = events[nextEvent];
        switch (event.kind)
        {
        case EventKind::KeyDown:
            gInputManager.SetKey(event.code, true);
            break;
        case EventKind::KeyUp:
            gInputManager.SetKey(event.code, false);
            break;
        case EventKind::Shot:
            pendingShot = event.name;
            // The renderer is handed the address of the member shot, which FinishFrame reads after
            // the frame has been drawn.
            gRenderer.CaptureNextFrame(&shot);
            break;
        case EventKind::Quit:
            gGameStateManager.nextState = GS_QUIT;
            break;
        }
    }
    // The driver runs between playback and noting, so its key presses override the recording's and
    // are themselves recorded.
    if (driver)
        driver(frame);
    if (recordFolder.empty())
        return;
    for (int code = 0; code < kKeyCount; ++code)
    {
        // Comparing with the state at the start of the frame records net changes: a key that goes
        // down and up again within one frame leaves no event.
        if (gInputManager.keys[code] == gInputManager.prevKeys[code])
            continue;
        RecordedEvent event;
        event.frame = frame;
        event.kind = gInputManager.keys[code] ? EventKind::KeyDown : EventKind::KeyUp;
        event.code = code;
        recorded.push_back(event);
    }
}

void Replay::RequestShot(const std::string& name)
{
    pendingShot = name;
    gRenderer.CaptureNextFrame(&shot);
    RecordedEvent event;
    // FinishFrame has not yet advanced the count when the driver calls this, so the event carries
    // the frame whose picture is taken.
    event.frame = frame;
    event.kind = EventKind::Shot;
    event.name = name;
    recorded.push_back(event);
}

void Replay::RequestQuit()
{
    gGameStateManager.nextState = GS_QUIT;
    RecordedEvent event;
    event.frame = frame;
    event.kind = EventKind::Quit;
    recorded.push_back(event);
}

void Replay::FinishFrame()
{
    if (!pendingShot.empty() && !shotFolder.empty())
    {
        const std::string path = shotFolder + "/" + pendingShot + ".png";
        // A width of 0 means no picture reached the image, which is reported like a failed save.
        if (shot.width == 0 || !platform::SavePngFile(path, shot))
            std::fprintf(stderr, "Could not save the screenshot %s\n", path.c_str());
    }
    pendingShot.clear();
    ++frame;
}

void Replay::StopPlaying()
{
    // With the folder empty, later states load no recording either. Keys the recording holds down
    // stay down until something releases them.
    playFolder.clear();
    events.clear();
    nextEvent = 0;
}

void Replay::FlushRecording()
{
    if (recordFolder.empty() || stateId < 0)
        return;
    const std::string path = RecordingPath(recordFolder, stateId, entry);
    std::ofstream file(path);
    // The leading '#' makes ParseRecording skip this line when the file is played.
    file << "# Key events of game state " << stateId << ", by frame from the state's first frame.\n";
    for (const RecordedEvent& event : recorded)
        file << FormatEvent(event) << "\n";
    // A failed open leaves the stream failed and turns the writes above into no-ops, so this one
    // test covers opening as well as writing.
    if (!file)
        std::fprintf(stderr, "Could not write %s\n", path.c_str());
    recorded.clear();
}
}
