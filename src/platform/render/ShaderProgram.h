// A compiled and linked pair of GLSL shaders with its uniforms looked up once. Shader text is
// kept within what GLES 3.0 accepts; only the header differs between desktop and the phone.
#pragma once
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // The line every shader starts with. Desktop GL 3.3 core here; the Android port puts
    // "#version 300 es" and default precisions (float, int, sampler2DShadow) in its place, and
    // the bodies stay the same.
    static std::string Header();

    // Compiles and links; on failure logs GL's message naming the program and returns false.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
    void Release();
    bool IsBuilt() const { return program != 0; }

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* uniformName);

    void Set(const char* uniformName, int value) { glUniform1i(Uniform(uniformName), value); }
    void Set(const char* uniformName, float value) { glUniform1f(Uniform(uniformName), value); }
    void Set(const char* uniformName, Vector3 v) { glUniform3f(Uniform(uniformName), v.x, v.y, v.z); }
    void Set(const char* uniformName, Vector4 v) { glUniform4f(Uniform(uniformName), v.x, v.y, v.z, v.w); }
    // Colours go to vec3 uniforms; alpha is not used by lighting.
    void SetRgb(const char* uniformName, Color c) { glUniform3f(Uniform(uniformName), c.r, c.g, c.b); }
    void Set(const char* uniformName, const Matrix4x4& m)
    {
        glUniformMatrix4fv(Uniform(uniformName), 1, GL_FALSE, m.m);
    }
    // The first `count` elements of a uniform array, from packed floats.
    void SetVec4Array(const char* uniformName, const float* values, int count)
    {
        glUniform4fv(Uniform(uniformName), count, values);
    }
    void SetVec3Array(const char* uniformName, const float* values, int count)
    {
        glUniform3fv(Uniform(uniformName), count, values);
    }

private:
    GLuint program = 0;
    std::string programName;
    std::unordered_map<std::string, GLint> uniforms;
};
