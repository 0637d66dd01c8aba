// InputReplay (gEngine.replay): plays recorded key events into the input manager and records the
// ones the game receives, one recording per game state, so a run of the game from the title on can be
// played again exactly on a fixed time step. The engine's game-state loop tells it each state entered;
// each frame, after the message pump, it applies the key events of that frame of the state's
// recording, and after the frame is drawn it saves a screenshot the recording asks for.
//
// A recording is a plain text file "<folder>/state-<id>.txt", replayed from the first frame of each
// entry into that state (frame 0 is the first frame after the state's Init); a state entered again
// (the title after the credits, a level after the hero's death) plays "state-<id>-<entry>.txt" for
// its second, third... entry where that file exists. Recording writes each entry's file under the
// same names. One event a line:
//   <frame> down <key code>     the key goes down (KeyCode numbers, as the key-binding file has them)
//   <frame> up <key code>       the key comes up
//   <frame> shot <name>         this frame's picture is saved as "<shot folder>/<name>.png"
//   <frame> quit                the run ends after this frame
// '#' starts a comment. A state without a file plays without recorded input. While replaying or
// recording, every state starts with all keys up and the same random numbers, so a state's recording
// plays the same whatever came before it. Main thread only.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace InputReplay
{
enum class EventKind
{
    KeyDown,
    KeyUp,
    Shot,
    Quit
};

struct RecordedEvent
{
    unsigned frame = 0;
    EventKind kind = EventKind::KeyDown;
    int code = 0;     // keys
    std::string name; // shots
};

// Reads a recording; on the first bad line returns false and says which line and why. Events come
// back in frame order.
bool ParseRecording(std::istream& in, std::vector<RecordedEvent>& events, std::string& error);
std::string FormatEvent(const RecordedEvent& event);

class Replay
{
public:
    // Where recordings are read from (empty: none), where new ones are written (empty: none) and
    // where screenshots go.
    void Configure(const std::string& playFolder, const std::string& recordFolder, const std::string& shotFolder);

    // A new entry into a state: the previous state's new recording is written out, and the state's
    // recording starts from frame 0 with every key up.
    void StartState(int stateId);
    // After the message pump: the recording's key events of this frame, then the driver's (a scripted
    // player), then every key change of the frame is noted when recording.
    void ApplyFrame();
    // After the frame is drawn and presented: saves a requested screenshot and counts the frame.
    void FinishFrame();
    // For a scripted player: saves this frame's picture, and ends the run after this frame; both go
    // into the recording too.
    void RequestShot(const std::string& name);
    void RequestQuit();
    // Plays no more recordings, from this frame on (a scripted player takes over).
    void StopPlaying();
    // Writes the recording of the running state (also done by the next StartState).
    void FlushRecording();

    // Called once a frame before the key changes are noted, with the state's frame number: a scripted
    // player presses keys through gInputManager.SetKey here.
    std::function<void(unsigned frame)> driver;

    unsigned Frame() const { return frame; }
    // True while recorded or scripted input plays: the run's keys are held by it, not by a keyboard.
    bool Plays() const { return !playFolder.empty() || static_cast<bool>(driver); }

private:
    void LoadRecording(int stateId);

    std::string playFolder;
    std::string recordFolder;
    std::string shotFolder;
    int stateId = -1;
    unsigned entry = 0;                  // of the running state, from 1
    std::map<int, unsigned> entries;     // entries so far, by state
    unsigned frame = 0;
    std::vector<RecordedEvent> events;
    std::size_t nextEvent = 0;
    std::vector<RecordedEvent> recorded;
    std::string pendingShot;
    platform::Image shot;
};
}
