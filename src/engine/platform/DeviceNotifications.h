#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Where a notification is put in front of the player. On a desktop it is the session's notification service.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// The service's number for it, or nothing when it could not be shown.
    [[nodiscard]] virtual std::optional<std::uint32_t> Show(
        const std::string& title, const std::string& text, const std::string& icon) = 0;
    virtual void Close(std::uint32_t id) = 0;
};

/// The freedesktop notification service on the D-Bus at that address, or on the session bus when it is empty. Without
/// a bus, or with nobody serving notifications on it, it logs once and shows nothing.
[[nodiscard]] std::unique_ptr<INotificationService> MakeDesktopNotificationService(std::string busAddress = {});

/// Shows nothing, and leaves the desktop of whoever runs the game alone: for tests and tools.
class QuietNotificationService final : public INotificationService {
public:
    [[nodiscard]] std::optional<std::uint32_t> Show(const std::string&, const std::string&, const std::string&) override
    {
        return ++_lastId;
    }
    void Close(std::uint32_t) override {}

private:
    std::uint32_t _lastId = 0;
};

struct PendingNotification {
    std::string title;
    std::string text;
    /// Unix seconds.
    std::int64_t fireTime = 0;

    void Describe(Fields& fields);
    bool operator==(const PendingNotification&) const = default;
};

/// Notifications that fall due while the game runs and its window is not in front. The pending ones are kept in the
/// data folder, so that a restart brings back those still ahead; none is shown once the game has ended.
namespace DeviceNotifications {

/// Shown `seconds` from now on the wall clock.
void Schedule(std::string title, std::string text, std::int64_t seconds);
/// Drops the pending ones, and takes back from the desktop those already shown.
void CancelAll();
[[nodiscard]] const std::vector<PendingNotification>& Pending();
/// Shown and not yet taken back.
[[nodiscard]] std::vector<PendingNotification> Shown();
/// Replaces the desktop's service, which is made on first use. The icon is a picture file.
void SetService(std::unique_ptr<INotificationService> service);
void SetIcon(std::string icon);

}

}
