/*
 * Works out, from two flags and the alphas handed in, how far each ending picture has faded this
 * frame and whether a key press now means the credits.
 */
#include "levels/EndingSlideshow.h"

#include <algorithm>

namespace nameLevels
{
namespace
{
float Clamped(float alpha)
{
    return std::min(1.0f, std::max(0.0f, alpha));
}
}

void EndingSlideshow::Reset()
{
    picture2Started = false;
    picture3Started = false;
}

bool EndingSlideshow::Step(float dt, bool keyPressed, EndingAlphas& alphas)
{
    if (alphas.picture1 < 1.0f)
        alphas.picture1 = Clamped(alphas.picture1 + dt);

    bool toCredits = false;
    if (keyPressed)
    {
        // One press takes one branch, so it never both completes a picture and starts the next.
        // The first press does not wait for picture 1.
        if (!picture2Started)
            picture2Started = true;
        else if (!picture3Started)
        {
            // A key while the second picture still fades in completes it; the backdrop keeps what
            // it had reached.
            if (alphas.picture2 >= 1.0f)
                picture3Started = true;
            else
                alphas.picture2 = 1.0f;
        }
        else if (alphas.picture3 >= 1.0f)
            toCredits = true;
        else
            alphas.picture3 = 1.0f;
    }

    // Comes after the key handling, so a press that starts a picture also gives it its first bit
    // of fade. A press that completes picture 2 at 0.4 skips this block and leaves the backdrop at
    // 0.6.
    if (picture2Started && alphas.picture2 < 1.0f)
    {
        alphas.picture2 = Clamped(alphas.picture2 + dt);
        alphas.backdrop = Clamped(alphas.backdrop - dt);
    }
    if (picture3Started && alphas.picture3 < 1.0f)
        alphas.picture3 = Clamped(alphas.picture3 + dt);
    return toCredits;
}
}
