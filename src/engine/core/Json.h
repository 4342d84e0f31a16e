#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value. Objects keep the order of their keys. Reading never throws: a value of another kind reads as the
/// fallback, and a missing key or index as null.
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value)
        : Json(Kind::Integer)
    {
        _integer = static_cast<std::int64_t>(value);
    }
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    [[nodiscard]] static Json MakeArray();
    [[nodiscard]] static Json MakeObject();
    /// Comments are allowed. On failure `error` says where and what.
    [[nodiscard]] static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// On one line, unless an indent is given.
    [[nodiscard]] std::string ToString(int indent = -1) const;

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] bool IsNull() const { return _kind == Kind::Null; }
    [[nodiscard]] bool IsBool() const { return _kind == Kind::Bool; }
    [[nodiscard]] bool IsInteger() const { return _kind == Kind::Integer; }
    [[nodiscard]] bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    [[nodiscard]] bool IsString() const { return _kind == Kind::String; }
    [[nodiscard]] bool IsArray() const { return _kind == Kind::Array; }
    [[nodiscard]] bool IsObject() const { return _kind == Kind::Object; }

    [[nodiscard]] bool AsBool(bool fallback = false) const { return IsBool() ? _integer != 0 : fallback; }
    [[nodiscard]] std::int64_t AsInteger(std::int64_t fallback = 0) const { return IsInteger() ? _integer : fallback; }
    [[nodiscard]] double AsDouble(double fallback = 0) const;
    [[nodiscard]] float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    [[nodiscard]] const std::string& AsString() const { return _string; }

    [[nodiscard]] const std::vector<Json>& Items() const { return _items; }
    [[nodiscard]] const std::vector<Member>& Members() const { return _members; }
    [[nodiscard]] const Json* Find(std::string_view key) const;
    [[nodiscard]] const Json& operator[](std::string_view key) const;
    [[nodiscard]] const Json& operator[](std::size_t index) const;

    /// `Add` makes this an array and `Set` an object, if it is none yet. Both return this, for chaining.
    Json& Add(Json item);
    Json& Set(std::string_view key, Json value);
    /// Lays `over` on this: objects merge key by key, and anything else is replaced.
    void Merge(const Json& over);

    bool operator==(const Json& other) const;

private:
    explicit Json(Kind kind);

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}
