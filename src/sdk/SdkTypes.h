/*
 * Declares the one call that registers the SDK's component types.
 */
#pragma once

namespace Plexora {

void RegisterSdkTypes();

}
