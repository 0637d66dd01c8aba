#include "platform/GlQuad.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

namespace platform
{
namespace
{
// One corner of a quad as the GPU receives it: already in clip space.
struct QuadVertex
{
    float clip[4];
    float u, v;
    float alpha;
    unsigned char colour[4];
};

// The unit quad's corners (x, y) with their texture coordinates (u, v); v grows downwards.
const float kCorners[4][4] = {
    {-0.5f, -0.5f, 0.0f, 1.0f},
    {-0.5f, 0.5f, 0.0f, 0.0f},
    {0.5f, -0.5f, 1.0f, 1.0f},
    {0.5f, 0.5f, 1.0f, 0.0f},
};

// Attribute locations, shared with bin/shaders/normal_vertex.vsh.
constexpr GLuint kClip = 0;
constexpr GLuint kTexCoord = 1;
constexpr GLuint kAlpha = 2;
constexpr GLuint kColour = 3;
constexpr size_t kFirstCapacity = 256;
constexpr size_t kVertexStoreQuads = 16384; // runs are written one after another until it is full

// Index buffer for runs of up to `quads` quads; every run starts its corners at index 0.
void ReserveIndices(QuadMesh& mesh, size_t quads)
{
    std::vector<unsigned> indices;
    indices.reserve(quads * 6);
    for (unsigned q = 0; q < quads; ++q)
        for (unsigned corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices.push_back(q * 4 + corner);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(unsigned), indices.data(), GL_STATIC_DRAW);
    mesh.indexCapacity = quads;
}

// A fresh vertex store of at least `quads` quads; the old one stays with the draws that use it.
void RenewVertices(QuadMesh& mesh, size_t quads)
{
    mesh.vertexCapacity = std::max(quads, mesh.vertexCapacity);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertexCapacity * 4 * sizeof(QuadVertex)), nullptr,
                 GL_STREAM_DRAW);
    mesh.vertexUsed = 0;
}
}

void PlaceQuad(const QuadInstance& quad, const float* viewProjection, PlacedCorner out[4])
{
    // Row-vector form: a point (x, y, z, 1) lands on x * row0 + y * row1 + z * row2 + row3. The quad
    // lies in z = 0, so a corner (cx, cy) of the world matrix W lands on
    // centre + cx * across + cy * up, with across = W row 0 * VP, up = W row 1 * VP and
    // centre = W row 3 * VP.
    const float* vp = viewProjection;
    float across[4], up[4], centre[4];
    for (int c = 0; c < 4; ++c)
    {
        across[c] = quad.world[0] * vp[c] + quad.world[1] * vp[4 + c];
        up[c] = quad.world[2] * vp[c] + quad.world[3] * vp[4 + c];
        centre[c] = quad.placement[0] * vp[c] + quad.placement[1] * vp[4 + c] + quad.placement[2] * vp[8 + c] + vp[12 + c];
    }
    for (int k = 0; k < 4; ++k)
    {
        const float* corner = kCorners[k];
        for (int c = 0; c < 4; ++c)
            out[k].clip[c] = centre[c] + corner[0] * across[c] + corner[1] * up[c];
        out[k].u = corner[2] * quad.texTransform[0] + corner[3] * quad.texTransform[2] + quad.texOffset[0];
        out[k].v = corner[2] * quad.texTransform[1] + corner[3] * quad.texTransform[3] + quad.texOffset[1];
    }
}

bool CreateQuadMesh(QuadMesh& out)
{
    out = QuadMesh();
    glGenVertexArrays(1, &out.vertexArray);
    glGenBuffers(1, &out.vertexBuffer);
    glGenBuffers(1, &out.indexBuffer);
    if (!out.vertexArray || !out.vertexBuffer || !out.indexBuffer)
    {
        ReleaseQuadMesh(out);
        return false;
    }
    glBindVertexArray(out.vertexArray);
    ReserveIndices(out, kFirstCapacity);
    RenewVertices(out, kVertexStoreQuads);
    glEnableVertexAttribArray(kClip);
    glVertexAttribPointer(kClip, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), nullptr);
    glEnableVertexAttribArray(kTexCoord);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(kAlpha);
    glVertexAttribPointer(kAlpha, 1, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, alpha)));
    glEnableVertexAttribArray(kColour);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, colour)));
    return glGetError() == GL_NO_ERROR;
}

void ReleaseQuadMesh(QuadMesh& mesh)
{
    if (mesh.indexBuffer)
        glDeleteBuffers(1, &mesh.indexBuffer);
    if (mesh.vertexBuffer)
        glDeleteBuffers(1, &mesh.vertexBuffer);
    if (mesh.vertexArray)
        glDeleteVertexArrays(1, &mesh.vertexArray);
    mesh = QuadMesh();
}

void DrawQuadInstances(QuadMesh& mesh, const QuadInstance* instances, size_t count, const float* viewProjection)
{
    if (!mesh.vertexArray || count == 0)
        return;
    glBindVertexArray(mesh.vertexArray);
    if (count > mesh.indexCapacity)
        ReserveIndices(mesh, std::max(count, mesh.indexCapacity * 2));
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    if (mesh.vertexUsed + count > mesh.vertexCapacity)
        RenewVertices(mesh, count);
    // Each run goes into store nobody has drawn from since the store was renewed, so it is written
    // without waiting for earlier draws.
    const GLintptr offset = static_cast<GLintptr>(mesh.vertexUsed * 4 * sizeof(QuadVertex));
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(count * 4 * sizeof(QuadVertex));
    auto* out = static_cast<QuadVertex*>(glMapBufferRange(
        GL_ARRAY_BUFFER, offset, bytes, GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT));
    if (!out)
        return;
    for (size_t i = 0; i < count; ++i)
    {
        const QuadInstance& q = instances[i];
        PlacedCorner corners[4];
        PlaceQuad(q, viewProjection, corners);
        for (const PlacedCorner& corner : corners)
        {
            for (int c = 0; c < 4; ++c)
                out->clip[c] = corner.clip[c];
            out->u = corner.u;
            out->v = corner.v;
            out->alpha = q.placement[3];
            for (int c = 0; c < 4; ++c)
                out->colour[c] = q.colour[c];
            ++out;
        }
    }
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr,
                             static_cast<GLint>(mesh.vertexUsed * 4));
    mesh.vertexUsed += count;
}
}
