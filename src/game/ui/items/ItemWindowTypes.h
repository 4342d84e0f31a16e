/*
 * Declares the single call that registers the item screens' types.
 */
#pragma once

namespace Dustreach::UI {

void RegisterItemWindowTypes();

}
