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
// A rectangle of pixels counted from the bottom-left, as GL counts them; x1 and y1 are exclusive.
struct PixelRect
{
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    void Include(const PixelRect& other);
};
// Drawing and clearing stay inside rect until the scissor is switched off again.
void SetScissor(const PixelRect& rect);
// Copies a rectangle of pixels unchanged between two targets of the same size, either of which may be
// the back buffer (null); leaves the destination bound.
void CopyPixels(const RenderTarget* from, const RenderTarget* to, const PixelRect& rect, int backBufferWidth,
                int backBufferHeight);
void ClearScissor();
// The bound target's pixels, top row first.
void ReadRenderTarget(int width, int height, Image& out);
}
