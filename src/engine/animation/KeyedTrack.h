#pragma once

#include "engine/animation/Timeline.h"

namespace Engine {

/// A point that a track names: `[x, y, z]` on the stage, `"Object"`, or `["Object", x, y, z]` for an offset from that
/// object along the stage's axes. It moves with its object.
struct StagePlace {
    [[nodiscard]] Vec3 InWorld(const SceneObject& stage) const;

    Handle<SceneObject> object;
    Vec3 offset{0.0f};
};

template <>
struct Codec<StagePlace> {
    static void Read(StagePlace& place, const Json& json, Reader& reader);
    static void Copy(StagePlace& to, const StagePlace& from, const Cloner& cloner);
};

/// The seconds at which a key stands. It is the key of a JSON object, and so a text.
struct KeyTime {
    float seconds = 0.0f;
};

template <>
struct Codec<KeyTime> {
    static void Read(KeyTime& time, const Json& json, Reader& reader);
};

/// A track of values at rising times: `"keys": {"0": ..., "2.5": ...}`.
template <class Key>
class KeyedTrack : public TimelineTrack {
public:
    void Describe(Fields& fields) override { fields.Add("keys", _keys); }

    void AfterRead() override
    {
        const auto timeOf = [](const auto& key) { return key.first.seconds; };
        if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, timeOf)) {
            throw ContentError("expected at least one key, and keys in order of time");
        }
    }

    [[nodiscard]] float Length() const final { return _keys.back().first.seconds; }

    void Begin(SceneObject& stage) override
    {
        _stage = stage;
        _reached = 0;
    }

    void Show(float time) override
    {
        while (_reached < _keys.size() && TimeOf(_reached) <= time) {
            Reach(KeyAt(_reached++));
        }
    }

protected:
    /// The keys around a time, and how far it is from one to the other. Outside the keys, both are the nearest.
    struct Span {
        size_t from;
        size_t to;
        float share;
    };

    /// Called once for each key, when its time has come.
    virtual void Reach(const Key&) {}

    [[nodiscard]] SceneObject& Stage() const { return *_stage; }
    [[nodiscard]] const Key& KeyAt(size_t index) const { return _keys[index].second; }
    [[nodiscard]] float TimeOf(size_t index) const { return _keys[index].first.seconds; }

    [[nodiscard]] Span SpanAt(float time) const
    {
        size_t to = 0;
        while (to + 1 < _keys.size() && TimeOf(to) <= time) {
            ++to;
        }
        const size_t from = time >= TimeOf(to) || to == 0 ? to : to - 1;
        return {from, to, InverseLerp(TimeOf(from), TimeOf(to), time)};
    }

    /// What a field is at a key: as that key says, or else as the last one before it that does.
    template <class Field>
    [[nodiscard]] auto Latest(size_t index, Field field) const
    {
        while (index > 0 && !(KeyAt(index).*field)) {
            --index;
        }
        return KeyAt(index).*field;
    }

private:
    std::vector<std::pair<KeyTime, Key>> _keys;
    Handle<SceneObject> _stage;
    size_t _reached = 0;
};

}

template <>
struct fmt::formatter<Engine::KeyTime> : fmt::formatter<float> {
    auto format(Engine::KeyTime time, fmt::format_context& context) const
    {
        return fmt::formatter<float>::format(time.seconds, context);
    }
};
