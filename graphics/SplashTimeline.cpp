/*
 * Advances the splash as a small state machine on plain numbers. Each pass runs the logo phases or
 * a skip, then the loading text once the logos are over, and last the finish step, which waits
 * until loading has ended and holding is cleared. The steps share the alphas, phase and skip, so
 * their order matters.
 */
#include "graphics/SplashTimeline.h"

namespace
{
constexpr float kLogoHoldSeconds = 3.0f;
constexpr float kDotSeconds = 1.0f;
constexpr int kMaxDots = 3;
}

void SplashTimeline::Step(float realDt, float scaledDt, bool skipPressed, bool loading)
{
    holdTimer += realDt;
    if (skipPressed)
    {
        skip = true;
        // The alphas stay where they are: a half-shown logo is faded out from there by
        // StepLoadingText, not cut.
        phase = WAITING_FOR_LOADER;
        holding = false;
        StepLoadingText(scaledDt);
    }
    else
    {
        StepLogos(realDt);
        if (skip && phase == WAITING_FOR_LOADER)
            StepLoadingText(scaledDt);
    }
    StepFinish(scaledDt, loading);
}

void SplashTimeline::StepLogos(float dt)
{
    float& first = logoAlpha[0];
    float& second = logoAlpha[1];
    switch (phase)
    {
    case FIRST_LOGO_IN:
        if (first < 1.0f)
        {
            first += dt;
        }
        else
        {
            first = 1.0f;
            phase = FIRST_LOGO_HOLD_OUT;
            holdTimer = 0.0f;
        }
        break;
    case FIRST_LOGO_HOLD_OUT:
        // holdTimer runs on through the fade, so this stays true until the phase changes: three
        // seconds full, then about one second sinking.
        if (holdTimer > kLogoHoldSeconds)
        {
            if (first > 0.0f)
            {
                first -= dt;
            }
            else
            {
                phase = SECOND_LOGO_IN;
                holdTimer = 0.0f;
            }
        }
        break;
    case SECOND_LOGO_IN:
        // The fade-out can end below 0: 0.01 less a step of 0.016 leaves -0.006.
        first = 0.0f;
        if (second < 1.0f)
        {
            second += dt;
        }
        else
        {
            second = 1.0f;
            phase = SECOND_LOGO_HOLD_OUT;
            holdTimer = 0.0f;
        }
        break;
    case SECOND_LOGO_HOLD_OUT:
        if (holdTimer > kLogoHoldSeconds)
        {
            // The splash may end from the start of the last fade: a loader that is already done
            // then fades the logo out at twice the rate, here and in the finish step.
            holding = false;
            if (second > 0.0f)
            {
                second -= dt;
            }
            else
            {
                second = 0.0f;
                phase = WAITING_FOR_LOADER;
                holdTimer = 0.0f;
                skip = true;
            }
        }
        break;
    default:
        break;
    }
}

void SplashTimeline::StepLoadingText(float dt)
{
    for (float& alpha : logoAlpha)
    {
        if (alpha > 0.0f)
            alpha -= dt;
    }
    if (textAlpha < 1.0f)
        textAlpha += dt;
    if (dotTimer > kDotSeconds)
    {
        // Counts 0, 1, 2, 3, then 0 again.
        dots = dots == kMaxDots ? 0 : dots + 1;
        dotTimer = 0.0f;
        text = "LOADING" + std::string(static_cast<size_t>(dots), '.');
    }
    dotTimer += dt;
}

void SplashTimeline::StepFinish(float dt, bool loading)
{
    if (loading || holding)
        return;
    // Keeps later passes without a key press out of StepLoadingText, whose rising text alpha would
    // cancel this fade.
    skip = false;
    for (float& alpha : logoAlpha)
    {
        if (alpha > 0.0f)
            alpha -= dt;
    }
    if (textAlpha > 0.0f)
        textAlpha -= dt;
    if (logoAlpha[0] <= 0.0f && logoAlpha[1] <= 0.0f && textAlpha <= 0.0f)
        done = true;
}
