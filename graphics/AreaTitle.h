// AreaTitle: the title card shown when the player enters an area: the game's title line fades in,
// then the area's name under it, both hold, then both fade out. The scene manager owns it, dims and
// blurs the screen around it and freezes the player while it runs; Esc or the pad's START skips
// straight to the fade-out.
#pragma once

#include <string>

#include "graphics/TextItem.h"

class AreaTitle
{
public:
    enum Phase
    {
        TitleFadingIn = 0,
        NameFadingIn = 1,
        FadingOut = 2,
    };

    AreaTitle();

    void Show(const std::string& name, unsigned colour);
    // Hides both lines at once, as a fade to another game state does.
    void Cancel();
    // Runs the card; true in the frame the card has faded out completely (the caller then lifts the
    // dimming and frees the player). dt is the scaled frame time.
    bool Update(float dt, bool skipPressed);

    TextItem titleLine;
    TextItem nameLine;
    bool active = false;
    int phase = TitleFadingIn;
    float timer = 0.0f; // seconds the current line has been held
};
