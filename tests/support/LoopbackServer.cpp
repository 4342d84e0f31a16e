/*
 * Runs an HTTP server on its own thread and answers GET requests from a table of handlers that the
 * test fills. Each request is recorded and its handler looked up under one mutex, which also
 * guards changes to the table and reads of the record. The constructor returns only once the
 * server is running, so a test can connect straight away.
 */
#include "support/LoopbackServer.h"

#include <future>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    using Route = std::function<void(httplib::Response&)>;

    void SetRoute(const std::string& path, Route route)
    {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
    }

    // Returns a copy of the handler, which the caller runs after the lock is gone. A hanging route
    // therefore blocks neither other requests nor `Requests`, and a route may be replaced while
    // its old handler still runs. The query is recorded but plays no part in the lookup: "/a?b=1"
    // finds the route "/a".
    Route Receive(const httplib::Request& request)
    {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.target, request.get_header_value("Authorization")});
        if (const auto route = routes.find(request.path); route != routes.end()) {
            return route->second;
        }
        return [](httplib::Response& response) { response.status = 404; };
    }

    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Route> routes;
    std::vector<Request> requests;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    // Declared last, so that it is joined before the server, routes and mutex it uses are
    // destroyed.
    std::jthread listener;
};

LoopbackServer::LoopbackServer()
    : _state(std::make_unique<State>())
{
    State& state = *_state;
    state.server.Get(".*", [&state](const auto& request, auto& response) { state.Receive(request)(response); });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.listener = std::jthread([&state] { state.server.listen_after_bind(); });
    // A server that is stopped before it has begun to listen would listen for ever.
    while (!state.server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer()
{
    // Wakes the handlers that `Hang` has left waiting; the listening thread could not finish while
    // one of them was still blocked.
    _state->closing.set_value();
    _state->server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status)
{
    _state->SetRoute(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string location)
{
    _state->SetRoute(
        path, [location = std::move(location)](httplib::Response& response) { response.set_redirect(location); });
}

void LoopbackServer::Hang(const std::string& path)
{
    _state->SetRoute(path, [closed = _state->closed](httplib::Response&) { closed.wait(); });
}

void LoopbackServer::Flood(const std::string& path)
{
    _state->SetRoute(path, [](httplib::Response& response) {
        // The provider never calls `sink.done()`, so the library asks for one 65536-byte chunk
        // after another until a write fails, as when the client has gone.
        response.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(64 * 1024, ' ');
            return sink.write(chunk.data(), chunk.size());
        });
    });
}
