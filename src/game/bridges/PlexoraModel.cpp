/*
 * Runs two timers on session time: one polls the SDK for rewarded videos, the other counts down to
 * an interstitial. Update compares both deadlines with the clock. An interstitial passes from
 * TryShowInterstitial, which opens the panel, through ShowInterstitialInternal to
 * InterstitialCallback, which closes it, and the stored placement marks it as in progress
 * throughout. Banners and interstitials are held back until the story reaches a scene and task set
 * remotely, while the other methods hand events and links to the SDK.
 */
#include "game/bridges/PlexoraModel.h"

#include "engine/platform/ServiceSettings.h"
#include "engine/platform/Url.h"
#include "game/bridges/AdSettings.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/hud/ads/InterstitialPanel.h"
#include "game/ui/hud/ads/InterstitialPanelViewModel.h"
#include "sdk/Plexora.h"

namespace Dustreach {

namespace {

constexpr float SecondsBetweenRewardedAdAvailabilityUpdate = 1.0f;

/// Opens a page whose address has something appended. Without the address there is nothing to append to.
void OpenLinkWith(const std::string& address, const std::string& suffix)
{
    Plexora::OpenLink(address.empty() ? address : address + suffix);
}

}

void PlexoraModel::Links::Describe(Fields& fields)
{
    fields.Optional("supportForm", supportForm);
    fields.Optional("helpArticle", helpArticle);
    fields.Optional("chatInvitePrefix", chatInvitePrefix);
    fields.Optional("instagram", instagram);
    fields.Optional("facebook", facebook);
}

PlexoraModel::PlexoraModel(SettingsModel& settings, UIModel& ui, TimeModel& time)
    : _settings(settings)
    , _ui(ui)
    , _time(time)
    , _links(ServiceSettings::Read<Links>("links"))
{
    // Subscribed before any page can be opened through this model, so an unset address always has
    // a listener to show the toast.
    Plexora::LinkUnavailable().Subscribe(this, &PlexoraModel::ShowLinkUnavailable);
    UpdateAdsStatus();
}

void PlexoraModel::LoadAssets()
{
    PlexoraConfig::Init();
}

// LoadAssets only starts the SDK; this reports when it is ready.
bool PlexoraModel::AreAssetsLoaded() const
{
    return Plexora::Initialized();
}

void PlexoraModel::Update()
{
    // The deadline starts at 0, so the first update checks at once. The interstitial's starts at
    // Never, so that branch stays idle until a countdown sets it.
    if (_timeToCheckRewardAdAvailability <= SessionClock::Now()) {
        RewardedAdAvailabilityCheckOverTime();
    }
    if (_timeToShowInterstitial <= SessionClock::Now()) {
        ShowInterstitialInternal();
    }
}

void PlexoraModel::OnApplicationFocus(bool focus)
{
    // Availability may have changed while the game was in the background, so it is read again
    // without waiting for the timer.
    if (focus) {
        RewardedAdAvailabilityCheckOverTime();
    }
}

bool PlexoraModel::IsRewardedVideoAvailable(AdPlacement placement) const
{
    return Plexora::RewardedAvailable(EnumName(placement));
}

void PlexoraModel::ShowRewardedVideo(AdPlacement placement, Object* caller, std::function<void(bool)> callback)
{
    // The model is held by a Handle, which is tested before use and does not keep it alive. The
    // caller is held by a Ref, so the pointer stays valid but the object may have been destroyed,
    // hence IsAlive. Availability is read again last, after the callback has dealt with the
    // reward.
    Plexora::ShowRewarded(EnumName(placement),
        [self = Handle<PlexoraModel>(this), caller = Ref<Object>(caller), callback = std::move(callback)](
            bool wasWatched) {
            if (caller->IsAlive()) {
                callback(wasWatched);
            }
            if (self) {
                self->RewardedAdAvailabilityCheckOverTime();
            }
        });
}

// As the flags drop silently, the next check raises true for a placement that still has a video,
// even if its listeners have heard true before.
void PlexoraModel::UpdateAdsStatus()
{
    for (const AdPlacement placement : EnumValues<AdPlacement>()) {
        _rewardedVideoAdAvailability[placement] = false;
    }
}

void PlexoraModel::RewardedAdAvailabilityCheckOverTime()
{
    for (const AdPlacement placement : EnumValues<AdPlacement>()) {
        UpdateRewardAdAvailability(placement);
    }
    // Every check moves the deadline, including those after a video or on focus: one made at 10.4
    // puts the timed check at 11.4.
    _timeToCheckRewardAdAvailability = SessionClock::Now() + SecondsBetweenRewardedAdAvailabilityUpdate;
}

void PlexoraModel::UpdateRewardAdAvailability(AdPlacement placement)
{
    const bool isAvailable = IsRewardedVideoAvailable(placement);
    // The new state is stored before the event goes out, and only a change raises it: the readings
    // false, true, true raise it once.
    if (std::exchange(_rewardedVideoAdAvailability[placement], isAvailable) != isAvailable) {
        RewardedAdHasBecameAvailable.Raise(placement, isAvailable);
    }
}

bool PlexoraModel::TryShowInterstitial(
    AdPlacement placement, Scene scene, const TaskSettings* task, Object* caller, std::function<void()> onEnded)
{
    // The cheap local tests come first. None is refused because it also stands for "nothing in
    // progress", and a second request is refused while one is running, so it cannot replace the
    // first one's deadline or panel.
    if (!_interstitialsEnabled || placement == AdPlacement::None || IsInterstitialInProgress()
        || !Plexora::InterstitialAvailable(EnumName(placement)) || !HasStoryReachedInterstitials(scene, task)) {
        return false;
    }

    _interstitialPlacement = placement;
    // With a delay of 3 seconds, a request at 100 is shown in the first update at or after 103.
    _timeToShowInterstitial = SessionClock::Now() + InterstitialDelay();
    if (onEnded) {
        _interstitialEnded.Subscribe(caller, std::move(onEnded));
    }
    _interstitialPanelViewModel = Make<InterstitialPanelViewModel>(*this, _time);
    _ui.ShowOverlayingPanel<InterstitialPanel>().Init(_interstitialPanelViewModel);
    return true;
}

// Without a countdown this is a huge number, because the deadline is then Never.
float PlexoraModel::TimeLeftBeforeInterstitial() const
{
    return _timeToShowInterstitial - SessionClock::Now();
}

float PlexoraModel::InterstitialDelay() const
{
    return Ads().InterstitialsDelay();
}

bool PlexoraModel::HasStoryReachedInterstitials(Scene scene, const TaskSettings* task) const
{
    const int sceneIndex = SceneIndex(scene);
    const int firstScene = Ads().SceneToStartShowInterstitials();
    // An expedition scene may be absent from the sequence and so have index -1. It is let through
    // here and judged by its task below.
    if (sceneIndex < firstScene && !IsExpeditionScene(scene)) {
        return false;
    }
    // With first scene 2 and first task 5, scene 3 passes with any task, and scene 2 passes from
    // task 5 on or without a task.
    return sceneIndex > firstScene || !task || IsAtOrPast(Ads().TaskToStartShowInterstitials(), scene, *task);
}

void PlexoraModel::ShowInterstitialInternal()
{
    // Cleared first, or the next update would start the same interstitial again. The placement
    // stays set until the callback, so new requests are still refused.
    _timeToShowInterstitial = Never;
    _interstitialPanelViewModel->InterstitialShowStarted();

    const std::string placement = EnumName(_interstitialPlacement);
    // The ad may have gone during the countdown. The ending then runs without it, so the panel
    // closes and the caller's `onEnded` is not lost.
    if (!Plexora::InterstitialAvailable(placement)) {
        InterstitialCallback();
        return;
    }
    Plexora::ShowInterstitial(placement, [self = Handle<PlexoraModel>(this)] {
        if (self) {
            self->InterstitialCallback();
        }
    });
}

void PlexoraModel::InterstitialCallback()
{
    _interstitialPlacement = AdPlacement::None;
    // The event is swapped for an empty one before it is raised, so a subscriber hears about one
    // interstitial and not the later ones.
    std::exchange(_interstitialEnded, {}).Raise();
    _interstitialPanelViewModel = nullptr;
    _ui.HideOverlayingPanel<InterstitialPanel>();
}

void PlexoraModel::TryShowBanner(Scene scene, const TaskSettings* task)
{
    if (!_isBannerShown && HasStoryReachedBanner(scene, task)) {
        Plexora::ShowBanner();
        _isBannerShown = true;
    }
}

bool PlexoraModel::HasStoryReachedBanner(Scene scene, const TaskSettings* task) const
{
    const int sceneIndex = SceneIndex(scene);
    const int firstScene = Ads().SceneToStartShowBanner();
    // With first scene 2, scene 1 and a scene outside the sequence (-1) fail, and scene 3 passes
    // whatever its task. Scene 2 itself needs a task, unlike the interstitial rule, where a null
    // task passes.
    if (sceneIndex != firstScene) {
        return sceneIndex > firstScene;
    }
    return task && IsAtOrPast(Ads().TaskToStartShowBanner(), scene, *task);
}

void PlexoraModel::EnableAdBannerAutoRefresh(bool enable)
{
    // The flag starts as true, so a first call with true does nothing. While the remote switch is
    // off, neither the flag nor the SDK is touched.
    if (!Ads().EnableBannerAutoRefreshOptimization() || enable == _isBannerAutoRefreshEnabled) {
        return;
    }
    _isBannerAutoRefreshEnabled = enable;
    if (enable) {
        Plexora::StartBannerAutoRefresh();
    } else {
        Plexora::StopBannerAutoRefresh();
    }
}

void PlexoraModel::SetNoAdsPurchased()
{
    Plexora::NoAds();
    _ui.UpdateAdBannerStatus(false);
    UpdateAdsStatus();
}

void PlexoraModel::TryShowRateUs(const TaskSettings* task)
{
    if (!task) {
        return;
    }
    const int number = _settings.GetAbsoluteTaskNumber(*task);
    if (number == -1) {
        // The match is exact, not "at or past", so a player already beyond that task is not asked.
        OrvoLogger::LogError("Task {} number not found.", task->name);
    } else if (number == Ads().TaskToShowRateUs()) {
        Plexora::ShowRatePopup();
    }
}

void PlexoraModel::SendTaskStartedEvent(const TaskSettings& task)
{
    if (const std::optional<int> level = AnalyticsLevel(task)) {
        Plexora::LevelStart(*level);
    }
}

void PlexoraModel::SendTaskCompletedEvent(const TaskSettings& task)
{
    if (const std::optional<int> level = AnalyticsLevel(task)) {
        Plexora::LevelComplete(*level);
    }
}

std::optional<int> PlexoraModel::AnalyticsLevel(const TaskSettings& task) const
{
    const int number = _settings.GetAbsoluteTaskNumber(task);
    if (number == -1) {
        OrvoLogger::LogError("Analytics id for task {} not found.", task.name);
        return std::nullopt;
    }
    // Absolute numbers count from 0 and levels from 1, so task 0 is sent as level 1. A task
    // without a number sends no event.
    return number + 1;
}

void PlexoraModel::SendEvent(std::string eventName, std::string context)
{
    Plexora::SendEvent(std::move(eventName), std::move(context));
}

void PlexoraModel::SendSoftIncomeEvent(int amount, int total, std::string_view place)
{
    Plexora::SoftIncome(amount, total, place);
}

void PlexoraModel::SendSoftOutcomeEvent(int amount, int total, std::string_view place)
{
    Plexora::SoftOutcome(amount, total, place);
}

void PlexoraModel::SendHardIncomeEvent(int amount, int total, std::string_view place)
{
    Plexora::HardIncome(amount, total, place);
}

void PlexoraModel::SendHardOutcomeEvent(int amount, int total, std::string_view place)
{
    Plexora::HardOutcome(amount, total, place);
}

void PlexoraModel::TryLogGameLoadTime()
{
    Plexora::LogGameLoadTime();
}

const std::string& PlexoraModel::GetAppVersion() const
{
    return Plexora::Info().gameVersion;
}

const std::string& PlexoraModel::GetAppVersionInEngineFormat() const
{
    return Application::Current().Options().version;
}

void PlexoraModel::ShowSupportPage()
{
    const Plexora::PlexoraInfo& info = Plexora::Info();
    // The device id comes first without a key, as the address already ends with one. Each value is
    // escaped so that a character such as & cannot split the query.
    OpenLinkWith(_links.supportForm,
        fmt::format("{}&tf_25544940572689={}&tf_25544631348369={}&tf_25544632113937={}", Url::Escape(info.deviceId),
            Url::Escape(info.gameVersion), Url::Escape(info.deviceModel), Url::Escape(info.deviceOS)));
}

void PlexoraModel::ShowHelpPage()
{
    Plexora::OpenLink(_links.helpArticle);
}

void PlexoraModel::ShowDiscordPage()
{
    OpenLinkWith(_links.chatInvitePrefix, Url::Escape(PlexoraConfig::RemoteConfig().discordChannel));
}

void PlexoraModel::ShowInstagramPage()
{
    Plexora::OpenLink(_links.instagram);
}

void PlexoraModel::ShowFacebookPage()
{
    Plexora::OpenLink(_links.facebook);
}

void PlexoraModel::ShowGdpr()
{
    Plexora::ShowGDPRPopup();
}

void PlexoraModel::ShowLinkUnavailable()
{
    UI::ShowFloatingText(_ui, "This link is not set up");
}

const AdSettings& PlexoraModel::Ads() const
{
    return _settings.Remote().GetAdSettings();
}

bool PlexoraModel::IsExpeditionScene(Scene scene) const
{
    const auto expeditions = _settings.Local().Expeditions().AllExpeditions();
    return std::ranges::any_of(
        expeditions, [scene](const Ref<ExpeditionSettings>& expedition) { return expedition->scene == scene; });
}

// Gives -1 for a scene outside the sequence, which callers compare as earlier than scene 0.
int PlexoraModel::SceneIndex(Scene scene) const
{
    const std::vector<Scene>& sequence = _settings.Local().GlobalProgress().scenesSequence;
    const auto found = std::ranges::find(sequence, scene);
    return found != sequence.end() ? static_cast<int>(found - sequence.begin()) : -1;
}

bool PlexoraModel::IsAtOrPast(int taskIndex, Scene scene, const TaskSettings& task) const
{
    const int index = _settings.Local().Tasks().IndexOf(scene, task);
    // The test for -1 matters when the threshold is negative too: an unknown task would otherwise
    // pass -1 >= -1.
    return index != -1 && index >= taskIndex;
}

}
