/*
 * Answers whether enough game time has passed for an interstitial. Until the start rule is left,
 * only the pause after the start counts; from then on, the pauses since the last interstitial and
 * the last rewarded video must both be over. The pauses are read from the remote config at each
 * check, so changed values apply at once.
 */
#include "sdk/ads/InterstitialTiming.h"

#include "engine/platform/KeyValueStore.h"
#include "sdk/config/PlexoraRemoteConfig.h"

namespace Plexora {

namespace {

/// 1 once this installation has seen an ad.
constexpr std::string_view FirstInstallationKey = "firstInstallation";

bool HasPassed(int seconds, float since)
{
    return Time::Now() - since >= static_cast<float>(seconds);
}

}

InterstitialTiming::InterstitialTiming(const PlexoraRemoteConfig& remoteConfig)
    : _remoteConfig(remoteConfig)
{
}

void InterstitialTiming::Start()
{
    _gameStartTime = _lastInterstitialTime = _lastRewardedTime = Time::Now();
}

bool InterstitialTiming::CheckingInterstitalTimeIntervals() const
{
    if (!_skipStartInterstitialAds) {
        return HasPassed(TimeAfterStart(), _gameStartTime);
    }
    // The later end decides. With pauses of 60 and 30 seconds, an interstitial at 100 and a video
    // closed at 140, the next interstitial may come at 170, not at 160.
    return HasPassed(BetweenInterstitials(), _lastInterstitialTime)
        && HasPassed(_remoteConfig.AdsConfig().afterRewarded, _lastRewardedTime);
}

void InterstitialTiming::InterstitialStarted()
{
    LeaveStartRule();
    ++_interstitalCounter;
    InterstitialSeen();
}

void InterstitialTiming::InterstitialSeen()
{
    _lastInterstitialTime = Time::Now();
}

void InterstitialTiming::RewardedStarted()
{
    _lastRewardedTime = Time::Now();
}

void InterstitialTiming::RewardedClosed()
{
    // The pause after the video takes over when it would end later than the pause after the start.
    if (Time::Now() + static_cast<float>(_remoteConfig.AdsConfig().afterRewarded)
        > static_cast<float>(TimeAfterStart())) {
        LeaveStartRule();
    }
    _lastRewardedTime = Time::Now();
}

int InterstitialTiming::TimeAfterStart() const
{
    const PlexoraAdsConfig& config = _remoteConfig.AdsConfig();
    const bool isFirstInstallation = KeyValueStore::Instance().GetInt(FirstInstallationKey) == 0;
    // The first pause applies in each run until LeaveStartRule has stored its mark; a value of 0
    // or less falls back to the ordinary one.
    return isFirstInstallation && config.afterFirstStart > 0 ? config.afterFirstStart : config.afterStart;
}

int InterstitialTiming::BetweenInterstitials() const
{
    const PlexoraAdsConfig& config = _remoteConfig.AdsConfig();
    // The counter is 1 after the first interstitial. With an array of {60, 90} and a general pause
    // of 120, the pauses are 60, 90 and then 120. When a rewarded video ended the start rule
    // first, the counter is still 0 and the general pause applies.
    const bool hasOwnPause =
        _interstitalCounter >= 1 && _interstitalCounter <= std::ssize(config.betweenInterstitialArray);
    return hasOwnPause ? config.betweenInterstitialArray[_interstitalCounter - 1] : config.betweenInterstitial;
}

void InterstitialTiming::LeaveStartRule()
{
    _skipStartInterstitialAds = true;
    KeyValueStore::Instance().SetInt(FirstInstallationKey, 1);
}

}
