/*
 * Tracks the file and the place within it while content is read, so that a mistake can be reported
 * where it stands. Steps extend the place and cut it back when they end, and an included file
 * temporarily takes over both. Strict readers throw; lenient ones carry on.
 */
#include "engine/core/Reader.h"

#include "engine/core/Content.h"

namespace Engine {

namespace {
constexpr std::size_t LongestQuote = 60;
constexpr int DeepestInclude = 16;
}

// Remembers the old length for the destructor to restore, so steps must end in reverse order, as
// locals do.
Reader::Step::Step(Reader& reader, std::string_view key)
    : _reader(reader)
    , _length(reader._place.size())
{
    _reader._place.append(_length > 0 ? "." : "").append(key);
}

Reader::Step::Step(Reader& reader, std::size_t index)
    : _reader(reader)
    , _length(reader._place.size())
{
    _reader._place.append("[").append(std::to_string(index)).append("]");
}

std::string Reader::Where() const
{
    return _place.empty() ? _file : fmt::format("{}: {}", _file, _place);
}

void Reader::Fail(std::string_view message) const
{
    if (IsStrict()) {
        throw ContentError(fmt::format("{}: {}", Where(), message));
    }
}

void Reader::Mismatch(std::string_view expected, const Json& found) const
{
    // Tested here as well as in `Fail`, to spare lenient reading the cost of writing the value
    // out.
    if (IsStrict()) {
        const std::string quote = found.ToString();
        Fail(fmt::format(
            "expected {}, found {:.{}}{}", expected, quote, LongestQuote, quote.size() > LongestQuote ? "..." : ""));
    }
}

bool Reader::ReadIncluded(const Json& json, const std::function<void(const Json&)>& read)
{
    if (!IsStrict() || !json.AsString().starts_with('@')) {
        return false;
    }
    // Counts includes that are open at once, so 16 may nest and the next fails; including one file
    // repeatedly side by side is fine.
    if (_includeDepth == DeepestInclude) {
        Fail("the file includes itself");
    }
    std::string file = json.AsString().substr(1) + ".json";
    Json included;
    // Happens before the swap, while the place is still that of the including value.
    ReadAt(*this, [&] { included = Content::ReadJson(file); });

    std::string place;
    // From here the locals hold the outer file and place, and the reader starts at the root of the
    // included one.
    std::swap(_file, file);
    std::swap(_place, place);
    ++_includeDepth;
    read(included);
    --_includeDepth;
    _file = std::move(file);
    _place = std::move(place);
    return true;
}

void Reader::Refer(const std::string&, const std::type_info&, Binder)
{
    Fail("only a scene or a template can refer to an object");
}

}
