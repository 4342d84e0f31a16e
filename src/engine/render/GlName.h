#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Owns one OpenGL object, which is made on first use: most frames of most tests never draw.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlName(Kind kind)
        : _kind(kind)
    {
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Reset(); }

    /// False before the first `Get`, and once the context that the object lived in is gone.
    [[nodiscard]] bool Exists() const;
    [[nodiscard]] unsigned Get();
    void Reset();

private:
    Kind _kind;
    unsigned _name = 0;
    Handle<Object> _context;
};

}
