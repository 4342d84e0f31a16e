/*
 * Relays TCP connections between local clients and a server from one worker thread, which polls
 * the listener and the sockets of each connection and copies what arrives to the other side.
 * Holding only sets a flag on the connections that exist at that moment; the worker then stores
 * the server's bytes until a release sends them on. The caller's thread and the worker share the
 * connection list under one mutex, which the worker lets go while it polls.
 */
#include "support/HeldLink.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

/// How long the link waits for bytes before it looks whether it is to stop.
constexpr int PollMilliseconds = 10;
constexpr int ListenBacklog = 64;

sockaddr_in Loopback(int port)
{
    return {.sin_family = AF_INET,
        .sin_port = htons(static_cast<std::uint16_t>(port)),
        .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Loops because `send` may take only a part: of 10 bytes it may accept 4, and the next turn sends
// the other 6. `MSG_NOSIGNAL` makes a peer that has gone a false result instead of a SIGPIPE.
bool SendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void SetNoDelay(int socket)
{
    const int yes = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
}

}

HeldLink::HeldLink(int serverPort)
    : _serverPort(serverPort)
{
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free port, and `getsockname` below reads back which one it
    // was.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof(address);
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(_listener, ListenBacklog) != 0
        || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the held link cannot listen on 127.0.0.1");
    }
    _port = ntohs(address.sin_port);
    _worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HeldLink::~HeldLink()
{
    // The worker is joined before a descriptor is closed, so it cannot poll a closed one, and the
    // list needs no lock from here. Bytes still held are dropped.
    _worker.request_stop();
    _worker.join();
    for (const Connection& connection : _connections) {
        ::close(connection.client);
        ::close(connection.server);
    }
    ::close(_listener);
}

void HeldLink::HoldOpenConnections()
{
    const std::lock_guard lock(_mutex);
    for (Connection& connection : _connections) {
        connection.isHeld = true;
    }
}

void HeldLink::Release()
{
    const std::lock_guard lock(_mutex);
    for (Connection& connection : _connections) {
        // Clearing the flag and sending under one lock keeps the order: the worker cannot forward
        // newer bytes ahead of the kept ones.
        if (std::exchange(connection.isHeld, false)) {
            SendAll(connection.client, std::exchange(connection.kept, {}));
        }
    }
}

void HeldLink::Run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        // Only this thread adds and removes connections, so those polled are all still there afterwards.
        std::vector<pollfd> polled{{.fd = _listener, .events = POLLIN, .revents = 0}};
        // Runs parallel to `polled`: entry 0 is the listener, without an owner, and a connection
        // takes one or two entries. The pointers stay good because a `std::list` does not move its
        // elements.
        std::vector<Connection*> owners{nullptr};
        {
            const std::lock_guard lock(_mutex);
            for (Connection& connection : _connections) {
                polled.push_back({.fd = connection.client, .events = POLLIN, .revents = 0});
                owners.push_back(&connection);
                // A socket at its end keeps polling as readable, which would make the loop spin
                // for as long as the connection is held.
                if (!connection.isServerDone) {
                    polled.push_back({.fd = connection.server, .events = POLLIN, .revents = 0});
                    owners.push_back(&connection);
                }
            }
        }
        ::poll(polled.data(), polled.size(), PollMilliseconds);

        const std::lock_guard lock(_mutex);
        if (polled[0].revents != 0) {
            Accept();
        }
        // Both entries of a connection can end in the same turn. Erasing it at the first would
        // leave the second with a dangling pointer.
        std::vector<Connection*> over;
        for (std::size_t index = 1; index < polled.size(); ++index) {
            if (polled[index].revents != 0 && !Pass(*owners[index], polled[index].fd)) {
                over.push_back(owners[index]);
            }
        }
        std::erase_if(_connections, [&over](const Connection& connection) {
            const bool isOver =
                std::ranges::find(over, &connection) != over.end() || (connection.isServerDone && !connection.isHeld);
            if (isOver) {
                ::close(connection.client);
                ::close(connection.server);
            }
            return isOver;
        });
    }
}

void HeldLink::Accept()
{
    const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        return;
    }
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(_serverPort);
    if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(client);
        if (server >= 0) {
            ::close(server);
        }
        return;
    }
    SetNoDelay(client);
    SetNoDelay(server);
    _connections.push_back({.client = client, .server = server});
}

bool HeldLink::Pass(Connection& connection, int from)
{
    char buffer[16 * 1024];
    // Never waiting here: one connection that stalls must not hold up the others.
    const ssize_t got = ::recv(from, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (got < 0) {
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
    const std::string_view bytes(buffer, static_cast<std::size_t>(got));
    // A client that closes ends the connection even while it is held, and the kept bytes go with
    // it.
    if (from == connection.client) {
        return got > 0 && SendAll(connection.server, bytes);
    }
    if (!connection.isHeld) {
        return got > 0 && SendAll(connection.client, bytes);
    }
    // The server is done with a held connection only once what it sent has been delivered.
    connection.isServerDone = connection.isServerDone || got == 0;
    connection.kept.append(bytes);
    return true;
}
