/*
 * Shows a data error's text in a box captioned "ERROR".
 */
#include "data/DataReport.h"

#include "platform/MessageBox.h"

void ShowDataError(const std::string& text)
{
    platform::ShowMessageBox("ERROR", text);
}
