/*
 * Declares the one call that registers the expedition UI types.
 */
#pragma once

namespace Dustreach::UI {

void RegisterExpeditionUITypes();

}
