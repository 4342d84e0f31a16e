#pragma once

namespace Engine {

void RegisterBehaviourTypes();

namespace Behaviour {

// The stock tasks have no headers: only content names them. docs/behaviour.md lists them.
void RegisterComposites();
void RegisterDecorators();
void RegisterLeaves();

}

}
