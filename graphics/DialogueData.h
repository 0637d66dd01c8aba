// DialogueData: the store of dialogue lines, read once at start-up from one script file and grouped
// in named sections that the level scripts start by key ("#tutorialpart1").
// Script lines: a '#' header "<key> - <left portrait> - <right portrait>", then the section's lines,
// each opening with a speaker mark ('0' the left portrait speaks, anything else the right) and a
// space. Lines before the first header, and under a header that does not read, belong to no section.
// Owned by the scene manager; main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

struct DialogLine
{
    std::string text;        // as shown: inside a section, without its first two characters
    bool leftSpeaker = false; // the line's first character was '0'
};

struct DialogSection
{
    int leftPortrait = 0; // 0 "PlayerPortrait", 1 "VorirodPortrait"
    int rightPortrait = 0;
    int firstLine = 0;    // index into DialogData::lines
    int lineCount = 0;
};

class DialogData
{
public:
    // Takes the script folder and extension from the configuration ("dialogDataPath", "dialogDataExt").
    void Init();
    // Reads path + name + ext. A file that cannot be opened leaves no lines (every dialogue then plays
    // as an empty one); sections read earlier stay.
    void Load(const std::string& name);
    // Makes the section's lines the ones to play; an unknown name plays as an empty dialogue.
    void SelectSection(const std::string& name);

    bool currentLeftSpeaker = false;
    int currentLine = 0; // next line to show
    int endLine = 0;     // one past the selected section's last line
    std::string path;
    std::string ext;
    std::map<std::string, DialogSection> sections;
    std::vector<DialogLine> lines; // every non-empty line of the file, headers included
};

// A header's key and portraits: the portraits are the first digits after the line's first '-' and
// after the '-' following it; the key runs from the start to three characters before the first
// portrait's digit. False, with nothing set, for a line that does not read so.
bool ParseDialogHeader(const std::string& line, std::string& key, int& leftPortrait, int& rightPortrait);
