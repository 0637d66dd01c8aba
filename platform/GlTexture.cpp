/*
 * Uploads decoded images as GL textures and deletes them again; both calls do nothing without a GL
 * device, and id 0 stands for no texture.
 */
#include "platform/GlTexture.h"

#include <epoxy/gl.h>

#include "platform/GlDevice.h"

namespace platform
{
unsigned CreateTexture(const Image& image)
{
    if (image.Empty() || !HasGlDevice())
        return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Only level 0 exists; capping the range there keeps the texture complete even under a filter
    // that reads mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

void DeleteTexture(unsigned texture)
{
    if (texture && HasGlDevice())
    {
        GLuint name = texture;
        glDeleteTextures(1, &name);
    }
}
}
