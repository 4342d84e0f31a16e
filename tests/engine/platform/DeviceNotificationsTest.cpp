/*
 * Checks when scheduled notifications reach the desktop, by recording the calls that arrive on a
 * private message bus. The fixture connects the engine to that bus, and each test schedules
 * notifications, moves the game's time and focus, and compares the recorded calls with the pending
 * list. Restarts check what is kept between runs. The last test uses the desktop service directly,
 * with nothing there to answer it.
 */
#include "engine/platform/DeviceNotifications.h"

#include "desktop-bus/PrivateBus.h"
#include "support/EngineTest.h"

using namespace Engine;
using DesktopBus::NotificationCall;
using DesktopBus::PrivateBus;

namespace {

class DeviceNotificationsTest : public EngineTest {
protected:
    DeviceNotificationsTest()
    {
        DeviceNotifications::SetService(MakeDesktopNotificationService(_bus.Address()));
        DeviceNotifications::SetIcon("/game/icon.png");
    }

    void LoseFocus() { Application::Current().SetFocus(false); }

    // The call expected on the bus for one notification. The tests expect the first one shown to
    // get id 1.
    NotificationCall Shown(const std::string& title, const std::string& text, std::uint32_t id) const
    {
        return {"Notify", "Dustreach", "/game/icon.png", title, text, id};
    }

    // Declared before the recording service, which needs its address while being built and is
    // destroyed before it.
    PrivateBus _bus;
    DesktopBus::RecordingNotificationService _service{_bus.Address()};
};

TEST_F(DeviceNotificationsTest, ShowsWhatFallsDueWhileTheWindowIsAway)
{
    DeviceNotifications::Schedule("Nails are ready", "Come back for 3 nails", 60);
    DeviceNotifications::Schedule("The saloon is repaired", "It opens its doors", 600);
    // 30 and 29 seconds make 59, one short of the first notification. The 2 seconds further on
    // reach 61, past 60 but far from 600.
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
    // Falls due at 10 seconds with the window in front, and is still held at 20. The first frame
    // without focus shows it, so it is delayed and not dropped.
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

    // The shown notification is closed by its id, while the pending one is dropped without any
    // call.
    EXPECT_THAT(_service.Calls(),
        testing::ElementsAre(
            Shown("Nails are ready", "Come back", 1), NotificationCall{"CloseNotification", "", "", "", "", 1}));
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
    // At 120 seconds the first is overdue but unshown, since the window has focus. The restart
    // drops it and keeps the second.
    RunSeconds(120.0f);
    RestartEngine();
    DeviceNotifications::SetService(MakeDesktopNotificationService(_bus.Address()));
    DeviceNotifications::SetIcon("/game/icon.png");

    ASSERT_EQ(DeviceNotifications::Pending().size(), 1u);
    // The time is absolute, so the restart doesn't put it off.
    EXPECT_EQ(DeviceNotifications::Pending()[0].fireTime, static_cast<std::int64_t>(StartUtc) + 600);
    LoseFocus();
    // 120 and 490 seconds make 610, just past the 600 at which it falls due.
    RunSeconds(490.0f);
    EXPECT_THAT(_service.Calls(), testing::ElementsAre(Shown("The saloon is repaired", "It opens", 1)));
}

/// Without a bus, or with nobody serving notifications on it.
TEST(DesktopNotificationServiceTest, GoesOnQuietlyWithNobodyToShowThem)
{
    PrivateBus emptyBus;
    const std::string addresses[] = {"unix:path=/nonexistent/bus", emptyBus.Address()};
    for (const std::string& address : addresses) {
        // Declared before the application, as is the folder, so that both outlive it and its log
        // sink.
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
        // The second failure must add no warning, and neither may closing an id that was never
        // shown: one warning per service in all.
        EXPECT_EQ(service->Show("Nails are ready", "Come back", ""), std::nullopt) << address;
        service->Close(1);
        EXPECT_EQ(warnings.size(), 1u) << address;
    }
}

}
