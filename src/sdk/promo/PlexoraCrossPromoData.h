#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

/// Another game of the maker's.
struct PlexoraCrossPromoItem {
    std::string appId;
    /// The address of its icon, and the path of the local copy once there is one.
    std::string icon;
    std::string name;
    int sequence = 0;
    std::string storeUrl;

    void Describe(Fields& fields)
    {
        fields.Optional("app_id", appId);
        fields.Optional("icon", icon);
        fields.Optional("name", name);
        fields.Optional("sequence", sequence);
    }
};

struct PlexoraCrossPromoData {
    std::vector<PlexoraCrossPromoItem> crossPromo;

    void Describe(Fields& fields) { fields.Optional("cross_promo", crossPromo); }
};

}
