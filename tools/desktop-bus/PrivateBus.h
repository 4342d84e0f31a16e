#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

/// A message bus of its own for the tests and the playtest tool, so that nothing reaches the desktop of whoever runs
/// them, and a notification service on it that shows nothing and writes down what it is asked.
namespace DesktopBus {

/// A `dbus-daemon` of the caller's own, ended with it.
class PrivateBus {
public:
    PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus();

    [[nodiscard]] const std::string& Address() const { return _address; }

private:
    std::filesystem::path _folder;
    pid_t _pid = 0;
    std::string _address;
};

/// One call that the service was sent: "Notify", with what it was to show and the number it answered, or
/// "CloseNotification" with the number only.
struct NotificationCall {
    std::string method;
    std::string application;
    std::string icon;
    std::string title;
    std::string text;
    std::uint32_t id = 0;

    bool operator==(const NotificationCall&) const = default;
};

void PrintTo(const NotificationCall& call, std::ostream* stream);

/// Serves the freedesktop notifications on a bus, from a thread of its own.
class RecordingNotificationService {
public:
    explicit RecordingNotificationService(const std::string& busAddress);
    RecordingNotificationService(const RecordingNotificationService&) = delete;
    RecordingNotificationService& operator=(const RecordingNotificationService&) = delete;
    ~RecordingNotificationService();

    /// Every call, in the order they came.
    [[nodiscard]] std::vector<NotificationCall> Calls() const;
    /// Those shown and not yet closed.
    [[nodiscard]] std::vector<NotificationCall> OnShow() const;

private:
    struct Serving;
    std::unique_ptr<Serving> _serving;
};

}
