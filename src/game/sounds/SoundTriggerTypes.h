/*
 * Declares the one call that registers the sound trigger components.
 */
#pragma once

namespace Dustreach {

void RegisterSoundTriggerTypes();

}
