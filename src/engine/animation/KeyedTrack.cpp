/*
 * Reads the places and times that keyed tracks are written with, and works out where such a place
 * is in the world.
 */
#include "engine/animation/KeyedTrack.h"

#include <charconv>

namespace Engine {

Vec3 StagePlace::InWorld(const SceneObject& stage) const
{
    // With an object, the offset is turned by the stage but not scaled by it.
    return object ? object->Position() + stage.Rotation() * offset : stage.TransformPoint(offset);
}

void Codec<StagePlace>::Read(StagePlace& place, const Json& json, Reader& reader)
{
    const std::vector<Json>& items = json.Items();
    if (json.IsString()) {
        Codec<Handle<SceneObject>>::Read(place.object, json, reader);
    } else if (items.size() == 4) {
        Codec<Handle<SceneObject>>::Read(place.object, items[0], reader);
        // ["Door", 0, 2, 0] has its last three items packed into an array of their own, the form
        // in which a vector is read.
        Codec<Vec3>::Read(place.offset, Json().Add(items[1]).Add(items[2]).Add(items[3]), reader);
    } else {
        Codec<Vec3>::Read(place.offset, json, reader);
    }
}

void Codec<StagePlace>::Copy(StagePlace& to, const StagePlace& from, const Cloner& cloner)
{
    CopyValue(to.object, from.object, cloner);
    to.offset = from.offset;
}

void Codec<KeyTime>::Read(KeyTime& time, const Json& json, Reader& reader)
{
    const std::string& text = json.AsString();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time.seconds);
    // The number must fill the whole text, so "2.5s" is refused. `from_chars` also accepts "inf"
    // and "nan", which could not be put in order.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(time.seconds)) {
        reader.Mismatch("a time in seconds", json);
    }
}

}
