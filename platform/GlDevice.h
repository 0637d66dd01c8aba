// The OpenGL 3.3 core device on the game window (platform/Window.h): context, swap, blending, the two
// samplers the renderer uses, and the GL error text. OpenGL has no lost device: the reset path of the
// graphics manager only runs on the full-screen switch. The context belongs to the main thread.
#pragma once

#include <cstdint>
#include <string>

namespace platform
{
// Creates the context on GetWindow(), makes it current and sets the fixed state (blending on with
// source alpha / inverse source alpha, no depth, no culling). False with a description on failure.
bool CreateGlDevice(std::string& error);
void DestroyGlDevice();
// Makes the device's context current again after another renderer used its own on this thread.
void MakeGlDeviceCurrent();
bool HasGlDevice();

// Shows the back buffer. The swap waits for the display when vertical sync is available, which keeps
// an idle menu from spinning a core.
void PresentFrame();

// Blocks until every command sent so far has finished drawing (benchmarks time whole frames).
void WaitForGpu();

// Counts the fragments every draw between the two calls produces, whatever the target (an occlusion
// query; benchmarks weigh a frame's fill with it). One count at a time; the stop waits for the result.
void StartCountingFragments();
uint64_t StopCountingFragments();

void SetBlendNormal();
void SetBlendAdditive();
// Writes colours as they come, for quads that cover what lies below them whole.
void SetBlendOff();
void SetViewport(int width, int height);

enum class SamplerFilter
{
    Nearest, // sprites, particles, glyphs
    Linear,  // post passes reading the scene
};
// Binds texture (0: none) on a unit with the sampler of the filter.
void BindTexture(int unit, unsigned texture, SamplerFilter filter);

// The pending GL errors as text ("" when none), clearing them.
std::string TakeGlErrors();
}
