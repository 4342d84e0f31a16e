/*
 * Declares the call that registers the physics components with `Types`.
 */
#pragma once

namespace Engine {

void RegisterPhysicsTypes();

}
