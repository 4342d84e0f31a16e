/*
 * Compiles and links a GLSL program on its first Use, and sends a uniform only when its bytes
 * differ from those last sent. Use has to come before Set: Link fills the table that Set looks
 * into, and the GL calls reach whichever program is current. Each linked program gets a number
 * from a counter kept per run, by which Use knows whether it can skip glUseProgram.
 */
#include "engine/render/Shader.h"

#include "engine/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstring>

namespace Engine {

namespace {

// The count rises with each successful link and becomes the new program's number. The first gets
// 1, so a current of 0 matches no linked program.
struct MadePrograms {
    int count = 0;
    /// The one in use, by the count when it was made: a program that is gone, or was made again, is never taken
    /// for it.
    int current = 0;
};

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& defines, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line before anything else, so the preamble leads, and the defines
    // precede the source that tests them.
    const std::array pieces{Preamble, defines.c_str(), "\n", source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
    return log.data();
}

}

Shader::Shader(std::string vertexSource, std::string fragmentSource, std::string defines, UniformNames uniforms)
    : _vertexSource(std::move(vertexSource))
    , _fragmentSource(std::move(fragmentSource))
    , _defines(std::move(defines))
    , _uniformNames(uniforms)
{
}

int Shader::MadeCount()
{
    return PerRun<MadePrograms>::Get().count;
}

void Shader::Use()
{
    MadePrograms& made = PerRun<MadePrograms>::Get();
    if (!_program.Exists()) {
        Link();
    } else if (made.current == _madeAs) {
        return;
    }
    glUseProgram(_program.Get());
    made.current = _madeAs;
}

void Shader::Set(std::size_t uniform, int value)
{
    if (const auto location = LocationToChange(uniform, std::as_bytes(std::span(&value, 1)))) {
        glUniform1i(*location, value);
    }
}

void Shader::Set(std::size_t uniform, float value)
{
    if (const auto location = LocationToChange(uniform, std::as_bytes(std::span(&value, 1)))) {
        glUniform1f(*location, value);
    }
}

void Shader::Set(std::size_t uniform, Vec2 value)
{
    if (const auto location = LocationToChange(uniform, std::as_bytes(std::span(&value, 1)))) {
        glUniform2fv(*location, 1, glm::value_ptr(value));
    }
}

void Shader::Set(std::size_t uniform, Vec3 value)
{
    if (const auto location = LocationToChange(uniform, std::as_bytes(std::span(&value, 1)))) {
        glUniform3fv(*location, 1, glm::value_ptr(value));
    }
}

void Shader::Set(std::size_t uniform, Vec4 value)
{
    if (const auto location = LocationToChange(uniform, std::as_bytes(std::span(&value, 1)))) {
        glUniform4fv(*location, 1, glm::value_ptr(value));
    }
}

void Shader::Set(std::size_t uniform, std::span<const Vec4> values)
{
    // An empty span has no front to point at.
    if (values.empty()) {
        return;
    }
    // The length counts as part of the value: two vectors after three are sent even if the first
    // two are unchanged.
    if (const auto location = LocationToChange(uniform, std::as_bytes(values))) {
        glUniform4fv(*location, static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
    }
}

void Shader::Set(std::size_t uniform, const Mat4& value)
{
    if (const auto location = LocationToChange(uniform, std::as_bytes(std::span(&value, 1)))) {
        glUniformMatrix4fv(*location, 1, GL_FALSE, glm::value_ptr(value));
    }
}

void Shader::Link()
{
    const GLuint program = _program.Get();
    const std::string vertexLog = Attach(program, GL_VERTEX_SHADER, _defines, _vertexSource);
    const std::string fragmentLog = Attach(program, GL_FRAGMENT_SHADER, _defines, _fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A stage that failed to compile makes the link fail too, so this one check covers both, and
    // the message joins all three logs.
    if (!isLinked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        // Lets go of the failed program, so that the next Use links again instead of taking it for
        // a finished one.
        _program.Reset();
        throw std::runtime_error(fmt::format("A shader does not compile: {}{}{}", vertexLog, fragmentLog, log.data()));
    }
    // A new program holds none of what the one before was given.
    _uniforms.assign(_uniformNames.size(), {});
    for (std::size_t uniform = 0; uniform < _uniformNames.size(); ++uniform) {
        // Gives -1 for a name that the program does not use, which LocationToChange then passes
        // over.
        _uniforms[uniform].location = glGetUniformLocation(program, _uniformNames[uniform]);
    }
    _madeAs = ++PerRun<MadePrograms>::Get().count;
}

std::optional<int> Shader::LocationToChange(std::size_t uniform, std::span<const std::byte> value)
{
    // Throws for a place outside the list, and for any place before the first link, when the table
    // is empty.
    Uniform& held = _uniforms.at(uniform);
    // Bytes are compared, not numbers: -0.0 after 0.0 is sent, though the two are equal.
    if (held.location < 0
        || (held.value.size() == value.size() && std::memcmp(held.value.data(), value.data(), value.size()) == 0)) {
        return std::nullopt;
    }
    // Recorded as sent already here, so the caller must send it at once.
    held.value.assign(value.begin(), value.end());
    return held.location;
}

}
