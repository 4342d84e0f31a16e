#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

namespace Engine {

/// A GET request, or a POST when it has a body. Only http and https are spoken, also after a redirect; a POST follows
/// none.
struct HttpRequest {
    std::string url;
    /// Sent as a POST of this type when the type is set.
    std::string contentType = {};
    std::string body = {};
    /// Sent as "Authorization: Bearer ...", and never passed on to another host by a redirect.
    std::string bearerToken = {};
    /// Real time for the whole transfer, redirects included.
    std::chrono::milliseconds timeout = std::chrono::seconds(5);
    /// A longer answer fails the request.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    /// A PEM file of the certificates to trust instead of the system's, for a server that signed its own.
    std::string certificateFile = {};
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    /// Empty when the request failed.
    std::string body;
    /// Why the request failed; a status other than 2xx is a failure too.
    std::string error;
    /// The request ran out of time, or was abandoned.
    bool timedOut = false;

    [[nodiscard]] bool Succeeded() const { return error.empty(); }
};

/// Holds the calling thread until the request has ended. Prefer HttpTransfer.
[[nodiscard]] HttpResponse HttpGetBlocking(const HttpRequest& request);

/// A request that runs on a thread of its own. Destroying it abandons the request, so one that is a local of a routine
/// ends with that routine:
///
///     const HttpTransfer transfer({.url = url});
///     while (!transfer.IsDone()) {
///         co_await NextFrame();
///     }
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    [[nodiscard]] bool IsDone() const { return _isDone; }
    /// Throws while the transfer is still running.
    [[nodiscard]] const HttpResponse& Response() const;

private:
    HttpResponse _response;
    std::atomic<bool> _isDone = false;
    std::jthread _worker; // Last, so that it has stopped before what it writes to goes.
};

}
