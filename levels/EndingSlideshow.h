// EndingSlideshow: the story's last pictures over a white backdrop. The first fades in by itself;
// each key press brings on the next (completing one still fading in at once); the key after the
// third asks for the credits.
//
// The slideshow works on the four alphas alone, so it runs the same with or without the pictures'
// props. Every alpha stays within 0..1: a fade that overshoots stops at the end, so a backdrop
// faded a little past nothing is invisible, never opaque again.
#pragma once

namespace nameLevels
{
struct EndingAlphas
{
    float backdrop = 1.0f;
    float picture1 = 0.0f;
    float picture2 = 0.0f;
    float picture3 = 0.0f;
};

class EndingSlideshow
{
public:
    void Reset();
    // One frame of dt scaled seconds; keyPressed: a keyboard key went down this frame. Returns
    // whether this frame asks for the credits.
    bool Step(float dt, bool keyPressed, EndingAlphas& alphas);

    bool picture2Started = false;
    bool picture3Started = false;
};
}
