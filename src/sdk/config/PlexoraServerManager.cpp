#include "sdk/config/PlexoraServerManager.h"

namespace Plexora::PlexoraServerManager {

namespace {

constexpr std::chrono::seconds Timeout(3);
constexpr int StatusOk = 200;

}

int GetServerTime(const PlexoraSettings& settings)
{
    if (settings.configHost.empty()) {
        return Unreachable;
    }

    HttpRequest request = settings.EndpointRequest("info");
    request.timeout = Timeout;
    const HttpResponse response = HttpGetBlocking(request);
    if (!response.Succeeded() || response.status != StatusOk) {
        return Unreachable;
    }

    std::string error;
    const std::optional<Json> answer = Json::Parse(response.body, &error);
    if (!answer) {
        Log::Error("Error parsing server response: {}", error);
        return Unreachable;
    }
    return static_cast<int>((*answer)["ts_int"].AsInteger(Unreachable));
}

}
