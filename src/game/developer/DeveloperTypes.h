/*
 * Declares the one function that registers the developer types.
 */
#pragma once

namespace Dustreach {

void RegisterDeveloperTypes();

}
