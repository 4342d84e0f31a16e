/*
 * Registers the four collider types, the character controller and the rigid body with `Types`.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

void RegisterPhysicsTypes()
{
    Types::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController, RigidBody>();
}

}
