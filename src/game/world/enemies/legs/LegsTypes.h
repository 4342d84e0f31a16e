/*
 * Declares the one call that registers the legged body's types.
 */
#pragma once

namespace Dustreach {

void RegisterLegsTypes();

}
