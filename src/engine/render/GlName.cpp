/*
 * Makes an OpenGL object when its name is first asked for, and deletes it on reset or destruction.
 * A handle to the context it was made in marks it as alive.
 */
#include "engine/render/GlName.h"

#include "engine/platform/GlContext.h"
#include "engine/render/Gl.h"

namespace Engine {

bool GlName::Exists() const
{
    // The number in _name stays behind after a reset, so it cannot tell whether the object exists.
    return static_cast<bool>(_context);
}

unsigned GlName::Get()
{
    if (Exists()) {
        return _name;
    }
    _context = &GlContext::Current();
    switch (_kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

void GlName::Reset()
{
    // An object whose context is gone went with it, and deleting its number could hit another
    // object in the context that is current now.
    if (!Exists()) {
        return;
    }
    _context = nullptr;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}

}
