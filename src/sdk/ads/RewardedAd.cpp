/*
 * Shows a rewarded video and tells the game whether the reward was earned. Show marks the video as
 * running, HandleRewardReceived notes the reward, and Finish delivers the result when the video is
 * hidden or fails to display. While _isShowing is set, no other video can be shown or fetched.
 */
#include "sdk/ads/RewardedAd.h"

#include "sdk/ads/AdContexts.h"
#include "sdk/ads/InterstitialTiming.h"
#include "sdk/config/PlexoraRemoteConfig.h"

namespace Plexora {

namespace {

std::string PlacementName(std::string_view placement)
{
    return std::string(placement.empty() ? "rew_placement_empty" : placement);
}

}

RewardedAd::RewardedAd(const AdServices& services, InterstitialTiming& timing)
    : FullScreenAd(services, AdFormat::Rewarded)
    , _timing(timing)
{
    Callbacks().RewardReceived.Subscribe(this, &RewardedAd::HandleRewardReceived);
}

void RewardedAd::Init()
{
    StartLoading(Services().remoteConfig.AdsInternals().biddingRewardedId);
}

bool RewardedAd::IsAvailable(std::string_view placement) const
{
    return !_isShowing && !IsFetching() && IsPlacementOn(PlacementName(placement)) && IsReady();
}

void RewardedAd::Show(std::string_view placement, std::function<void(bool)> onResult)
{
    if (!IsAvailable(placement)) {
        if (onResult) {
            onResult(false);
        }
        return;
    }
    _isShowing = true;
    // Cleared for each show, or a reward from the previous video would count for this one.
    _isRewarded = false;
    _onResult = std::move(onResult);
    _timing.RewardedStarted();
    BeginShow(PlacementName(placement));
}

void RewardedAd::ReportButtonActive(std::string_view placement) const
{
    // Here "nofill" stands for any reason that IsAvailable has to refuse, including a placement
    // that is switched off.
    SendForPlacement(IsAvailable(placement) ? "pre" : "nofill", PlacementName(placement));
}

std::string RewardedAd::LoadFailureContext(const AdError& error) const
{
    return AdContexts::RewardedLoadFailure(error);
}

void RewardedAd::HandleRewardReceived(const AdInfo& ad)
{
    // Must come before the video is hidden, because OnHidden passes on the flag as it is then.
    _isRewarded = true;
    // "shown" is tied to the reward, so a video closed without one sends no such event.
    SendShown(ad);
}

void RewardedAd::OnHidden()
{
    Finish(_isRewarded);
    _timing.RewardedClosed();
}

void RewardedAd::OnDisplayFailed()
{
    Finish(false);
}

void RewardedAd::Finish(bool isRewarded)
{
    // Whatever the game's callback throws, the next video must still be loaded.
    if (const auto onResult = std::exchange(_onResult, {})) {
        Guarded([&] { onResult(isRewarded); });
    }
    // Cleared only after the callback, so a Show called from within it gets false at once. It must
    // be cleared before the next fetch, which MayFetch would otherwise refuse.
    _isShowing = false;
}

}
