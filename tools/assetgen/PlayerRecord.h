// The hero's measures shared by its sprite sheet and its record (player.json): the sheet draws the
// boots where the feet circle comes to rest on a level line.
#pragma once

namespace assetgen
{

constexpr float kPlayerScale = 12.0f;          // world units of the sprite quad, square
constexpr float kPlayerFeetOffsetY = -4.5f;    // feet circle below the object's centre
constexpr float kPlayerFeetRadius = 1.5f;
// The feet circle settles 0.9 radius above a line, so the ground sits this far below the centre.
constexpr float kPlayerGroundY = kPlayerFeetOffsetY - 0.9f * kPlayerFeetRadius;

} // namespace assetgen
