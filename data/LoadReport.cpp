/*
 * Hands the text to the platform's message box under a fixed caption.
 */
#include "data/LoadReport.h"

#include "platform/MessageBox.h"

void ShowLoadError(const std::string& text)
{
    platform::ShowMessageBox("ERROR", text);
}
