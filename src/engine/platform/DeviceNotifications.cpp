/*
 * Keeps a list of notifications waiting for their time and hands those that fall due to a
 * notification service during the Deliver phase of a frame. One State per run holds the pending
 * list, the shown entries with the service's ids, the service and the icon, and the functions
 * below all work on it. Its first use reads the saved list back and starts the per-frame check.
 * The list is saved again after scheduling, showing or cancelling.
 */
#include "engine/platform/DeviceNotifications.h"

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"

namespace Engine {

void PendingNotification::Describe(Fields& fields)
{
    fields.Optional("title", title);
    fields.Optional("text", text);
    fields.Optional("fireTime", fireTime);
}

namespace DeviceNotifications {

namespace {

constexpr std::string_view PendingFile = "notifications.json";

struct ShownNotification {
    PendingNotification notification;
    std::uint32_t id = 0;
};

class State final : public Object {
public:
    State()
    {
        Restore();
        Frame::On(Phase::Deliver).Subscribe(this, &State::ShowDue);
    }

    std::vector<PendingNotification> pending;
    std::vector<ShownNotification> shown;
    std::unique_ptr<INotificationService> service;
    std::string icon;

    INotificationService& Service()
    {
        if (!service) {
            service = MakeDesktopNotificationService();
        }
        return *service;
    }

    void Keep()
    {
        Guarded([this] { DataFolder::Write(PendingFile, ToJsonText(pending)); });
    }

private:
    /// Those whose time came while the game was closed are gone: the player was not there to see them.
    void Restore()
    {
        const std::optional<std::string> text = DataFolder::Read(PendingFile);
        if (!text || !FromJsonText(*text, pending)) {
            return;
        }
        const std::int64_t now = Time::UtcNow();
        // An entry due at this very second goes too. The shorter list is not written here: the
        // file keeps the old entries until the next Keep, and another restart would drop them
        // again.
        std::erase_if(pending, [now](const PendingNotification& entry) { return entry.fireTime <= now; });
    }

    void ShowDue()
    {
        // Asked each time, so that a game that starts in the background shows what a restart brought back.
        if (pending.empty() || Application::Current().HasFocus()) {
            return;
        }
        const std::int64_t now = Time::UtcNow();
        // Entries still ahead move to the front and the due ones form the tail, both in their old
        // order. At now = 100, fire times 90, 120, 100 become 120, 90, 100, and due covers the
        // last two.
        const auto due = std::ranges::stable_partition(
            pending, [now](const PendingNotification& entry) { return entry.fireTime > now; });
        if (due.empty()) {
            return;
        }
        std::vector<PendingNotification> toShow(due.begin(), due.end());
        pending.erase(due.begin(), due.end());
        // Saved before anything is shown, so an entry that the service fails to show is not tried
        // again.
        Keep();
        for (PendingNotification& entry : toShow) {
            if (const auto id = Service().Show(entry.title, entry.text, icon)) {
                shown.push_back({std::move(entry), *id});
            }
        }
    }
};

State& Current()
{
    return PerRun<State>::Get();
}

}

void Schedule(std::string title, std::string text, std::int64_t seconds)
{
    State& state = Current();
    // With zero or negative seconds the entry is due at the next check made while the game lacks
    // focus.
    state.pending.push_back({std::move(title), std::move(text), Time::UtcNow() + seconds});
    state.Keep();
}

void CancelAll()
{
    State& state = Current();
    for (const ShownNotification& entry : std::exchange(state.shown, {})) {
        state.Service().Close(entry.id);
    }
    if (!state.pending.empty()) {
        state.pending.clear();
        state.Keep();
    }
}

const std::vector<PendingNotification>& Pending()
{
    return Current().pending;
}

std::vector<PendingNotification> Shown()
{
    std::vector<PendingNotification> shown;
    for (const ShownNotification& entry : Current().shown) {
        shown.push_back(entry.notification);
    }
    return shown;
}

void SetService(std::unique_ptr<INotificationService> service)
{
    // A null service makes the next use create the desktop's again. CancelAll closes ids on
    // whichever service is set then, so set it before anything is shown.
    Current().service = std::move(service);
}

void SetIcon(std::string icon)
{
    Current().icon = std::move(icon);
}

}

}
