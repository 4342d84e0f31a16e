#pragma once

#include "game/Prelude.h"

namespace Plexora {
struct PlexoraInfo;
}

namespace Dustreach {

/// Where the help desk is, and the numbers by which it knows its request form and that form's fields.
struct HelpDeskSettings {
    /// With its scheme: "https://help.example.com".
    std::string host;
    std::string formId;
    std::string deviceIdField;
    std::string versionField;
    std::string deviceModelField;
    std::string systemField;

    void Describe(Fields& fields);
    [[nodiscard]] std::string RequestFormAddress(const Plexora::PlexoraInfo& device) const;
};

}
