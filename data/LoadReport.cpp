#include "data/LoadReport.h"

#include <iostream>

void ShowLoadError(const std::string& text)
{
    std::cerr << "ERROR: " << text << std::endl;
}
