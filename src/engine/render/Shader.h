#pragma once

#include "engine/Engine.h"
#include "engine/render/GlName.h"

#include <span>
#include <string_view>

namespace Engine {

/// A GLSL ES 3.00 program, compiled when it is first used. The sources leave out the version and precision lines.
///
/// Its user names the uniforms that it sets in a list, and sets each by its place in that list, which `UniformIn`
/// finds while compiling: the program finds their locations once, as it is linked, and keeps what it was last given,
/// so that a value that it holds already is not sent again.
class Shader {
public:
    using UniformNames = std::span<const char* const>;

    Shader(std::string vertexSource, std::string fragmentSource, std::string defines, UniformNames uniforms);

    /// Makes it the current program, unless it is already. Throws, with the compiler's words, when it does not
    /// compile.
    void Use();
    /// How many programs have been compiled in this run.
    [[nodiscard]] static int MadeCount();

    // These set a uniform of the current program, by its place in the list that it was made with; one that it does not
    // use is ignored.
    void Set(std::size_t uniform, int value);
    void Set(std::size_t uniform, float value);
    void Set(std::size_t uniform, Vec2 value);
    void Set(std::size_t uniform, Vec3 value);
    void Set(std::size_t uniform, Vec4 value);
    void Set(std::size_t uniform, std::span<const Vec4> values);
    void Set(std::size_t uniform, const Mat4& value);

private:
    /// Where the program has a uniform, and what it was last given. Empty: nothing since it was linked.
    struct Uniform {
        int location = -1;
        std::vector<std::byte> value;
    };

    void Link();
    /// Its location, when the program uses it and does not hold these bytes in it already; they are kept then.
    [[nodiscard]] std::optional<int> LocationToChange(std::size_t uniform, std::span<const std::byte> value);

    std::string _vertexSource;
    std::string _fragmentSource;
    std::string _defines;
    UniformNames _uniformNames;
    GlName _program{GlName::Kind::Program};
    /// Which program of the run it is, counted as they are made.
    int _madeAs = 0;
    std::vector<Uniform> _uniforms;
};

/// The place of a uniform's name in a list of them; one that is not in it does not compile.
consteval std::size_t UniformIn(Shader::UniformNames names, std::string_view name)
{
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) {
            return index;
        }
    }
    throw "a uniform that is not in the list";
}

}
