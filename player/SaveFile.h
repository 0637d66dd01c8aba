// The text save file of the progress record: key and value tokens, one pair a line, read back by
// position only (keys, blank lines and line ends play no part in reading).
#pragma once

#include <iosfwd>
#include <string>

struct PlayerData;

void WriteSaveFile(const PlayerData& record, std::ostream& out);

// Fills the saved fields of record from the tokens of in. A short file or a token that is not a number
// leaves record untouched and returns false with the reason in problem. Values out of range are brought
// into range and named in problem, and the read still succeeds.
bool ReadSaveFile(std::istream& in, PlayerData& record, std::string& problem);
