#version 330 core
// Every quad of the game: the unit quad under one instance's world and texture transforms, then the
// view and projection of its layer. The engine builds its matrices in row-vector form (p' = p * M);
// an instance carries the 2D part of its world matrix and the translation row, and ViewProj arrives
// row by row, which GLSL reads transposed, so ViewProj * p gives p * (view * projection).
// Texture coordinates go in as (u, v, 1) through the upper-left 3x3 of the texture transform.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 World;          // m00, m01, m10, m11
layout(location = 3) in vec4 WorldPlacement; // m30, m31, m32, then gAlpha
layout(location = 4) in vec4 texTransform;   // t00, t01, t10, t11
layout(location = 5) in vec2 texOffset;      // t20, t21
layout(location = 6) in vec4 gColor;         // red, green, blue

uniform mat4 ViewProj;

out vec2 uv;
out vec3 tint;
out float opacity;

void main()
{
    vec2 placed = position.x * World.xy + position.y * World.zw + WorldPlacement.xy;
    vec4 clip = ViewProj * vec4(placed, WorldPlacement.z, 1.0);
    // The projection gives depth from 0 to w; GL clips it from -w to w.
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    uv = texCoord.x * texTransform.xy + texCoord.y * texTransform.zw + texOffset;
    tint = gColor.rgb;
    opacity = WorldPlacement.w;
}
