/*
 * Declares the one call that registers the pass UI's types.
 */
#pragma once

namespace Dustreach::UI {

void RegisterPassUITypes();

}
