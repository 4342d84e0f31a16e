/*
 * Names the four directions of a swipe, with None below zero.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Orvo::UICore {

ENGINE_ENUM(Direction, None = -1, Up, Down, Right, Left);

}
