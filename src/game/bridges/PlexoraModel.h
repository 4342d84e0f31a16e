#pragma once

#include "game/bridges/AdPlacement.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class AdSettings;
class InterstitialPanelViewModel;
class SettingsModel;
class TimeModel;
class UIModel;
struct TaskSettings;

/// The game's one bridge to the publisher's SDK. It decides when to ask for ads, reports the story's progress and opens
/// the maker's pages. It has loaded once the SDK has started. A null task means that the scene has no current one.
class PlexoraModel final : public ModelBase, public IUpdateListener, public IOnApplicationFocusListener {
public:
    PlexoraModel(SettingsModel& settings, UIModel& ui, TimeModel& time);

    /// A placement's video came or went. It is looked at once a second of session time, and after every video.
    Event<AdPlacement, bool> RewardedAdHasBecameAvailable;

    [[nodiscard]] bool IsRewardedVideoAvailable(AdPlacement placement) const;
    /// The callback gets false at once when no video can be shown. The caller names itself and is kept until the
    /// callback has run, so a view model still pays after its window has closed; only one that was destroyed misses it.
    void ShowRewardedVideo(AdPlacement placement, Object* caller, std::function<void(bool wasWatched)> callback);

    /// Starts the countdown to an interstitial, if one is due. `onEnded` runs afterwards, if the caller still lives.
    bool TryShowInterstitial(
        AdPlacement placement, Scene scene, const TaskSettings* task, Object* caller, std::function<void()> onEnded);
    [[nodiscard]] bool InterstitialsEnabled() const { return _interstitialsEnabled; }
    void SetInterstitialsEnabled(bool isEnabled) { _interstitialsEnabled = isEnabled; }
    [[nodiscard]] bool IsInterstitialInProgress() const { return _interstitialPlacement != AdPlacement::None; }
    [[nodiscard]] float TimeLeftBeforeInterstitial() const;
    [[nodiscard]] float InterstitialDelay() const;

    /// Once a run, when the story has come far enough.
    void TryShowBanner(Scene scene, const TaskSettings* task);
    void EnableAdBannerAutoRefresh(bool enable);
    void SetNoAdsPurchased();
    void TryShowRateUs(const TaskSettings* task);

    void SendTaskStartedEvent(const TaskSettings& task);
    void SendTaskCompletedEvent(const TaskSettings& task);
    void SendEvent(std::string eventName, std::string context);
    void SendSoftIncomeEvent(int amount, int total, std::string_view place);
    void SendSoftOutcomeEvent(int amount, int total, std::string_view place);
    void SendHardIncomeEvent(int amount, int total, std::string_view place);
    void SendHardOutcomeEvent(int amount, int total, std::string_view place);
    void TryLogGameLoadTime();

    /// The version to show to the player; the remote configuration may replace it.
    [[nodiscard]] const std::string& GetAppVersion() const;
    /// The application's own version, which saved data is compared with.
    [[nodiscard]] const std::string& GetAppVersionInEngineFormat() const;

    // A page whose address is not set shows a toast that says so.
    void ShowSupportPage();
    void ShowHelpPage();
    void ShowDiscordPage();
    void ShowInstagramPage();
    void ShowFacebookPage();
    void ShowGdpr();

    void Update() override;
    void OnApplicationFocus(bool focus) override;

private:
    /// The "links" section of services.json.
    struct Links {
        /// It ends with the query key of the form's first field.
        std::string supportForm;
        std::string helpArticle;
        std::string chatInvitePrefix;
        std::string instagram;
        std::string facebook;

        void Describe(Fields& fields);
    };

    static constexpr float Never = std::numeric_limits<float>::max();

    void LoadAssets() override;
    [[nodiscard]] bool AreAssetsLoaded() const override;

    /// Every placement counts as without a video until the next look; nothing is raised.
    void UpdateAdsStatus();
    void RewardedAdAvailabilityCheckOverTime();
    void UpdateRewardAdAvailability(AdPlacement placement);

    [[nodiscard]] bool HasStoryReachedInterstitials(Scene scene, const TaskSettings* task) const;
    void ShowInterstitialInternal();
    void InterstitialCallback();
    [[nodiscard]] bool HasStoryReachedBanner(Scene scene, const TaskSettings* task) const;

    [[nodiscard]] const AdSettings& Ads() const;
    [[nodiscard]] bool IsExpeditionScene(Scene scene) const;
    [[nodiscard]] int SceneIndex(Scene scene) const;
    [[nodiscard]] bool IsAtOrPast(int taskIndex, Scene scene, const TaskSettings& task) const;
    [[nodiscard]] std::optional<int> AnalyticsLevel(const TaskSettings& task) const;
    void ShowLinkUnavailable();

    SettingsModel& _settings;
    UIModel& _ui;
    TimeModel& _time;
    Links _links;

    std::map<AdPlacement, bool> _rewardedVideoAdAvailability;
    float _timeToCheckRewardAdAvailability = 0.0f;

    bool _interstitialsEnabled = true;
    AdPlacement _interstitialPlacement = AdPlacement::None;
    float _timeToShowInterstitial = Never;
    Event<> _interstitialEnded;
    Ref<InterstitialPanelViewModel> _interstitialPanelViewModel;

    bool _isBannerShown = false;
    bool _isBannerAutoRefreshEnabled = true;
};

}
