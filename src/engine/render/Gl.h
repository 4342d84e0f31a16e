#pragma once

// For the .cpp files that draw. Headers hold OpenGL names as plain unsigned numbers.
#include <GLES3/gl3.h>
