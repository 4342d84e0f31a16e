/*
 * Shows desktop notifications and takes them back by calling the freedesktop service over D-Bus.
 * The first `Show` or `Close` connects, and the connection is kept for later calls; a failed
 * attempt is remembered and not repeated. Calls block until the reply or the timeout, and a
 * failure costs no more than an empty result and a single warning.
 */
#include "engine/core/Log.h"
#include "engine/platform/DeviceNotifications.h"

#include <gio/gio.h>

namespace Engine {

namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
constexpr const char* ApplicationName = "Dustreach";
/// A bus that does not answer must not hold up the frame for long.
constexpr int CallTimeoutMilliseconds = 2000;
/// The service's own choice of how long a notification stays up.
constexpr int DefaultExpiry = -1;

// Takes over the error and frees it, so the caller must not use it again. The text is copied out
// first.
std::string TakeMessage(GError* error)
{
    std::string message = error ? error->message : "unknown failure";
    g_clear_error(&error);
    return message;
}

class DesktopNotificationService final : public INotificationService {
public:
    explicit DesktopNotificationService(std::string busAddress)
        : _busAddress(std::move(busAddress))
    {
    }

    // A copy would give back the same reference to the bus a second time.
    DesktopNotificationService(const DesktopNotificationService&) = delete;

    ~DesktopNotificationService() override
    {
        if (_bus) {
            g_object_unref(_bus);
        }
    }

    std::optional<std::uint32_t> Show(
        const std::string& title, const std::string& text, const std::string& icon) override
    {
        if (!Connect()) {
            return std::nullopt;
        }
        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        // Takes in both builders, left empty for no actions and no hints. The 0 says that this
        // replaces no earlier notification. The new variant is floating and the call below takes
        // it over, so it isn't released here.
        GVariant* arguments = g_variant_new("(susssasa{sv}i)", ApplicationName, 0u, icon.c_str(), title.c_str(),
            text.c_str(), &actions, &hints, DefaultExpiry);

        GError* error = nullptr;
        // A reply of any type but `(u)` comes back as an error, so the id can be read below
        // without another check.
        GVariant* reply = g_dbus_connection_call_sync(_bus, ServiceName, ServicePath, ServiceName, "Notify", arguments,
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, CallTimeoutMilliseconds, nullptr, &error);
        if (!reply) {
            WarnOnce(fmt::format("Nobody shows desktop notifications: {}", TakeMessage(error)));
            return std::nullopt;
        }
        std::uint32_t id = 0;
        g_variant_get(reply, "(u)", &id);
        g_variant_unref(reply);
        return id;
    }

    void Close(std::uint32_t id) override
    {
        if (!Connect()) {
            return;
        }
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_sync(_bus, ServiceName, ServicePath, ServiceName, "CloseNotification",
            g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, CallTimeoutMilliseconds, nullptr, &error);
        // Success also brings a reply, if only an empty tuple, so null always means failure.
        // Unlike the arguments, a reply belongs to the caller and must be released.
        if (!reply) {
            WarnOnce(fmt::format("Could not take a desktop notification back: {}", TakeMessage(error)));
            return;
        }
        g_variant_unref(reply);
    }

private:
    bool Connect()
    {
        // Tried once only: without a bus, each later call would otherwise try to connect again.
        if (_bus || _hasNoBus) {
            return _bus != nullptr;
        }
        GError* error = nullptr;
        if (_busAddress.empty()) {
            _bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        } else {
            // An address leads to a bare connection. These flags make it authenticate as a client
            // and register with the bus, which `g_bus_get_sync` does by itself.
            const auto flags = static_cast<GDBusConnectionFlags>(
                G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
            _bus = g_dbus_connection_new_for_address_sync(_busAddress.c_str(), flags, nullptr, nullptr, &error);
        }
        if (!_bus) {
            _hasNoBus = true;
            WarnOnce(fmt::format("There is no session bus for desktop notifications: {}", TakeMessage(error)));
            return false;
        }
        // The game goes on whatever becomes of the bus.
        g_dbus_connection_set_exit_on_close(_bus, FALSE);
        return true;
    }

    void WarnOnce(const std::string& message)
    {
        // One flag serves all the warnings, so after the first failure of any kind the rest stay
        // silent.
        if (!std::exchange(_hasWarned, true)) {
            Log::Warning("{}", message);
        }
    }

    // Empty for the user's session bus.
    std::string _busAddress;
    GDBusConnection* _bus = nullptr;
    bool _hasNoBus = false;
    bool _hasWarned = false;
};

}

std::unique_ptr<INotificationService> MakeDesktopNotificationService(std::string busAddress)
{
    return std::make_unique<DesktopNotificationService>(std::move(busAddress));
}

}
