#pragma once

#include <list>
#include <mutex>
#include <string>
#include <thread>

/// A link on 127.0.0.1 in front of a server on another port of it, passing each connection's bytes both ways as they
/// come. It can keep back what the server sends on the connections open at some moment, as a slow link keeps an answer
/// that the server has already sent.
class HeldLink {
public:
    explicit HeldLink(int serverPort);
    HeldLink(const HeldLink&) = delete;
    HeldLink& operator=(const HeldLink&) = delete;
    ~HeldLink();

    [[nodiscard]] int Port() const { return _port; }
    /// What the server sends from now on over the connections open now waits until `Release`; later ones pass.
    void HoldOpenConnections();
    /// Delivers what waits, and keeps nothing back from then on.
    void Release();

private:
    struct Connection {
        int client = -1;
        int server = -1;
        bool isHeld = false;
        bool isServerDone = false;
        std::string kept;
    };

    void Run(const std::stop_token& stop);
    void Accept();
    /// False once the connection is over.
    bool Pass(Connection& connection, int from);

    int _serverPort;
    int _listener = -1;
    int _port = 0;
    std::mutex _mutex;
    std::list<Connection> _connections;
    std::jthread _worker; // Last, so that it has stopped before what it uses goes.
};
