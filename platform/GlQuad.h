// The unit quad every sprite, particle, glyph and post pass is drawn on: corners at +-0.5 with the
// texture's v growing downwards. A run of quads that share a texture is one draw call: each instance
// (its world and texture transforms, opacity and tint) is placed on the CPU into four corners already
// in clip space, which a software rasteriser takes far faster than per-instance vertex attributes.
// Quads are drawn in order, so the picture is the same as drawing them one at a time.
#pragma once

#include <cstddef>

namespace platform
{
struct QuadMesh
{
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t indexCapacity = 0;  // quads one draw can hold
    size_t vertexCapacity = 0; // quads the vertex store holds
    size_t vertexUsed = 0;     // quads written since it was renewed
};

// What one quad needs, packed small because every sprite of a run goes through it each frame:
// the 2D part of its world matrix in row-vector form (p' = p * M), its texture transform
// (texture coordinates go in as (u, v, 1)), opacity and tint.
struct QuadInstance
{
    float world[4];          // m00, m01, m10, m11
    float placement[4];      // m30, m31, m32 (the translation row) and the opacity
    float texTransform[4];   // t00, t01, t10, t11
    float texOffset[2];      // t20, t21
    unsigned char colour[4]; // red, green, blue bytes; the fourth is unused
};

// Where one corner of a quad lands in clip space, with the texture coordinate it carries.
struct PlacedCorner
{
    float clip[4];
    float u, v;
};
// The quad's four corners in the order its two triangles use them (0 1 2, then 2 1 3).
void PlaceQuad(const QuadInstance& quad, const float* viewProjection, PlacedCorner out[4]);

// Needs a current GL context; false when the buffers cannot be made.
bool CreateQuadMesh(QuadMesh& out);
void ReleaseQuadMesh(QuadMesh& mesh);
// viewProjection: the view times the projection, 16 floats in row-vector form.
void DrawQuadInstances(QuadMesh& mesh, const QuadInstance* instances, size_t count, const float* viewProjection);
}
