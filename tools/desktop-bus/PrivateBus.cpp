/*
 * Starts a dbus-daemon in a temporary folder and can put a recording notification service on it.
 * PrivateBus writes the configuration, spawns the daemon and reads from a pipe the address that
 * clients need. RecordingNotificationService then runs a GLib main loop on its own thread, where
 * HandleCall notes and answers each call, while the caller's thread reads copies of the notes. The
 * two threads share a Serving, whose mutex guards the calls and the outcome of starting up. The
 * bus has to exist before the service, which connects to it in its constructor.
 */
#include "desktop-bus/PrivateBus.h"

#include <gio/gio.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <ostream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace DesktopBus {

namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
// GDBus checks incoming calls against this description and itself refuses other methods and
// argument types. HandleCall relies on that, so its format strings must change along with it.
constexpr const char* ServiceInterface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="Notify"><arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
    <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
    <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/><arg direction="out" type="u"/></method>
  <method name="CloseNotification"><arg direction="in" type="u"/></method>
</interface></node>)";

std::filesystem::path MakeFolder()
{
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real name.
    std::string pattern = std::filesystem::temp_directory_path() / "dustreach-bus-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("no folder for a private bus");
    }
    return pattern;
}

void WriteConfig(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    // With tmpdir the daemon picks the name of its socket in the folder, which is why the address
    // can only be learned from the daemon.
    std::ofstream(file) << R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=)" << folder.string()
                        << R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>)";
}

}

// Returns once the daemon has printed its address. The destructor does not run for a constructor
// that throws, so the failures after the spawn clean up by hand.
PrivateBus::PrivateBus()
    : _folder(MakeFolder())
{
    const std::filesystem::path configFile = _folder / "bus.conf";
    WriteConfig(configFile, _folder);
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("no pipe for the bus's address");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The daemon prints its address to descriptor 1, which this makes the writing end of the pipe.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // Its complaints would keep the caller's own output open after a crash.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{
        "dbus-daemon", "--config-file=" + configFile.string(), "--nofork", "--print-address=1"};
    std::vector<char*> arguments;
    // The pointers lead into the strings, so the words must stay unchanged until the daemon is
    // spawned.
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const int failure = posix_spawnp(&_pid, "dbus-daemon", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, the read below would wait for ever if the daemon died
    // without a word.
    close(output[1]);
    if (failure != 0) {
        close(output[0]);
        std::filesystem::remove_all(_folder);
        throw std::runtime_error("dbus-daemon could not be started: install the package dbus-daemon");
    }
    char character = 0;
    // Reads byte by byte and stops at the line's end, because the daemon keeps running and the
    // pipe need not close.
    while (read(output[0], &character, 1) == 1 && character != '\n') {
        _address += character;
    }
    close(output[0]);
    // The pipe closed before an address came, as happens when the daemon starts but then gives up.
    if (_address.empty()) {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        std::filesystem::remove_all(_folder);
        throw std::runtime_error("dbus-daemon gave no address");
    }
}

PrivateBus::~PrivateBus()
{
    kill(_pid, SIGTERM);
    // Waiting leaves no zombie behind, and makes sure that the daemon is gone before its folder
    // is.
    waitpid(_pid, nullptr, 0);
    std::error_code ignored;
    // Takes an error code, because an exception that left a destructor would end the program.
    std::filesystem::remove_all(_folder, ignored);
}

// Has the form that GoogleTest looks for when it prints a value in a failed check.
void PrintTo(const NotificationCall& call, std::ostream* stream)
{
    *stream << call.method << "(" << call.application << ", " << call.icon << ", " << call.title << ", " << call.text
            << ", " << call.id << ")";
}

// What the two threads share. The mutex guards isReady, failure and calls; isStopping is atomic,
// and the context is set before the thread starts.
struct RecordingNotificationService::Serving {
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool isReady = false;
    std::string failure;
    GMainContext* context = nullptr;
    std::atomic<bool> isStopping = false;
    std::vector<NotificationCall> calls;
    std::thread thread;

    // Runs on the service's thread, from within g_main_context_iteration.
    static void HandleCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
        GVariant* parameters, GDBusMethodInvocation* invocation, void* self)
    {
        auto& serving = *static_cast<Serving*>(self);
        std::scoped_lock lock(serving.mutex);
        if (std::string_view(method) == "Notify") {
            const char *application = nullptr, *icon = nullptr, *title = nullptr, *text = nullptr;
            std::uint32_t replaces = 0;
            gint32 expiry = 0;
            // The & in the format lends pointers into the parameters instead of copying, so the
            // strings are copied into the record while the invocation still holds them. The two @
            // values are skipped with nullptr.
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &application, &replaces, &icon, &title, &text, nullptr,
                nullptr, &expiry);
            // Numbers start at 1 and do not repeat. Closings take up places in the list too, so
            // Notify, CloseNotification, Notify answers 1 and then 3.
            const auto id = static_cast<std::uint32_t>(serving.calls.size() + 1);
            serving.calls.push_back({method, application, icon, title, text, id});
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else {
            std::uint32_t id = 0;
            g_variant_get(parameters, "(u)", &id);
            serving.calls.push_back({method, "", "", "", "", id});
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    // The body of the thread: connects, offers the object, asks for the name, reports how that
    // went, and then handles calls until told to stop. Each step is skipped if an earlier one
    // failed, and the clean-up frees only what was made.
    void Serve(const std::string& address)
    {
        // Must come before the object is registered, since GDBus delivers calls to the context
        // that is the thread's default at that moment.
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        const auto flags = static_cast<GDBusConnectionFlags>(
            G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, &error);
        GDBusNodeInfo* node = bus ? g_dbus_node_info_new_for_xml(ServiceInterface, &error) : nullptr;
        static const GDBusInterfaceVTable methods{&HandleCall, nullptr, nullptr, {}};
        if (node) {
            // Done before the name is requested, so that whoever finds the name finds the object
            // there as well.
            g_dbus_connection_register_object(bus, ServicePath, node->interfaces[0], &methods, this, nullptr, &error);
        }
        if (node && !error) {
            constexpr std::uint32_t DoNotQueue = 4;
            GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", ServiceName, DoNotQueue),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
            if (reply) {
                g_variant_unref(reply);
            }
        }
        {
            // The constructor waits for this. An empty failure means success.
            std::scoped_lock lock(mutex);
            failure = error ? error->message : "";
            isReady = true;
        }
        changed.notify_all();
        // A wake-up that comes before the first wait is kept, so that the end is never missed.
        while (!error && !isStopping) {
            g_main_context_iteration(context, TRUE);
        }
        // Not earlier, because the loop above uses the error to tell whether to run at all.
        g_clear_error(&error);
        if (node) {
            g_dbus_node_info_unref(node);
        }
        if (bus) {
            g_dbus_connection_close_sync(bus, nullptr, nullptr);
            g_object_unref(bus);
        }
        g_main_context_pop_thread_default(context);
    }
};

RecordingNotificationService::RecordingNotificationService(const std::string& busAddress)
    : _serving(std::make_unique<Serving>())
{
    Serving& serving = *_serving;
    serving.context = g_main_context_new();
    // The thread gets its own copy of the address but only a reference to the Serving, which stays
    // put on the heap and is destroyed after the thread is joined.
    serving.thread = std::thread([&serving, busAddress] { serving.Serve(busAddress); });
    std::unique_lock lock(serving.mutex);
    // The condition also covers a thread that was ready before the wait began.
    serving.changed.wait(lock, [&serving] { return serving.isReady; });
    if (!serving.failure.empty()) {
        const std::string failure = serving.failure;
        lock.unlock();
        // With an error, Serve skips its loop and returns, so this does not hang. A thread left
        // unjoined would end the program when the Serving is destroyed.
        serving.thread.join();
        g_main_context_unref(serving.context);
        throw std::runtime_error("no notification service on the private bus: " + failure);
    }
}

RecordingNotificationService::~RecordingNotificationService()
{
    // Set before the wake-up, or the thread could wake, see no reason to stop and go back to
    // waiting. The context is released last, as the thread uses it to its end.
    _serving->isStopping = true;
    g_main_context_wakeup(_serving->context);
    _serving->thread.join();
    g_main_context_unref(_serving->context);
}

// Gives out a copy made under the lock, so the caller can read it while more calls come in.
std::vector<NotificationCall> RecordingNotificationService::Calls() const
{
    std::scoped_lock lock(_serving->mutex);
    return _serving->calls;
}

// Replays the calls in order: after Notify 1, Notify 2 and CloseNotification 1, only 2 is left.
// Closing a number that is not shown changes nothing.
std::vector<NotificationCall> RecordingNotificationService::OnShow() const
{
    std::vector<NotificationCall> onShow;
    for (const NotificationCall& call : Calls()) {
        if (call.method == "Notify") {
            onShow.push_back(call);
        } else {
            std::erase_if(onShow, [&call](const NotificationCall& shown) { return shown.id == call.id; });
        }
    }
    return onShow;
}

}
