#pragma once

/// How many IPv4 and IPv6 sockets the process has opened since it started, on any thread: a test that must contact
/// nobody holds this still. A program that calls it takes the count over the C library's `socket`, for every library
/// of the process.
[[nodiscard]] int InternetSocketsOpened();
