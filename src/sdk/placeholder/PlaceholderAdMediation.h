/*
 * Keeps one loaded ad for each format, and one banner apart from them, for a mediation that runs
 * inside the game. Load fills a slot and Show empties it, while the banner stays until it is
 * hidden.
 */
#pragma once

#include "sdk/ads/IAdMediation.h"

namespace Plexora {

class PlaceholderAdView;

/// Stands where an ad network would. It takes each ad through its whole life, shows a card with a tip in its place, and
/// earns nothing.
class PlaceholderAdMediation final : public IAdMediation {
public:
    void Start(const std::string& sdkKey) override;
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] std::vector<MediatedNetwork> Networks() const override;
    [[nodiscard]] bool IsTablet() const override { return false; }
    void ShowDebugger() override {}
    void SetLocalExtraParameter(const std::string&, std::string_view, const std::string&) override {}

    void Load(AdFormat format, const std::string& adUnit) override;
    // Becomes true a frame after Load, and false again with Show, before the card appears.
    [[nodiscard]] bool IsReady(AdFormat format) const override { return _loadedAds.contains(format); }
    void Show(AdFormat format, const std::string& placement) override;

    void CreateBanner(const std::string& adUnit, Color background) override;
    void SetBannerVisible(bool isVisible) override;
    void SetBannerAutoRefresh(bool isOn) override { _isBannerRefreshing = isOn; }

    [[nodiscard]] bool IsUserInGdprRegion() const override { return false; }
    void ShowConsentFlowForExistingUser() override {}
    void SetHasUserConsent(bool) override {}

private:
    Routine Play(AdInfo ad);
    Routine RunBanner();
    PlaceholderAdView& ShowView(std::string_view templateName);

    bool _isInitialized = false;
    std::map<AdFormat, AdInfo> _loadedAds;
    // Starts at a random number and is shared by the cards and the banner. It may wrap round,
    // since ShowTip takes a remainder.
    std::size_t _nextTip = Random::Cosmetic().NextBits();

    AdInfo _bannerAd;
    Handle<PlaceholderAdView> _banner;
    // RunBanner reads this only when a refresh is due, so switching it doesn't restart the 30
    // seconds.
    bool _isBannerRefreshing = true;
};

}
