/*
 * Carries out one HTTP request with libcurl and reports the outcome, failures included, in an
 * HttpResponse. Get checks the address, configures a handle, lets Perform drive the transfer and
 * then sorts the result into an error or a body. HttpGetBlocking does this on the caller's thread.
 * HttpTransfer does it on a worker, whose stop token cuts Perform short when the transfer is
 * destroyed.
 */
#include "engine/platform/Http.h"

#include "engine/platform/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace {

constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;
constexpr const char* Protocols = "http,https";

struct BodyBuffer {
    std::size_t limit = 0;
    std::string bytes = {};
    bool overflowed = false;
};

std::size_t AppendToBody(char* data, std::size_t /*itemSize*/, std::size_t count, void* target)
{
    auto& body = *static_cast<BodyBuffer*>(target);
    // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 are refused.
    if (count > body.limit - body.bytes.size()) {
        body.overflowed = true;
        // Taking fewer bytes than offered makes curl end the transfer with a write error; the flag
        // tells Get the real cause.
        return 0;
    }
    body.bytes.append(data, count);
    return count;
}

void Configure(CURL* easy, const HttpRequest& request, BodyBuffer& body)
{
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.contentType.empty() ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps curl from using signals for its timeouts, which would not suit transfers on several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, a name lookup that hangs is waited for even after the timeout.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    // The type decides, not the body: a body without a type is not sent, and an empty body with a
    // type is still a POST.
    if (!request.contentType.empty()) {
        // Curl keeps this pointer without copying the bytes, so the request must outlive the
        // transfer. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (!request.certificateFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.certificateFile.c_str());
    }
    if (!request.bearerToken.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(easy, CURLOPT_XOAUTH2_BEARER, request.bearerToken.c_str());
    }
}

/// Drives the transfer through the multi interface, the only one whose wait another thread can cut short.
CURLcode Perform(CURL* easy, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after the multi handle, so it is unregistered before that handle is freed. The
    // callback runs on the thread that asks for the stop.
    const std::stop_callback wakeOnStop(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        // Returns early on network activity or a wakeup. A wakeup sent just before the wait begins
        // is not lost: it ends that wait at once.
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }

    int unread = 0;
    const CURLMsg* ended = curl_multi_info_read(multi.get(), &unread);
    // No message means that the transfer was stopped or the multi interface failed before it
    // ended. Get reports this code as timedOut.
    const CURLcode result = ended ? ended->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The result is copied first, because the message does not survive the removal of its handle.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Get(const HttpRequest& request, const std::stop_token& stop)
{
    HttpResponse response;
    if (!Url::IsWebAddress(request.url)) {
        response.error = "not an http or https address";
        return response;
    }

    // Runs once per process; other threads that arrive meanwhile wait for it to finish.
    static const CURLcode libraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    if (libraryStart != CURLE_OK || !easy) {
        response.error = "the HTTP library could not start";
        return response;
    }

    BodyBuffer body{.limit = request.maxBodyBytes};
    Configure(easy.get(), request, body);
    // Curl only points at this list, so it has to live until Perform has returned.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(request.contentType.empty()
            ? nullptr
            : curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()),
        curl_slist_free_all);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    const CURLcode result = Perform(easy.get(), stop);
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT || result == CURLE_ABORTED_BY_CALLBACK;

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Tested first, since an overflow also leaves a write error in the result, whose text would
    // say less. Further down, status 204 / 100 gives 2 and passes, while 304 / 100 gives 3 and
    // becomes an error.
    if (body.overflowed) {
        response.error = fmt::format("the answer is longer than {} bytes", request.maxBodyBytes);
    } else if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        response.error = fmt::format("status {}", status);
    } else {
        response.body = std::move(body.bytes);
    }
    return response;
}

}

HttpResponse HttpGetBlocking(const HttpRequest& request)
{
    return Get(request, {});
}

HttpTransfer::HttpTransfer(HttpRequest request)
    : _worker([this, request = std::move(request)](const std::stop_token& stop) {
        _response = Get(request, stop);
        // Set last: a thread that sees the flag raised also sees the finished response.
        _isDone = true;
    })
{
}

const HttpResponse& HttpTransfer::Response() const
{
    if (!_isDone) {
        throw std::logic_error("The transfer is still running; wait for IsDone() first.");
    }
    return _response;
}

}
