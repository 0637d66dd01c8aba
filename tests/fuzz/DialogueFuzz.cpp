// The dialogue script reader on one input, then every section played through to its end.
#include <cstdlib>

#include "graphics/DialogueData.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteFuzzInput(data, size, "script.txt");
    DialogData dialog;
    dialog.path = FuzzFolder();
    dialog.ext = ".txt";
    dialog.Load("script");
    // The loop walks a copy, so changes SelectSection may make to dialog.sections can't invalidate
    // its iterator.
    const std::map<std::string, DialogSection> sections = dialog.sections;
    for (const auto& [name, section] : sections)
    {
        dialog.SelectSection(name);
        // A section is the half-open range from currentLine to endLine, so equal values mean no
        // lines; abort turns a range outside dialog.lines into a crash the fuzzer reports.
        if (dialog.currentLine < 0 || dialog.endLine > static_cast<int>(dialog.lines.size()) ||
            dialog.currentLine > dialog.endLine)
            std::abort();
        for (int line = dialog.currentLine; line < dialog.endLine; ++line)
            (void)dialog.lines[line].text.size();
    }
    return 0;
}
