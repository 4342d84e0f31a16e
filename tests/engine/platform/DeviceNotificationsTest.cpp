#include "engine/platform/DeviceNotifications.h"

#include "support/EngineTest.h"

#include <gio/gio.h>

#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Engine;

namespace {

/// A message bus of the test's own, so that nothing reaches the desktop of whoever runs the tests.
class PrivateBus {
public:
    PrivateBus()
    {
        _folder.Write("bus.conf",
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=)"
                + _folder.Path().string() + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>)");
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("no pipe for the bus's address");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        // Its complaints would keep the test's own output open after a crash.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string config = "--config-file=" + (_folder.Path() / "bus.conf").string();
        std::vector<std::string> words{"dbus-daemon", config, "--nofork", "--print-address=1"};
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        const int failure = posix_spawnp(&_pid, "dbus-daemon", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (failure != 0) {
            close(output[0]);
            throw std::runtime_error("dbus-daemon could not be started: install the package dbus-daemon");
        }
        char character = 0;
        while (read(output[0], &character, 1) == 1 && character != '\n') {
            _address += character;
        }
        close(output[0]);
        if (_address.empty()) {
            throw std::runtime_error("dbus-daemon gave no address");
        }
    }

    PrivateBus(const PrivateBus&) = delete;

    ~PrivateBus()
    {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

    [[nodiscard]] const std::string& Address() const { return _address; }

private:
    TemporaryFolder _folder;
    pid_t _pid = 0;
    std::string _address;
};

struct ServiceCall {
    std::string method;
    std::string application;
    std::string icon;
    std::string title;
    std::string text;
    std::uint32_t id = 0;

    bool operator==(const ServiceCall&) const = default;
};

void PrintTo(const ServiceCall& call, std::ostream* stream)
{
    *stream << call.method << "(" << call.application << ", " << call.icon << ", " << call.title << ", " << call.text
            << ", " << call.id << ")";
}

/// Serves notifications on the bus from a thread of its own, and writes down every call.
class RecordingService {
public:
    explicit RecordingService(std::string address)
        : _thread([this, address = std::move(address)] { Serve(address); })
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _isReady; });
        if (!_failure.empty()) {
            lock.unlock();
            _thread.join();
            throw std::runtime_error(_failure);
        }
    }

    RecordingService(const RecordingService&) = delete;

    ~RecordingService()
    {
        {
            std::scoped_lock lock(_mutex);
            if (_loop) {
                g_main_loop_quit(_loop);
            }
        }
        _thread.join();
    }

    [[nodiscard]] std::vector<ServiceCall> Calls() const
    {
        std::scoped_lock lock(_mutex);
        return _calls;
    }

private:
    static constexpr const char* Interface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="Notify"><arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
    <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
    <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/><arg direction="out" type="u"/></method>
  <method name="CloseNotification"><arg direction="in" type="u"/></method>
</interface></node>)";

    static void HandleCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
        GVariant* parameters, GDBusMethodInvocation* invocation, void* self)
    {
        auto& service = *static_cast<RecordingService*>(self);
        std::scoped_lock lock(service._mutex);
        if (std::string_view(method) == "Notify") {
            const char *application = nullptr, *icon = nullptr, *title = nullptr, *text = nullptr;
            std::uint32_t replaces = 0;
            gint32 expiry = 0;
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &application, &replaces, &icon, &title, &text, nullptr,
                nullptr, &expiry);
            const auto id = static_cast<std::uint32_t>(service._calls.size() + 1);
            service._calls.push_back({method, application, icon, title, text, id});
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else {
            std::uint32_t id = 0;
            g_variant_get(parameters, "(u)", &id);
            service._calls.push_back({method, "", "", "", "", id});
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    void Serve(const std::string& address)
    {
        GMainContext* context = g_main_context_new();
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        const auto flags = static_cast<GDBusConnectionFlags>(
            G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, &error);
        GDBusNodeInfo* node = bus ? g_dbus_node_info_new_for_xml(Interface, &error) : nullptr;
        static const GDBusInterfaceVTable calls{&HandleCall, nullptr, nullptr, {}};
        if (node) {
            g_dbus_connection_register_object(
                bus, "/org/freedesktop/Notifications", node->interfaces[0], &calls, this, nullptr, &error);
            constexpr std::uint32_t DoNotQueue = 4;
            GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.Notifications", DoNotQueue), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
            if (reply) {
                g_variant_unref(reply);
            }
        }
        GMainLoop* loop = g_main_loop_new(context, FALSE);
        {
            std::scoped_lock lock(_mutex);
            _failure = error ? error->message : "";
            _loop = error ? nullptr : loop;
            _isReady = true;
        }
        _changed.notify_all();
        if (!error) {
            g_main_loop_run(loop);
        }
        g_clear_error(&error);
        g_main_loop_unref(loop);
        if (node) {
            g_dbus_node_info_unref(node);
        }
        if (bus) {
            g_dbus_connection_close_sync(bus, nullptr, nullptr);
            g_object_unref(bus);
        }
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _isReady = false;
    std::string _failure;
    GMainLoop* _loop = nullptr;
    std::vector<ServiceCall> _calls;
    std::thread _thread;
};

class DeviceNotificationsTest : public EngineTest {
protected:
    DeviceNotificationsTest()
    {
        DeviceNotifications::SetService(MakeDesktopNotificationService(_bus.Address()));
        DeviceNotifications::SetIcon("/game/icon.png");
    }

    void LoseFocus() { Application::Current().SetFocus(false); }

    ServiceCall Shown(const std::string& title, const std::string& text, std::uint32_t id) const
    {
        return {"Notify", "Dustreach", "/game/icon.png", title, text, id};
    }

    PrivateBus _bus;
    RecordingService _service{_bus.Address()};
};

TEST_F(DeviceNotificationsTest, ShowsWhatFallsDueWhileTheWindowIsAway)
{
    DeviceNotifications::Schedule("Nails are ready", "Come back for 3 nails", 60);
    DeviceNotifications::Schedule("The saloon is repaired", "It opens its doors", 600);
    RunSeconds(30.0f);
    LoseFocus();
    RunSeconds(29.0f);
    EXPECT_THAT(_service.Calls(), testing::IsEmpty());

    RunSeconds(2.0f);
    EXPECT_THAT(_service.Calls(), testing::ElementsAre(Shown("Nails are ready", "Come back for 3 nails", 1)));
    ASSERT_EQ(DeviceNotifications::Pending().size(), 1u);
    EXPECT_EQ(DeviceNotifications::Pending()[0].title, "The saloon is repaired");
}

TEST_F(DeviceNotificationsTest, WaitsWhileTheWindowIsInFront)
{
    DeviceNotifications::Schedule("Nails are ready", "Come back", 10);
    RunSeconds(20.0f);
    EXPECT_THAT(_service.Calls(), testing::IsEmpty());
    LoseFocus();
    RunFrames(1);
    EXPECT_THAT(_service.Calls(), testing::ElementsAre(Shown("Nails are ready", "Come back", 1)));
}

TEST_F(DeviceNotificationsTest, CancellingTakesBackThoseAlreadyShown)
{
    DeviceNotifications::Schedule("Nails are ready", "Come back", 5);
    DeviceNotifications::Schedule("The saloon is repaired", "It opens", 600);
    LoseFocus();
    RunSeconds(10.0f);
    DeviceNotifications::CancelAll();

    EXPECT_THAT(_service.Calls(),
        testing::ElementsAre(
            Shown("Nails are ready", "Come back", 1), ServiceCall{"CloseNotification", "", "", "", "", 1}));
    EXPECT_THAT(DeviceNotifications::Pending(), testing::IsEmpty());
    EXPECT_THAT(DeviceNotifications::Shown(), testing::IsEmpty());
    // Nothing is left to come back after a restart either.
    RestartEngine();
    EXPECT_THAT(DeviceNotifications::Pending(), testing::IsEmpty());
}

TEST_F(DeviceNotificationsTest, RestartBringsBackOnlyWhatIsStillAhead)
{
    DeviceNotifications::Schedule("Nails are ready", "Come back", 60);
    DeviceNotifications::Schedule("The saloon is repaired", "It opens", 600);
    RunSeconds(120.0f);
    RestartEngine();
    DeviceNotifications::SetService(MakeDesktopNotificationService(_bus.Address()));
    DeviceNotifications::SetIcon("/game/icon.png");

    ASSERT_EQ(DeviceNotifications::Pending().size(), 1u);
    EXPECT_EQ(DeviceNotifications::Pending()[0].fireTime, static_cast<std::int64_t>(StartUtc) + 600);
    LoseFocus();
    RunSeconds(490.0f);
    EXPECT_THAT(_service.Calls(), testing::ElementsAre(Shown("The saloon is repaired", "It opens", 1)));
}

/// Without a bus, or with nobody serving notifications on it.
TEST(DesktopNotificationServiceTest, GoesOnQuietlyWithNobodyToShowThem)
{
    PrivateBus emptyBus;
    const std::string addresses[] = {"unix:path=/nonexistent/bus", emptyBus.Address()};
    for (const std::string& address : addresses) {
        std::vector<std::string> warnings;
        RunOptions options;
        TemporaryFolder data;
        options.dataFolder = data.Path();
        options.logSink = [&warnings](LogLevel level, std::string_view message) {
            if (level != LogLevel::Info) {
                warnings.emplace_back(message);
            }
        };
        Application application(options);
        const auto service = MakeDesktopNotificationService(address);
        EXPECT_EQ(service->Show("Nails are ready", "Come back", ""), std::nullopt) << address;
        EXPECT_EQ(service->Show("Nails are ready", "Come back", ""), std::nullopt) << address;
        service->Close(1);
        EXPECT_EQ(warnings.size(), 1u) << address;
    }
}

}
