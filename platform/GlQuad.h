// The unit quad every sprite, particle, glyph and post pass is drawn on: four vertices in triangle-strip
// order, with the texture's v growing downwards, plus a per-instance buffer so a run of quads that share
// a texture is one draw call. Instances are drawn in order, so the picture is the same as drawing them
// one at a time.
#pragma once

#include <cstddef>

namespace platform
{
struct QuadMesh
{
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned instanceBuffer = 0;
    size_t instanceCapacity = 0;
};

// What one quad needs: its world-view-projection (row vectors, as the object model builds it), the
// upper-left 3x3 of its texture transform (texture coordinates go in as (u, v, 1)), tint and opacity.
struct QuadInstance
{
    float worldViewProj[16];
    float texTransform[9];
    float colour[3];
    float alpha;
};

// Needs a current GL context; false when the buffers cannot be made.
bool CreateQuadMesh(QuadMesh& out);
void ReleaseQuadMesh(QuadMesh& mesh);
void DrawQuadInstances(QuadMesh& mesh, const QuadInstance* instances, size_t count);
}
