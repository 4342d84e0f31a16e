/*
 * Stands in for an ad network: it records what the game asks for and raises ad events when the
 * test calls for them. The game's side comes in through the private overrides, while the test uses
 * the public fields and methods. A load is answered by itself one frame later, but after a show
 * nothing happens until the test pays, closes or fails the ad.
 */
#pragma once

#include "sdk/ads/IAdMediation.h"

/// An ad network that does what the test says. Loads are answered on the next frame; a shown ad stays until the test
/// ends it.
class ScriptedAdMediation final : public Plexora::IAdMediation {
public:
    using AdFormat = Plexora::AdFormat;

    // Read when the load is answered, not when it is requested, so a change made before the next
    // frame still counts.
    bool failsToLoad = false;
    bool isInGdprRegion = false;
    double revenue = 0.0;

    /// Unscaled seconds.
    std::map<AdFormat, std::vector<float>> loadTimes;
    // The last entry is also the placement reported by later events of every format: after shows
    // at "shop" and then "map", each event says "map".
    std::vector<std::string> shownPlacements;
    // Names only; the values are dropped.
    std::vector<std::string> extraParameters;
    std::vector<bool> autoRefreshCalls;
    bool isBannerVisible = false;
    bool hasConsent = false;
    bool hasShownConsentFlow = false;

    void Pay(AdFormat format) { Callbacks(format).RevenuePaid.Raise(Ad(format)); }
    void Close(AdFormat format) { Callbacks(format).Hidden.Raise(Ad(format)); }
    void FailToDisplay(AdFormat format) { Callbacks(format).DisplayFailed.Raise(Error()); }
    // The reward comes before the ad is hidden. `Close` alone plays a viewer who leaves early and
    // earns nothing.
    void WatchToTheEnd()
    {
        Callbacks(AdFormat::Rewarded).RewardReceived.Raise(Ad(AdFormat::Rewarded));
        Close(AdFormat::Rewarded);
    }

private:
    void Start(const std::string&) override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    std::vector<Plexora::MediatedNetwork> Networks() const override { return {{"Acme", "1.2", "3.4"}}; }
    bool IsTablet() const override { return false; }
    void ShowDebugger() override {}
    void SetLocalExtraParameter(const std::string&, std::string_view name, const std::string&) override
    {
        extraParameters.emplace_back(name);
    }

    void Load(AdFormat format, const std::string&) override
    {
        loadTimes[format].push_back(Engine::Time::UnscaledNow());
        Engine::CallNextFrame(this, [this, format] { AnswerLoad(format); });
    }
    bool IsReady(AdFormat format) const override { return _ready.contains(format); }
    // Showing uses up the loaded ad, so `IsReady` is false for this format until another load
    // succeeds.
    void Show(AdFormat format, const std::string& placement) override
    {
        _ready.erase(format);
        shownPlacements.push_back(placement);
    }

    void CreateBanner(const std::string&, Engine::Color) override {}
    void SetBannerVisible(bool isVisible) override { isBannerVisible = isVisible; }
    void SetBannerAutoRefresh(bool isOn) override { autoRefreshCalls.push_back(isOn); }

    bool IsUserInGdprRegion() const override { return isInGdprRegion; }
    void ShowConsentFlowForExistingUser() override { hasShownConsentFlow = true; }
    void SetHasUserConsent(bool isGiven) override { hasConsent = isGiven; }

    void AnswerLoad(AdFormat format)
    {
        if (failsToLoad) {
            Callbacks(format).LoadFailed.Raise(Error());
        } else {
            // Marked ready before the event is raised, so a listener that asks `IsReady` or shows
            // the ad at once finds it there.
            _ready.insert(format);
            Callbacks(format).Loaded.Raise(Ad(format));
        }
    }

    Plexora::AdInfo Ad(AdFormat format) const
    {
        return {.format = format,
            .adUnitIdentifier = "unit",
            .placement = shownPlacements.empty() ? "" : shownPlacements.back(),
            .networkName = "Acme",
            .networkPlacement = "slot",
            .creativeIdentifier = "a \"quoted\" one",
            .revenue = revenue};
    }
    // The same error serves failed loads and failed displays.
    static Plexora::AdError Error()
    {
        return {.message = "No fill", .waterfall = {.name = "Main", .latencyMilliseconds = 12}};
    }

    bool _isInitialized = false;
    std::set<AdFormat> _ready;
};
