#include "sdk/placeholder/PlaceholderAdMediation.h"

namespace Plexora {

namespace {

constexpr const char* NetworkName = "Placeholder";
constexpr float InterstitialSeconds = 2.0f;
constexpr float VideoSeconds = 3.0f;

AdInfo MakeAd(AdFormat format, const std::string& adUnit)
{
    return {.format = format,
        .adUnitIdentifier = adUnit,
        .networkName = NetworkName,
        .networkPlacement = adUnit,
        .creativeIdentifier = "tip",
        .waterfall = {.name = "Default", .responses = {{.networkName = NetworkName, .adLoadState = "AdLoaded"}}}};
}

}

void PlaceholderAdMediation::Start(const std::string& /*sdkKey*/)
{
    CallNextFrame(this, [this] { _isInitialized = true; });
}

std::vector<MediatedNetwork> PlaceholderAdMediation::Networks() const
{
    return {{.name = NetworkName, .adapterVersion = "1.0", .sdkVersion = "1.0"}};
}

void PlaceholderAdMediation::Load(AdFormat format, const std::string& adUnit)
{
    CallNextFrame(this, [this, ad = MakeAd(format, adUnit)] {
        _loadedAds[ad.format] = ad;
        Callbacks(ad.format).Loaded.Raise(ad);
    });
}

void PlaceholderAdMediation::Show(AdFormat format, const std::string& placement)
{
    AdInfo ad = _loadedAds.at(format);
    _loadedAds.erase(format);
    ad.placement = placement;
    StartRoutine(this, Play(std::move(ad)));
}

Routine PlaceholderAdMediation::Play(AdInfo ad)
{
    const AdCallbacks& callbacks = Callbacks(ad.format);
    const bool isVideo = ad.format == AdFormat::Rewarded;
    co_await NextFrame();
    callbacks.Displayed.Raise(ad);
    callbacks.RevenuePaid.Raise(ad);
    co_await UnscaledSeconds(isVideo ? VideoSeconds : InterstitialSeconds);
    if (isVideo) {
        callbacks.RewardReceived.Raise(ad);
    }
    callbacks.Hidden.Raise(ad);
}

void PlaceholderAdMediation::CreateBanner(const std::string& adUnit, Color /*background*/)
{
    Load(AdFormat::Banner, adUnit);
}

void PlaceholderAdMediation::SetBannerVisible(bool) {}

void PlaceholderAdMediation::SetBannerAutoRefresh(bool) {}

}
