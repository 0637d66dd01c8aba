// Shader programs: a GLSL 330 vertex file and fragment file linked together. The sources are data
// under ./bin/shaders/; a file that cannot be read, compiled or linked gives false and the GLSL log.
#pragma once

#include <string>

namespace platform
{
struct ShaderProgram
{
    unsigned id = 0;
};

bool BuildShaderProgram(const std::string& vertexPath, const std::string& fragmentPath, ShaderProgram& out,
                        std::string& log);
void ReleaseShaderProgram(ShaderProgram& program);
void UseShaderProgram(const ShaderProgram& program);
// -1 when the program has no such uniform (setting -1 is a no-op).
int UniformLocation(const ShaderProgram& program, const char* name);
void SetUniformFloat(int location, float value);
void SetUniformInt(int location, int value);
}
