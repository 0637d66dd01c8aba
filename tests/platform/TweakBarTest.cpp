/*
 * Calls the tweak-bar functions with no session open: drawing succeeds without an error, a click
 * is not taken, and starting a session without a window fails with a message.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/TweakBar.h"

TEST(TweakBarTest, CallsWithoutASessionDoNothing)
{
    ASSERT_FALSE(platform::TweakBarActive());
    std::string error;
    EXPECT_TRUE(platform::TweakBarDraw(error));
    EXPECT_TRUE(error.empty());
    platform::TweakBarWindowSize(640, 400);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    EXPECT_FALSE(platform::TweakBarHandleEvent(click));
    platform::TweakBarTerminate();
    EXPECT_FALSE(platform::TweakBarInit(error)) << "no window, no device";
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(platform::TweakBarActive());
}
