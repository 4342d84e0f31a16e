/*
 * Plays the part of an ad network with local cards. Load stores an ad and raises Loaded a frame
 * later, Show takes the stored ad out, and Play shows its card and raises the remaining callbacks
 * in order. The banner has a routine of its own, which needs CreateBanner to have run before
 * SetBannerVisible.
 */
#include "sdk/placeholder/PlaceholderAdMediation.h"

#include "sdk/placeholder/PlaceholderAdView.h"

namespace Plexora {

namespace {

constexpr const char* NetworkName = "Placeholder";
constexpr float InterstitialSeconds = 2.0f;
constexpr float VideoSeconds = 3.0f;
constexpr float BannerRefreshSeconds = 30.0f;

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
    // Because of the delay, Loaded is not raised inside Load. Each format has one slot, so a
    // second load replaces the first.
    CallNextFrame(this, [this, ad = MakeAd(format, adUnit)] {
        _loadedAds[ad.format] = ad;
        Callbacks(ad.format).Loaded.Raise(ad);
    });
}

void PlaceholderAdMediation::Show(AdFormat format, const std::string& placement)
{
    // The lookup throws when no ad of this format is loaded, so IsReady must hold first. Erasing
    // the ad at once lets the next one be loaded while this one plays.
    AdInfo ad = _loadedAds.at(format);
    _loadedAds.erase(format);
    ad.placement = placement;
    StartRoutine(this, Play(std::move(ad)));
}

void PlaceholderAdMediation::CreateBanner(const std::string& adUnit, Color /*background*/)
{
    _bannerAd = MakeAd(AdFormat::Banner, adUnit);
}

void PlaceholderAdMediation::SetBannerVisible(bool isVisible)
{
    if (isVisible && !_banner) {
        _banner = &ShowView("ui/sdk/banner");
        // RunBanner has no end of its own and uses the banner's view, so it is started on that
        // view and not on this object.
        StartRoutine(_banner.Get(), RunBanner());
    } else if (!isVisible && _banner) {
        _banner->Host().Destroy();
    }
}

Routine PlaceholderAdMediation::Play(AdInfo ad)
{
    const AdCallbacks& callbacks = Callbacks(ad.format);
    const bool isVideo = ad.format == AdFormat::Rewarded;
    const float duration = isVideo ? VideoSeconds : InterstitialSeconds;
    co_await NextFrame();

    Handle<PlaceholderAdView> card;
    if (!Guarded([&] { card = &ShowView(isVideo ? "ui/sdk/video" : "ui/sdk/interstitial"); })) {
        // A failure ends without Hidden, and the ad is already used up, so another try needs a new
        // Load.
        callbacks.DisplayFailed.Raise({.message = "The placeholder card could not be made."});
        co_return;
    }
    callbacks.Displayed.Raise(ad);
    callbacks.RevenuePaid.Raise(ad);

    // Videos are offered by windows that pause the game, so this counts real time.
    float secondsLeft = duration;
    while (secondsLeft > 0.0f && !card->IsDismissed()) {
        card->ShowTimeLeft(secondsLeft, duration);
        co_await NextFrame();
        secondsLeft -= Time::UnscaledDelta();
    }

    card->Host().Destroy();
    // A video closed with 1.2 of its 3 seconds left gives no reward. The reward comes before
    // Hidden, so a listener to Hidden already knows the outcome.
    if (isVideo && secondsLeft <= 0.0f) {
        callbacks.RewardReceived.Raise(ad);
    }
    callbacks.Hidden.Raise(ad);
}

Routine PlaceholderAdMediation::RunBanner()
{
    const AdCallbacks& callbacks = Callbacks(AdFormat::Banner);
    co_await NextFrame();
    while (true) {
        callbacks.Loaded.Raise(_bannerAd);
        callbacks.RevenuePaid.Raise(_bannerAd);
        co_await UnscaledSeconds(BannerRefreshSeconds);
        // While refreshing is off, the current tip stays. If it is switched on after the 30
        // seconds are over, the refresh follows without another full wait.
        while (!_isBannerRefreshing) {
            co_await NextFrame();
        }
        _banner->ShowTip(_nextTip++);
    }
}

PlaceholderAdView& PlaceholderAdMediation::ShowView(std::string_view templateName)
{
    auto& view = Asset<Template>::Load(templateName)->Instantiate<PlaceholderAdView>(&Scenes::KeptRoot());
    view.ShowTip(_nextTip++);
    return view;
}

}
