#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// A mistake in content, or a missing asset. The message names the file, the place in it and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Knows where in a document the reading stands, and what to do about a mistake there.
class Reader {
public:
    /// Content is strict: a mistake throws. Saved and remote data is lenient: a bad value keeps its default.
    enum class Mode { Strict, Lenient };

    /// One step down into the document, for as long as it lives.
    class [[nodiscard]] Step {
    public:
        Step(Reader& reader, std::string_view key);
        Step(Reader& reader, std::size_t index);
        Step(const Step&) = delete;
        ~Step() { _reader._place.resize(_length); }

    private:
        Reader& _reader;
        std::size_t _length;
    };

    /// Offered the object at a path and then each of its components, until it accepts one.
    using Binder = std::function<bool(Object&)>;

    explicit Reader(std::string file, Mode mode = Mode::Strict)
        : _file(std::move(file))
        , _mode(mode)
    {
    }
    virtual ~Reader() = default;

    [[nodiscard]] bool IsStrict() const { return _mode == Mode::Strict; }
    /// "scenes/prison/cell.json: objects[3].Lantern.radius"
    [[nodiscard]] std::string Where() const;
    /// Both throw when strict, and do nothing when lenient.
    void Fail(std::string_view message) const;
    void Mismatch(std::string_view expected, const Json& found) const;

    /// When the value is a text such as "@settings/tasks/farm", hands that content file to `read` and returns true.
    bool ReadIncluded(const Json& json, const std::function<void(const Json&)>& read);
    /// Binds a reference once the whole scene or template is there.
    virtual void Refer(const std::string& path, const std::type_info& type, Binder bind);

private:
    std::string _file;
    std::string _place;
    Mode _mode;
    int _includeDepth = 0;
};

}
