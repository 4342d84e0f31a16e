/*
 * Declares the one call that registers the framework's types.
 */
#pragma once

namespace Orvo {

void RegisterFrameworkTypes();

}
