/*
 * Compiles two GLSL bodies, links them into one GL program and remembers where its uniforms live.
 * Build drops the previous program first, so after a failure IsBuilt is false and no old program
 * lingers. Everything here needs a current GL context, the destructor included, since it may
 * delete the program.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

#include "platform/core/Debug.h"

namespace {

std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so a log length of 0 still yields a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, std::string_view body, std::string_view name)
{
    std::string source = ShaderProgram::Header() + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
    Debug::LogError(
        "shader '" + std::string(name) + "' (" + stageName + ") does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

std::string ShaderProgram::Header() { return "#version 330 core\n"; }

bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody)
{
    Release();
    programName = name;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, name);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody, name);
    // Both stages are compiled before either is checked, so one attempt logs the errors of both.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only flagged by this; GL frees it once the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    Debug::LogError("shader '" + programName + "' does not link: " + InfoLog(program, true));
    Release();
    return false;
}

void ShaderProgram::Release()
{
    if (program) glDeleteProgram(program);
    program = 0;
    // Locations belong to the deleted program; the next one may place the same names elsewhere.
    uniforms.clear();
}

GLint ShaderProgram::Uniform(const char* uniformName)
{
    auto found = uniforms.find(uniformName);
    if (found != uniforms.end()) return found->second;
    GLint location = glGetUniformLocation(program, uniformName);
    // A name with no active uniform is cached as -1, which glUniform calls silently ignore.
    uniforms.emplace(uniformName, location);
    return location;
}
