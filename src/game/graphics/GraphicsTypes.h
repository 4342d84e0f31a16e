/*
 * Declares the call that registers the graphics effects.
 */
#pragma once

namespace Dustreach {

void RegisterGraphicsTypes();

}
