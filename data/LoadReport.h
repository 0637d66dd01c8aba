// LoadReport: the one place the data readers and writers show a failure to the player or designer: a
// message box with the caption "ERROR" and the warning icon (standard error when nobody can answer).
#pragma once

#include <string>

void ShowLoadError(const std::string& text);
