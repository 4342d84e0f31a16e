/*
 * Turns sound names from content into loaded clips, one for each numbered take.
 */
#include "audio/ClipList.h"

using namespace Engine;

void VarnekAudio::ClipList::AddTakesOf(std::string_view sound)
{
    const auto nameOf = [sound](int take) { return fmt::format("sounds/{}-{}", sound, take); };
    int take = 1;
    // Take 1 is loaded without asking whether it exists. The first gap ends the search: with takes
    // 1, 2 and 4, only 1 and 2 are loaded.
    do {
        push_back(Asset<AudioClip>::Load(nameOf(take)));
    } while (AudioClip::Exists(nameOf(++take)));
}

void Codec<VarnekAudio::ClipList>::Read(VarnekAudio::ClipList& clips, const Json& json, Reader& reader)
{
    std::vector<std::string> sounds;
    Codec<decltype(sounds)>::Read(sounds, json.IsString() ? Json().Add(json) : json, reader);
    clips.clear();
    for (const std::string& sound : sounds) {
        ReadAt(reader, [&] { clips.AddTakesOf(sound); });
    }
}
