/*
 * Declares the call that registers the types of the items code.
 */
#pragma once

namespace Dustreach {

void RegisterItemsTypes();

}
