#pragma once

#include "engine/Engine.h"
#include "engine/render/GlName.h"

#include <span>

namespace Engine {

/// A GLSL ES 3.00 program, compiled when it is first used. The sources leave out the version and precision lines.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource, std::string defines = {});

    /// Makes it the current program. Throws, with the compiler's words, when it does not compile.
    void Use();
    /// How many programs have been compiled in this run.
    [[nodiscard]] static int MadeCount();

    // These set uniforms of the current program; a name that it does not use is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const Mat4& value);

private:
    void Link();
    [[nodiscard]] int LocationOf(const char* name);

    std::string _vertexSource;
    std::string _fragmentSource;
    std::string _defines;
    GlName _program{GlName::Kind::Program};
    /// The driver finds a location by comparing the name with each of the program's, on every call.
    std::map<std::string, int, std::less<>> _locations;
};

}
