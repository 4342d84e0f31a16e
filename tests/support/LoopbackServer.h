#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1. Routes may be changed while it runs; any other path gets a 404.
class LoopbackServer {
public:
    struct Request {
        /// Path and query, as they were sent.
        std::string target;
        std::string authorization;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" + path.
    [[nodiscard]] std::string Url(const std::string& path = "/") const;
    [[nodiscard]] std::vector<Request> Requests() const;

    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Accepts the request and says nothing until the server is destroyed.
    void Hang(const std::string& path);
    /// Sends a body that never ends.
    void Flood(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> _state;
};
