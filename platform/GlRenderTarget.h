// Render targets: a framebuffer with one RGBA8 colour texture of back-buffer size and no depth.
// GL stores a framebuffer's bottom row first, so whoever samples a target as a picture reads it with
// v flipped (the post-pass shaders do). Main thread only.
#pragma once

#include <vector>

#include "platform/Image.h"

namespace platform
{
struct RenderTarget
{
    unsigned framebuffer = 0;
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

bool CreateRenderTarget(RenderTarget& out, int width, int height);
void ReleaseRenderTarget(RenderTarget& target);
// Null binds the back buffer of the given size; the viewport follows the target.
void BindRenderTarget(const RenderTarget* target, int backBufferWidth, int backBufferHeight);
void ClearRenderTarget(float red, float green, float blue, float alpha);
// The bound target's pixels, top row first.
void ReadRenderTarget(int width, int height, Image& out);
}
