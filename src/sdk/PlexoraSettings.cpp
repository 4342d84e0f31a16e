/*
 * Reads the publisher's settings and turns them into HTTP requests. Both kinds share the
 * configured timeout, but only EndpointRequest adds the token, so an address outside the
 * configuration endpoint never receives it.
 */
#include "sdk/PlexoraSettings.h"

namespace Plexora {

void PlexoraSettings::Describe(Fields& fields)
{
    fields.Optional("configHost", configHost);
    fields.Optional("appToken", appToken);
    fields.Optional("requestTimeoutSeconds", requestTimeoutSeconds).AtLeast(0.1).AtMost(60.0);
    fields.Optional("mediationKey", mediationKey);
    fields.Optional("bundleId", bundleId);
    fields.Optional("storePage", storePage);
    fields.Optional("termsOfUse", termsOfUse);
    fields.Optional("privacyPolicy", privacyPolicy);
}

HttpRequest PlexoraSettings::PublicRequest(std::string url) const
{
    const std::chrono::duration<float> timeout(requestTimeoutSeconds);
    // Rounds up to whole milliseconds: 0.2505 seconds become 251.
    return {.url = std::move(url), .timeout = std::chrono::ceil<std::chrono::milliseconds>(timeout)};
}

HttpRequest PlexoraSettings::EndpointRequest(std::string_view path) const
{
    // Both "host" and "host/" with the path "v1" give "host/v1". A path must not start with a
    // slash, as it would be doubled.
    HttpRequest request = PublicRequest(fmt::format("{}{}{}", configHost, configHost.ends_with('/') ? "" : "/", path));
    request.bearerToken = appToken;
    return request;
}

}
