/*
 * Turns two GLSL source files into one linked GL program and passes uniform values to it. Each
 * file is read whole and compiled, then both are linked; the first step that fails ends the build,
 * deletes what was made so far and leaves its message in the log. The uniform setters name no
 * program and act on the one in use, so UseShaderProgram has to come before them.
 */
#include "platform/GlShader.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <epoxy/gl.h>

namespace platform
{
namespace
{
bool ReadText(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

GLuint Compile(GLenum kind, const std::string& path, std::string& log)
{
    std::string source;
    if (!ReadText(path, source))
    {
        log = path + ": cannot be read";
        return 0;
    }
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    // The null length array tells GL that the source ends at its zero byte.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE)
    {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The length GL reports includes the closing zero and may be 0 when there is no log; at
        // least one zero byte keeps info a valid, possibly empty, string.
        std::vector<char> info(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(info.size()), nullptr, info.data());
        log = path + ":\n" + info.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}

bool BuildShaderProgram(const std::string& vertexPath, const std::string& fragmentPath, ShaderProgram& out,
                        std::string& log)
{
    out = ShaderProgram();
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexPath, log);
    if (!vertex)
        return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentPath, log);
    if (!fragment)
    {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it along with the program, so
    // neither the failed link below nor ReleaseShaderProgram has shaders to clean up.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE)
    {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> info(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(info.size()), nullptr, info.data());
        log = vertexPath + " + " + fragmentPath + ":\n" + info.data();
        glDeleteProgram(program);
        return false;
    }
    out.id = program;
    return true;
}

void ReleaseShaderProgram(ShaderProgram& program)
{
    if (program.id)
        glDeleteProgram(program.id);
    // Back to id 0, so that releasing twice deletes once.
    program = ShaderProgram();
}

void UseShaderProgram(const ShaderProgram& program)
{
    glUseProgram(program.id);
}

int UniformLocation(const ShaderProgram& program, const char* name)
{
    return glGetUniformLocation(program.id, name);
}

void SetUniformFloat(int location, float value)
{
    glUniform1f(location, value);
}

void SetUniformInt(int location, int value)
{
    glUniform1i(location, value);
}
}
