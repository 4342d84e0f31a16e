/*
 * Declares the one call that registers the audio types.
 */
#pragma once

namespace VarnekAudio {

void RegisterAudioTypes();

}
