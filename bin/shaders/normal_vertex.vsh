#version 330 core
// Every quad of the game. The engine builds its matrices in row-vector form (p' = p * M) and places
// each corner through world * view * projection before it gets here, with its texture coordinate
// already through the quad's texture transform; all that is left is GL's depth range.
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in float gAlpha;
layout(location = 3) in vec4 gColor; // red, green, blue

out vec2 uv;
out vec3 tint;
out float opacity;

void main()
{
    vec4 clip = clipPosition;
    // The projection gives depth from 0 to w; GL clips it from -w to w.
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    uv = texCoord;
    tint = gColor.rgb;
    opacity = gAlpha;
}
