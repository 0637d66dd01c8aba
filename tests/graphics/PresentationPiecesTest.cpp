/*
 * Steps the short-lived texts of the screen by hand, without a display: rising numbers, a banner,
 * an area title card and a pulsing reminder. RunFor feeds each one 60 steps a second, and the
 * tests then read the position, scale, alpha and visible flag of its text items. Progress depends
 * only on the seconds passed to Update, so timings are checked by adding up steps.
 */
#include <gtest/gtest.h>

#include "graphics/AreaTitle.h"
#include "graphics/Banner.h"
#include "graphics/FloatingText.h"
#include "graphics/HudReminder.h"

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

template <typename Step>
void RunFor(float seconds, Step step)
{
    // The small margin keeps rounding in the running sum from adding a step: 0.5 s must give 30
    // steps, even if the sum of 30 frames falls just below 0.5.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
        step();
}
}

TEST(FloatingTextTest, NumbersAreSizedByTheirValue)
{
    struct Case
    {
        int value;
        const char* text;
        float scale;
    };
    // The sizes fit 3 + value / 20, held between 3 and 4.5: 12 gives 3.6, 40 would give 5 and is
    // cut to 4.5, and -3 is raised to 3.
    const Case cases[] = {{-3, "-3", 3.0f}, {40, "40", 4.5f}, {12, "12", 3.6f}, {0, "0", 3.0f}};
    for (const Case& c : cases)
    {
        FloatingTextRing ring;
        ring.AddNumber(Vector3(1, 2, 0), c.value, 0xFF0000);
        EXPECT_EQ(ring.texts[0].text, c.text);
        EXPECT_FLOAT_EQ(ring.texts[0].scale.x, c.scale);
        EXPECT_EQ(ring.texts[0].colour, 0xFF0000u);
        EXPECT_TRUE(ring.texts[0].visible);
    }
}

TEST(FloatingTextTest, RingHoldsNineteenThatRiseAndExpireAfterOneSecond)
{
    FloatingTextRing ring;
    // The twentieth text is refused rather than replacing the oldest. Slot 19 stays unused, which
    // is why the later text "again" lands there.
    for (int i = 0; i < 20; ++i)
        ring.AddText(Vector3(0, 0, 0), "t" + std::to_string(i), 0xFFFFFF, 1.0f);
    EXPECT_EQ(ring.LiveCount(), 19);
    EXPECT_FALSE(ring.texts[19].visible);
    // Launched upwards between 70 and 110 degrees at 30 units per second.
    for (int i = 0; i < 19; ++i)
    {
        EXPECT_LE(std::abs(ring.velocities[i].x), 30.0f * std::cos(70.0f * 3.14159265f / 180.0f) + 1e-3f);
        // The lowest upward speed is 30 * sin(70 degrees), about 28.2.
        EXPECT_GE(ring.velocities[i].y, 28.0f);
    }
    ring.Update(0.25f);
    EXPECT_GT(ring.texts[0].position.y, 0.0f);
    // This brings the age to 0.95 s, just short of expiry; the next run takes it to 1.05 s.
    RunFor(0.70f, [&] { ring.Update(kFrame); });
    EXPECT_EQ(ring.LiveCount(), 19);
    RunFor(0.10f, [&] { ring.Update(kFrame); });
    EXPECT_EQ(ring.LiveCount(), 0);
    for (const TextItem& text : ring.texts)
        EXPECT_FALSE(text.visible);
    // Expired entries are ready to show again at full opacity.
    ring.AddText(Vector3(), "again", 0xFFFFFF, 1.0f);
    EXPECT_EQ(ring.LiveCount(), 1);
    EXPECT_FLOAT_EQ(ring.texts[19].alpha, 1.0f);
}

TEST(BannerTest, RisesAbovePlayerAndFadesInThenOut)
{
    Banner banner;
    banner.Show("LEVEL UP!!", 0xFFFF00);
    const Vector3 player(10, 20, 0);
    // A step of zero seconds places the banner without raising or fading it, so its starting point
    // can be checked exactly.
    banner.Update(0.0f, &player);
    EXPECT_FLOAT_EQ(banner.text.position.x, 6.0f); // 10 characters: 4 units left
    EXPECT_FLOAT_EQ(banner.text.position.y, 25.0f);
    RunFor(0.5f, [&] { banner.Update(kFrame, &player); });
    EXPECT_TRUE(banner.fadingOut);
    EXPECT_NEAR(banner.text.alpha, 1.0f, 0.05f);
    EXPECT_NEAR(banner.text.position.y, 25.0f + 1.5f, 0.1f);
    // 0.52 s runs 32 steps, two more than half a second needs, so rounding cannot leave the fade
    // unfinished.
    RunFor(0.52f, [&] { banner.Update(kFrame, &player); });
    EXPECT_FALSE(banner.active);
    EXPECT_FALSE(banner.text.visible);

    // Without a player it stays put; a new banner replaces the running one.
    banner.Show("A", 0xFFFFFF);
    banner.text.position = Vector3(1, 1, 0);
    banner.Update(kFrame, nullptr);
    EXPECT_FLOAT_EQ(banner.text.position.y, 1.0f);
    banner.Show("BB", 0x00FF00);
    EXPECT_FLOAT_EQ(banner.text.alpha, 0.0f);
    // Showing a new text works the shift out again from its length, 0.4 units for each character.
    EXPECT_FLOAT_EQ(banner.offsetX, -0.8f);
}

TEST(AreaTitleTest, TitleThenNameHoldThenBothFade)
{
    AreaTitle card;
    card.Show("Forest", 0x00FF00);
    EXPECT_EQ(card.nameLine.text, "Forest");
    EXPECT_EQ(card.titleLine.text, "Ashvale");
    bool finished = false;
    float elapsed = 0.0f;
    // Update returns true when the card ends. The bound turns a card that never ends into a failed
    // check instead of a hang.
    while (!finished && elapsed < 20.0f)
    {
        finished = card.Update(kFrame, false);
        elapsed += kFrame;
        if (elapsed < 0.5f)
        {
            EXPECT_EQ(card.nameLine.alpha, 0.0f);
        }
    }
    // 1 s in, 1 s held, 1 s in, 3 s held, 1 s out.
    EXPECT_NEAR(elapsed, 7.0f, 0.1f);
    EXPECT_FALSE(card.active);
    EXPECT_EQ(card.titleLine.alpha, 0.0f);
}

TEST(AreaTitleTest, SkipGoesStraightToTheFadeOut)
{
    AreaTitle card;
    card.Show("City", 0xFFFFFF);
    RunFor(0.5f, [&] { card.Update(kFrame, false); });
    // The skip comes when the title is only half faded in. The fade-out goes on from that alpha,
    // so it takes 0.5 s and not a full second.
    card.Update(kFrame, true);
    EXPECT_EQ(card.phase, AreaTitle::FadingOut);
    bool finished = false;
    float elapsed = 0.0f;
    while (!finished && elapsed < 5.0f)
    {
        finished = card.Update(kFrame, false);
        elapsed += kFrame;
    }
    EXPECT_NEAR(elapsed, 0.5f, 0.05f);

    card.Show("City", 0xFFFFFF);
    card.Cancel();
    EXPECT_FALSE(card.titleLine.visible);
    // A cancelled card does not report that it finished, so false here means only that nothing
    // ended in this step.
    EXPECT_FALSE(card.Update(kFrame, false));
}

TEST(HudReminderTest, FadesInAndPulsesBetweenItsSizesOnlyWhileWanted)
{
    HudReminder reminder;
    reminder.text.visible = true;
    reminder.text.alpha = 0.0f;
    // Both start outside the range of sizes, so the first step replaces them.
    float smallest = 10.0f, largest = 0.0f;
    RunFor(3.0f, [&] {
        reminder.Update(kFrame, true);
        smallest = std::min(smallest, reminder.text.scale.x);
        largest = std::max(largest, reminder.text.scale.x);
    });
    EXPECT_FLOAT_EQ(reminder.text.alpha, 1.0f);
    EXPECT_NEAR(smallest, 1.5f, 0.01f);
    EXPECT_NEAR(largest, 1.6f, 0.01f);
    RunFor(1.05f, [&] { reminder.Update(kFrame, false); });
    EXPECT_FALSE(reminder.text.visible);
}

TEST(HudReminderTest, ANewReminderNeverShowsBeforeItIsWanted)
{
    HudReminder reminder;
    int shownFrames = 0;
    RunFor(1.5f, [&] {
        // The scene lists it as shown every frame a hero is in the level, points or not.
        reminder.text.visible = true;
        reminder.Update(kFrame, false);
        // The visible flag is forced on each step, so only an alpha of zero, or Update clearing
        // the flag, can keep the text hidden.
        shownFrames += (reminder.text.visible && reminder.text.alpha > 0.0f) ? 1 : 0;
    });
    EXPECT_EQ(shownFrames, 0);
    RunFor(0.5f, [&] { reminder.Update(kFrame, true); });
    // Alpha rises by 1 a second. A higher value here would mean that it had grown, or started
    // above zero, while unwanted.
    EXPECT_NEAR(reminder.text.alpha, 0.5f, 0.02f) << "it fades in from nothing";
}
