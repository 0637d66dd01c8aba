// The generators of ./bin: each writes one family of files through the output it is given.
#pragma once

#include "Output.h"

namespace assetgen
{

void GenerateFont(Output& out);
void GenerateStartUpSprites(Output& out);
void GeneratePlayerSheet(Output& out);

} // namespace assetgen
