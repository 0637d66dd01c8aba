#include "platform/GlQuad.h"

#include <cstdint>

#include <epoxy/gl.h>

namespace platform
{
namespace
{
struct QuadVertex
{
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};

// Triangle-strip order; the vertex colour is carried but never read.
const QuadVertex kUnitQuad[4] = {
    {-0.5f, -0.5f, 0.0f, 0x00FFFFFF, 0.0f, 1.0f},
    {-0.5f, 0.5f, 0.0f, 0x00FFFFFF, 0.0f, 0.0f},
    {0.5f, -0.5f, 0.0f, 0x00FFFFFF, 1.0f, 1.0f},
    {0.5f, 0.5f, 0.0f, 0x00FFFFFF, 1.0f, 0.0f},
};

// Attribute locations, shared with bin/shaders/normal_vertex.vsh.
constexpr GLuint kPosition = 0;
constexpr GLuint kTexCoord = 1;
constexpr GLuint kWorld = 2;
constexpr GLuint kPlacement = 3;
constexpr GLuint kTexTransform = 4;
constexpr GLuint kTexOffset = 5;
constexpr GLuint kColour = 6;
constexpr size_t kFirstInstanceCapacity = 256;

void InstanceAttribute(GLuint location, GLint size, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(QuadInstance),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}
}

bool CreateQuadMesh(QuadMesh& out)
{
    out = QuadMesh();
    glGenVertexArrays(1, &out.vertexArray);
    glGenBuffers(1, &out.vertexBuffer);
    glGenBuffers(1, &out.instanceBuffer);
    if (!out.vertexArray || !out.vertexBuffer || !out.instanceBuffer)
    {
        ReleaseQuadMesh(out);
        return false;
    }
    glBindVertexArray(out.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, out.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kUnitQuad), kUnitQuad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), nullptr);
    glEnableVertexAttribArray(kTexCoord);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, u)));

    glBindBuffer(GL_ARRAY_BUFFER, out.instanceBuffer);
    out.instanceCapacity = kFirstInstanceCapacity;
    glBufferData(GL_ARRAY_BUFFER, out.instanceCapacity * sizeof(QuadInstance), nullptr, GL_STREAM_DRAW);
    InstanceAttribute(kWorld, 4, GL_FLOAT, offsetof(QuadInstance, world));
    InstanceAttribute(kPlacement, 4, GL_FLOAT, offsetof(QuadInstance, placement));
    InstanceAttribute(kTexTransform, 4, GL_FLOAT, offsetof(QuadInstance, texTransform));
    InstanceAttribute(kTexOffset, 2, GL_FLOAT, offsetof(QuadInstance, texOffset));
    InstanceAttribute(kColour, 4, GL_UNSIGNED_BYTE, offsetof(QuadInstance, colour));
    return glGetError() == GL_NO_ERROR;
}

void ReleaseQuadMesh(QuadMesh& mesh)
{
    if (mesh.instanceBuffer)
        glDeleteBuffers(1, &mesh.instanceBuffer);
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
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // Row by row as the engine stores it: GLSL reads it transposed, so ViewProj * p gives p * M.
    glUniformMatrix4fv(glGetUniformLocation(static_cast<GLuint>(program), "ViewProj"), 1, GL_FALSE, viewProjection);
    // Bound again every time: the tweak bars' renderer leaves its own vertex array bound.
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(count * sizeof(QuadInstance));
    while (mesh.instanceCapacity < count)
        mesh.instanceCapacity *= 2;
    // Orphaning the store each draw lets the driver hand out fresh memory instead of waiting for the
    // previous draw that still reads it.
    glBufferData(GL_ARRAY_BUFFER, mesh.instanceCapacity * sizeof(QuadInstance), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
}
}
