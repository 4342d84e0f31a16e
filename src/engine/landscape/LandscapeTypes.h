/*
 * Declares the one call that registers the landscape types.
 */
#pragma once

namespace Engine {

void RegisterLandscapeTypes();

}
