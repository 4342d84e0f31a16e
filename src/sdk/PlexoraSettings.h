#pragma once

#include "engine/platform/Http.h"
#include "sdk/Prelude.h"

namespace Plexora {

/// The "publisher" section of services.json.
struct PlexoraSettings {
    /// The base address of the configuration endpoint. While it is empty, nobody is contacted.
    std::string configHost;
    std::string appToken;
    float requestTimeoutSeconds = 5.0f;
    std::string mediationKey;
    std::string bundleId;
    /// The store's page for an app, without its query.
    std::string storePage;
    std::string termsOfUse;
    std::string privacyPolicy;

    void Describe(Fields& fields);

    /// A request to any address, without the token.
    [[nodiscard]] HttpRequest PublicRequest(std::string url) const;
    /// An authorised request to a path of the configuration endpoint.
    [[nodiscard]] HttpRequest EndpointRequest(std::string_view path) const;
};

}
