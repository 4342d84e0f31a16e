/*
 * Offers one call that registers the enemies' components and their tree tasks.
 */
#pragma once

namespace Dustreach {

void RegisterEnemyTypes();

}
