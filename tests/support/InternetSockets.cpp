#include "support/InternetSockets.h"

#include <atomic>
#include <dlfcn.h>
#include <sys/socket.h>

namespace {

std::atomic<int> opened = 0;

}

int InternetSocketsOpened()
{
    return opened.load();
}

// Found before the C library's by every library that the program loads, the HTTP client's included.
extern "C" int socket(int domain, int type, int protocol) noexcept
{
    using Socket = int (*)(int, int, int);
    static const auto real = reinterpret_cast<Socket>(dlsym(RTLD_NEXT, "socket"));
    if (domain == AF_INET || domain == AF_INET6) {
        ++opened;
    }
    return real(domain, type, protocol);
}
