/*
 * Makes, binds, clears, copies and reads back off-screen colour buffers through OpenGL. A target
 * holds a framebuffer and the texture attached to it, made and deleted as a pair, while a null
 * target stands for framebuffer 0, the back buffer, whose size the caller has to supply. Clearing
 * and reading name no target: they act on whichever one was bound last, so a bind has to come
 * first. Rectangles count rows from the bottom, and only the read-back turns the rows over.
 */
#include "platform/GlRenderTarget.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>

#include "platform/GlDevice.h"

namespace platform
{
bool CreateRenderTarget(RenderTarget& out, int width, int height)
{
    // Ids already in out are forgotten here, not deleted, so a target still in use has to be
    // released before it is made again.
    out = RenderTarget();
    out.width = width;
    out.height = height;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    out.texture = texture;

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    out.framebuffer = framebuffer;
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves the back buffer bound whatever the outcome, but not its viewport; call
    // BindRenderTarget before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
        ReleaseRenderTarget(out);
    return complete;
}

void ReleaseRenderTarget(RenderTarget& target)
{
    if (HasGlDevice())
    {
        GLuint framebuffer = target.framebuffer;
        GLuint texture = target.texture;
        if (framebuffer)
            glDeleteFramebuffers(1, &framebuffer);
        if (texture)
            glDeleteTextures(1, &texture);
    }
    // Zeroed ids make a second release do nothing.
    target = RenderTarget();
}

void BindRenderTarget(const RenderTarget* target, int backBufferWidth, int backBufferHeight)
{
    if (target)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        SetViewport(target->width, target->height);
    }
    else
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        SetViewport(backBufferWidth, backBufferHeight);
    }
}

void ClearRenderTarget(float red, float green, float blue, float alpha)
{
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void CopyPixels(const RenderTarget* from, const RenderTarget* to, const PixelRect& rect, int backBufferWidth,
                int backBufferHeight)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from ? from->framebuffer : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to ? to->framebuffer : 0);
    // Source and destination rectangles are the same, so nothing is scaled or turned over. An
    // enabled scissor still clips what is written.
    glBlitFramebuffer(rect.x0, rect.y0, rect.x1, rect.y1, rect.x0, rect.y0, rect.x1, rect.y1, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Joins the read and draw bindings again; otherwise a later ReadRenderTarget would still read
    // from the source.
    BindRenderTarget(to, backBufferWidth, backBufferHeight);
}

void PixelRect::Include(const PixelRect& other)
{
    // An empty rectangle must not count: joining {10,10,20,20} with {0,0,0,0} by the minimums
    // below would stretch it to {0,0,20,20}.
    if (other.Empty())
        return;
    if (Empty())
    {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

void SetScissor(const PixelRect& rect)
{
    glEnable(GL_SCISSOR_TEST);
    // GL takes a width and height, so x0 = 10 and x1 = 30 become 20 columns, 10 to 29.
    glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
}

void ClearScissor()
{
    glDisable(GL_SCISSOR_TEST);
}

void ReadRenderTarget(int width, int height, Image& out)
{
    out.width = width;
    out.height = height;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    out.pixels.resize(bottomUp.size());
    // With three rows, output row 0 is copied from GL's row 2, row 1 from 1 and row 2 from 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(&out.pixels[row * rowBytes], &bottomUp[(height - 1 - row) * rowBytes], rowBytes);
}
}
