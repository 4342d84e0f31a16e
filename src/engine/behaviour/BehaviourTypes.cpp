/*
 * Registers the tree component and the stock tasks, so that content can name them.
 */
#include "engine/behaviour/BehaviourTypes.h"

#include "engine/behaviour/BehaviourTree.h"

namespace Engine {

void RegisterBehaviourTypes()
{
    Types::Register<BehaviourTree>();
    Behaviour::RegisterComposites();
    Behaviour::RegisterDecorators();
    Behaviour::RegisterLeaves();
}

}
