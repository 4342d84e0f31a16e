/*
 * Converts save groups between the local form, where every value is text, and the cloud form,
 * where values have JSON types. On the way out SetData types each text through ToCloudValue and
 * splits the version into four numbers. On the way back ReadCloudDocument parses the JSON, and
 * GameSaveFromCloud turns each group into texts again through ToModelSaveData. The two directions
 * have to stay inverse, or a save would change by passing through the cloud.
 */
#include "game/bridges/cloud/CloudModelSaveData.h"

#include "game/models/saving/DataGroup.h"

#include <charconv>

namespace Dustreach {

namespace {

constexpr std::string_view TrueText = "True";
constexpr std::string_view FalseText = "False";

/// The JSON value whose saved text is exactly this one.
Json ToCloudValue(const std::string& text)
{
    if (text == TrueText || text == FalseText) {
        return text == TrueText;
    }
    std::int64_t integer = 0;
    const char* end = text.data() + text.size();
    // Formatting the number again must give the same text, so "12" becomes a number but "007",
    // which would come back as "7", does not. An integer too large for 64 bits leaves 0 in the
    // variable, which fails the same comparison.
    if (!text.empty() && std::from_chars(text.data(), end, integer).ptr == end && fmt::format("{}", integer) == text) {
        return integer;
    }
    double real = 0;
    // "1.5" passes, while "1.50" would come back as "1.5" and so stays a string. Infinity and NaN
    // have no JSON number, hence the check for a finite value.
    if (!text.empty() && std::from_chars(text.data(), end, real).ptr == end && std::isfinite(real)
        && fmt::format("{}", real) == text) {
        return real;
    }
    return text;
}

/// The text that the local save keeps for a value of the cloud save.
std::string ToSavedValue(const Json& value)
{
    switch (value.GetKind()) {
    case Json::Kind::Bool: return ToSavedText(value.AsBool());
    case Json::Kind::Integer: return ToSavedText(value.AsInteger());
    case Json::Kind::Real: return ToSavedText(value.AsDouble());
    case Json::Kind::String: return value.AsString();
    case Json::Kind::Null: return "";
    default: return value.ToString();
    }
}

}

void CloudModelSaveDataVersion::SetData(const DataVersion& version)
{
    std::int32_t* parts[] = {&Major, &Minor, &Build, &Revision};
    // Version 1.2 gives 1, 2, -1, -1. Parts beyond the fourth are not carried over.
    for (std::size_t index = 0; index < std::size(parts); ++index) {
        *parts[index] = index < version.Parts().size() ? version.Parts()[index] : -1;
    }
}

DataVersion CloudModelSaveDataVersion::GetVersion() const
{
    // Build is tested first, so a Revision is ignored when there is no Build: 1, 2, -1, 5 gives
    // "1.2".
    const std::string text = Build < 0 ? fmt::format("{}.{}", Major, Minor)
        : Revision < 0                 ? fmt::format("{}.{}.{}", Major, Minor, Build)
                                       : fmt::format("{}.{}.{}.{}", Major, Minor, Build, Revision);
    return DataVersion::Parse(text).value_or(DataVersion());
}

void CloudModelSaveDataVersion::Describe(Fields& fields)
{
    fields.Optional("Major", Major);
    fields.Optional("Minor", Minor);
    fields.Optional("Build", Build);
    fields.Optional("Revision", Revision);
}

void CloudModelSaveData::SetData(const ModelSaveData& modelSaveData)
{
    // Starting from a new object keeps fields of an earlier SetData call from staying behind.
    Data = Json::MakeObject();
    for (const auto& [key, text] : modelSaveData.data) {
        Data.Set(key, ToCloudValue(text));
    }
    CloudVersion.SetData(modelSaveData.version);
}

ModelSaveData CloudModelSaveData::ToModelSaveData(std::string group) const
{
    ModelSaveData saved{.group = std::move(group), .version = CloudVersion.GetVersion()};
    for (const Json::Member& member : Data.Members()) {
        saved.data.emplace_back(member.key, ToSavedValue(member.value));
    }
    return saved;
}

void CloudModelSaveData::Describe(Fields& fields)
{
    fields.Optional("Data", Data);
    fields.Optional("CloudVersion", CloudVersion);
}

std::optional<GameSave> ReadCloudDocument(std::string_view text)
{
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) {
        return std::nullopt;
    }
    CloudDocument document;
    FromJson(*json, document);
    return GameSaveFromCloud(document);
}

GameSave GameSaveFromCloud(const CloudDocument& document)
{
    GameSave save;
    for (const auto& [group, data] : document) {
        // SavingModelCloudData registers the session tokens under this group, so a cloud document
        // that contains it must not bring it into the local save.
        if (group != DataGroup::SavingModelCloudStorage) {
            save.dataByModels.push_back(data.ToModelSaveData(group));
        }
    }
    return save;
}

}
