/*
 * Registers the types of all the engine's parts through one call, so that start-up code needs no
 * knowledge of the single modules; a new module's registration has to be added here.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/landscape/LandscapeTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/sound/SoundTypes.h"
#include "engine/widgets/WidgetTypes.h"

namespace Engine {

void RegisterEngineTypes()
{
    RegisterAnimationTypes();
    RegisterBehaviourTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterLandscapeTypes();
    RegisterSoundTypes();
    RegisterWidgetTypes();
}

}
