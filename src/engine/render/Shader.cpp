#include "engine/render/Shader.h"

#include "engine/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

struct MadePrograms {
    int count = 0;
};

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& defines, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const std::array pieces{Preamble, defines.c_str(), "\n", source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log.data();
}

}

Shader::Shader(std::string vertexSource, std::string fragmentSource, std::string defines)
    : _vertexSource(std::move(vertexSource))
    , _fragmentSource(std::move(fragmentSource))
    , _defines(std::move(defines))
{
}

int Shader::MadeCount()
{
    return PerRun<MadePrograms>::Get().count;
}

void Shader::Use()
{
    if (!_program.Exists()) {
        Link();
    }
    glUseProgram(_program.Get());
}

void Shader::Set(const char* name, int value)
{
    glUniform1i(LocationOf(name), value);
}

void Shader::Set(const char* name, float value)
{
    glUniform1f(LocationOf(name), value);
}

void Shader::Set(const char* name, Vec2 value)
{
    glUniform2fv(LocationOf(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, Vec3 value)
{
    glUniform3fv(LocationOf(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, Vec4 value)
{
    glUniform4fv(LocationOf(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, std::span<const Vec4> values)
{
    if (!values.empty()) {
        glUniform4fv(LocationOf(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
    }
}

void Shader::Set(const char* name, const Mat4& value)
{
    glUniformMatrix4fv(LocationOf(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Link()
{
    _locations.clear();
    const GLuint program = _program.Get();
    const std::string vertexLog = Attach(program, GL_VERTEX_SHADER, _defines, _vertexSource);
    const std::string fragmentLog = Attach(program, GL_FRAGMENT_SHADER, _defines, _fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        _program.Reset();
        throw std::runtime_error(fmt::format("A shader does not compile: {}{}{}", vertexLog, fragmentLog, log.data()));
    }
    ++PerRun<MadePrograms>::Get().count;
}

int Shader::LocationOf(const char* name)
{
    const auto known = _locations.find(std::string_view(name));
    if (known != _locations.end()) {
        return known->second;
    }
    return _locations.emplace(name, glGetUniformLocation(_program.Get(), name)).first->second;
}

}
