// ExportFile: how every export of the editors writes into the game's folders: the file name a typed
// name stands for, the question before an existing file is replaced, and writing so that no file is
// ever left half-written. The level writer, the particle export and the sprite export all go through
// it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The file a typed export name writes: ".json" is added unless the name already ends so.
std::string JsonFileName(const std::string& path);

// Writes each text whole to a new hidden file beside its path; only when all of them were written
// are they renamed into place, the old files kept aside until the last is in, so a failure at any
// step leaves every old file as it was and adds no new one. The writer's side files have names of
// their own that no other file has, so whatever else lies beside a path ("<name>.tmp", "<name>.old")
// is never touched. A set naming one file twice is refused whole. On a failure failed names the file
// that could not be written or put in place.
bool WriteFilesWhole(const std::vector<std::pair<std::string, std::string>>& files, std::string& failed);

// The save dialog of an export, opened in folder. filesOf gives the files a chosen name writes; when
// one of them exists the person is asked first: "<file> exists. Replace it?" for an export of one
// file, "The <setName> <chosen> exists (<the files that do>). Replace it?" for a set. write gets the
// chosen name once it may write: never after a cancelled dialog or a "no". The answers arrive later,
// from the message pump.
void ChooseExportFile(const std::string& folder, std::function<std::vector<std::string>(const std::string&)> filesOf,
                      std::function<void(const std::string&)> write, const std::string& setName = std::string());

// Tells the person where an export wrote, one file a line, followed by note when there is one.
void ReportExported(const std::vector<std::string>& files, const std::string& note = std::string());
