#pragma once

namespace Dustreach {

/// Registers what enemies' behaviour trees can do and ask; docs/aliens.md lists it.
void RegisterEnemyTasks();

}
