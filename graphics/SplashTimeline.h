// SplashTimeline: what the start-up splash shows, pass by pass, apart from drawing and input. Two
// logos fade in over a second, hold three and fade out, one after the other; then, while the loader
// is still busy, "LOADING" fades in with dots counting up once a second. A new key press skips the
// logos. Once the loader has finished and the logos are done, everything fades out and the splash
// ends. The splash loop (Splash.h) feeds it the frame times, the key press and the loading flag.
#pragma once

#include <string>

class SplashTimeline
{
public:
    // One pass: realDt moves the logos, scaledDt the loading text and the final fade (the two are
    // equal at start-up). skipPressed is a new press of a skip key; loading reads gIsLoading.
    void Step(float realDt, float scaledDt, bool skipPressed, bool loading);

    enum Phase
    {
        FIRST_LOGO_IN = 0,
        FIRST_LOGO_HOLD_OUT = 1,
        SECOND_LOGO_IN = 2,
        SECOND_LOGO_HOLD_OUT = 3,
        WAITING_FOR_LOADER = 4,
    };

    float logoAlpha[2] = {0.0f, 0.0f};
    float textAlpha = 0.0f;
    std::string text = "LOADING";
    int phase = FIRST_LOGO_IN;
    bool holding = true; // while set the splash cannot end
    bool skip = false;   // the logos are skipped or done: the loading text shows
    bool done = false;
    float holdTimer = 0.0f; // seconds in the current phase, real time
    float dotTimer = 0.0f;  // seconds since the last dot change
    int dots = 0;

private:
    void StepLogos(float dt);
    void StepLoadingText(float dt);
    void StepFinish(float dt, bool loading);
};
