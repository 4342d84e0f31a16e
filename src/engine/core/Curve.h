#pragma once

#include <vector>

namespace Engine {

/// A designer's curve through keys, written `[[0, 0], [0.3, 1.2], [1, 1]]`, or as one number for a constant.
/// It is smooth, never overshoots a key, is straight when it has two, and is level outside them.
class Curve {
public:
    struct Key {
        float time;
        float value;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    /// The keys are in rising order of time.
    explicit Curve(std::vector<Key> keys)
        : _keys(std::move(keys))
    {
    }
    [[nodiscard]] static Curve Constant(float value) { return Curve({Key{0.0f, value}}); }
    [[nodiscard]] static Curve Linear(float from, float to) { return Curve({Key{0.0f, from}, Key{1.0f, to}}); }

    /// 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] bool IsEmpty() const { return _keys.empty(); }
    [[nodiscard]] const std::vector<Key>& Keys() const { return _keys; }

    bool operator==(const Curve&) const = default;

private:
    [[nodiscard]] float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};

}
