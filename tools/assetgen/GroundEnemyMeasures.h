// The measures of the ground enemies shared by their sprite sheets and their type records: each
// sheet draws the feet where the ground circle comes to rest on a level line (0.9 of its radius above
// it), and the records place the circles on the parts the sheets draw.
#pragma once

namespace assetgen
{

struct EnemyMeasures
{
    float scale;          // world units of the square sprite quad
    float groundCircleY;  // ground circle below the centre
    float groundRadius;
    // Where the drawn feet stand, below the centre.
    constexpr float GroundY() const { return groundCircleY - 0.9f * groundRadius; }
};

constexpr EnemyMeasures kBasherMeasures{18.0f, -6.2f, 1.5f};
constexpr EnemyMeasures kHonoMeasures{10.0f, -3.0f, 1.0f};
constexpr EnemyMeasures kShokobuMeasures{14.0f, -4.8f, 1.5f};
constexpr EnemyMeasures kJorogumoMeasures{16.0f, -4.0f, 1.5f};
constexpr EnemyMeasures kCannoneerMeasures{14.0f, -4.6f, 1.5f};
constexpr EnemyMeasures kDarkMeasures{14.0f, -4.8f, 1.5f};
// The Statue's ground circle is its fire window, not its feet: it never stands on a line. Its base
// is drawn at kStatueBaseY.
constexpr EnemyMeasures kStatueMeasures{16.0f, -1.0f, 1.5f};
constexpr float kStatueBaseY = -7.6f;

} // namespace assetgen
