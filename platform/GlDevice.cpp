/*
 * Owns the GL context of the game window together with two samplers and one fragment query, all
 * held in file-level variables. CreateGlDevice has to succeed before the drawing calls are used,
 * since they go straight to GL without checking for a context. DestroyGlDevice returns the
 * variables to zero, so a device can be created again afterwards.
 */
#include "platform/GlDevice.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/Window.h"

namespace platform
{
namespace
{
SDL_GLContext gContext = nullptr;
GLuint gSamplers[2] = {0, 0};
GLuint gFragmentQuery = 0;

GLuint SamplerFor(SamplerFilter filter)
{
    return gSamplers[filter == SamplerFilter::Linear ? 1 : 0];
}
}

bool CreateGlDevice(std::string& error)
{
    SDL_Window* window = GetWindow();
    if (!window)
    {
        error = "no window to draw into";
        return false;
    }
    // SDL reads the version and profile when it creates the context, so they are set before that
    // call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    gContext = SDL_GL_CreateContext(window);
    if (!gContext)
    {
        error = SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window, gContext);
    // Epoxy reports the version as ten times the major number plus the minor, so 33 means 3.3. It
    // asks the current context, which is why the context is made current first.
    if (epoxy_gl_version() < 33)
    {
        error = "OpenGL 3.3 is not available (found " + std::to_string(epoxy_gl_version()) + ")";
        DestroyGlDevice();
        return false;
    }
    SDL_GL_SetSwapInterval(1);

    // Index 0 is the nearest and index 1 the linear sampler, the order SamplerFor relies on.
    glGenSamplers(2, gSamplers);
    glSamplerParameteri(gSamplers[0], GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(gSamplers[0], GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(gSamplers[1], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(gSamplers[1], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLuint sampler : gSamplers)
    {
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    SetBlendNormal();
    // Drops errors left over from the setup, so the next caller does not get them as its own.
    TakeGlErrors();
    return true;
}

void DestroyGlDevice()
{
    if (!gContext)
        return;
    // The GL objects go before the context they belong to. After a failed version check they are
    // still 0 and are skipped.
    if (gSamplers[0])
        glDeleteSamplers(2, gSamplers);
    gSamplers[0] = gSamplers[1] = 0;
    if (gFragmentQuery)
        glDeleteQueries(1, &gFragmentQuery);
    gFragmentQuery = 0;
    SDL_GL_DeleteContext(gContext);
    gContext = nullptr;
}

void MakeGlDeviceCurrent()
{
    if (gContext)
        SDL_GL_MakeCurrent(GetWindow(), gContext);
}

bool HasGlDevice()
{
    return gContext != nullptr;
}

void PresentFrame()
{
    SDL_GL_SwapWindow(GetWindow());
}

void WaitForGpu()
{
    glFinish();
}

void StartCountingFragments()
{
    // Created at the first count and reused until the device is destroyed.
    if (!gFragmentQuery)
        glGenQueries(1, &gFragmentQuery);
    glBeginQuery(GL_SAMPLES_PASSED, gFragmentQuery);
}

uint64_t StopCountingFragments()
{
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 count = 0;
    glGetQueryObjectui64v(gFragmentQuery, GL_QUERY_RESULT, &count);
    return count;
}

// Colour blends as the game was drawn; the target's own alpha only ever grows towards 1, so an opaque
// scene stays opaque and a mask's alpha is the coverage drawn into it.
void SetBlendNormal()
{
    glEnable(GL_BLEND);
    // Alpha adds up as source + target * (1 - source): 0.5 drawn over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetBlendAdditive()
{
    glEnable(GL_BLEND);
    // Adds the colour weighted by its alpha and leaves the target's alpha untouched, so a glow
    // does not change the coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void SetBlendOff()
{
    glDisable(GL_BLEND);
}

void SetViewport(int width, int height)
{
    glViewport(0, 0, width, height);
}

void BindTexture(int unit, unsigned texture, SamplerFilter filter)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A bound sampler overrides the texture's own filter and wrap settings, so one texture can be
    // read in either way. The unit stays the active one afterwards.
    glBindSampler(static_cast<GLuint>(unit), SamplerFor(filter));
}

std::string TakeGlErrors()
{
    std::string text;
    // glGetError gives one code per call, so it is asked until none is left. Codes 0x0500 and
    // 0x0502 come out as "GL error 0x0500, GL error 0x0502".
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError())
    {
        if (!text.empty())
            text += ", ";
        char hex[16];
        SDL_snprintf(hex, sizeof(hex), "0x%04X", code);
        text += std::string("GL error ") + hex;
    }
    return text;
}
}
