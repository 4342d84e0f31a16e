#pragma once

#include "engine/sound/AudioClip.h"

namespace VarnekAudio {

/// Clips from the sounds folder; in content, one name or a list of them. A name stands for every take of that sound:
/// "swing" is sounds/swing-1, sounds/swing-2 and so on.
struct ClipList : std::vector<Engine::Asset<Engine::AudioClip>> {
    void AddTakesOf(std::string_view sound);
};

}

template <>
struct Engine::Codec<VarnekAudio::ClipList> {
    static void Read(VarnekAudio::ClipList& clips, const Json& json, Reader& reader);
};
