/*
 * Registers the animation components by type, and the timeline tracks through their own function,
 * as no header declares them.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/VirtualCamera.h"

namespace Engine {

void RegisterAnimationTypes()
{
    Types::Register<Animator, VirtualCamera, CameraBrain, Timeline>();
    RegisterTimelineTracks();
}

}
