#pragma once

#include "game/models/saving/GameSave.h"

namespace Dustreach {

/// A data version as the cloud save writes it: four parts, -1 for each that the version does not have.
struct CloudModelSaveDataVersion {
    std::int32_t Major = -1;
    std::int32_t Minor = -1;
    std::int32_t Build = -1;
    std::int32_t Revision = -1;

    void SetData(const DataVersion& version);
    /// Two parts while Build is below 0, three while Revision is, and otherwise four.
    [[nodiscard]] DataVersion GetVersion() const;

    void Describe(Fields& fields);
};

/// One group of the cloud save: its fields with their JSON types, and its version.
struct CloudModelSaveData {
    /// Field key to value, in the group's order. A saved text that reads back the same as a number or a flag is
    /// written as one, so "True" becomes true and "12" becomes 12, and reading gives the same texts again.
    Json Data = Json::MakeObject();
    CloudModelSaveDataVersion CloudVersion;

    void SetData(const ModelSaveData& modelSaveData);
    /// The group's fields as the local save keeps them.
    [[nodiscard]] ModelSaveData ToModelSaveData(std::string group) const;

    void Describe(Fields& fields);
};

/// None when the text is not a JSON object of groups.
[[nodiscard]] std::optional<GameSave> ReadCloudDocument(std::string_view text);

/// As the cloud save's storage reads it: group name to group, in the document's order.
using CloudDocument = std::vector<std::pair<std::string, CloudModelSaveData>>;
[[nodiscard]] GameSave GameSaveFromCloud(const CloudDocument& document);

}
