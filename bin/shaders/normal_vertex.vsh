#version 330 core
// Every quad of the game: the unit quad under one instance's transforms. The matrices arrive in the
// row-vector form the engine builds (p' = p * M), one row per attribute slot, so GLSL holds their
// transposes and M * p here gives the same product. Texture coordinates go in as (u, v, 1).
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in mat4 WorldViewProj;
layout(location = 6) in mat3 texTransform;
layout(location = 9) in vec3 gColor;
layout(location = 10) in float gAlpha;

out vec2 uv;
out vec3 tint;
out float opacity;

void main()
{
    vec4 clip = WorldViewProj * vec4(position, 1.0);
    // The projection gives depth from 0 to w; GL clips it from -w to w.
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    uv = (texTransform * vec3(texCoord, 1.0)).xy;
    tint = gColor;
    opacity = gAlpha;
}
