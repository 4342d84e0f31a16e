#pragma once

#include "sdk/IRemoteGameConfig.h"
#include "sdk/PlexoraInfo.h"

namespace Plexora {

struct PlexoraCrossPromoData;

// Start-up

/// Starts the SDK; a later call only replaces the two values. Without a configuration host, start-up is complete when
/// this returns. With one it ends some frames later, whatever the server does.
void Init(std::string gameId, Ref<IRemoteGameConfig> remoteGameConfig);
/// For tests and tools: lays JSON over the packaged configuration. It must come before every other call.
void OverrideConfig(const Json& overrides);
/// From now on the game's remote record is filled, and events go out.
[[nodiscard]] bool Initialized();
[[nodiscard]] const PlexoraInfo& Info();
[[nodiscard]] int EventSeq();
[[nodiscard]] bool IsDebuggable();
/// The server's Unix seconds, or -1. It holds the game for up to three seconds.
[[nodiscard]] int GetServerTime();

// Analytics. An event without a level of its own carries the level and the stage that were started last.

void SendEvent(std::string eventName, std::string context);
void SendEvent(std::string eventName, int level, int stage, std::string context);
void LevelStart(int level, std::string context = {});
void LevelComplete(int level, std::string context = {});
void LevelFail(int level, std::string context = {});
void StageStart(int level, int stage, std::string context = {});
void StageComplete(int level, int stage, std::string context = {});
void StageFail(int level, int stage, std::string context = {});
void SoftIncome(int amount, int total, std::string_view place);
void SoftOutcome(int amount, int total, std::string_view place);
void HardIncome(int amount, int total, std::string_view place);
void HardOutcome(int amount, int total, std::string_view place);
void ProgressionStart(std::string_view world, std::string_view stage, int seq);
void ProgressionFailed(std::string_view world, std::string_view stage, int seq);
void ProgressionCompleted(std::string_view world, std::string_view stage, int seq, int duration);
void SendEventPromoShow(std::string_view promoTargetAppName, std::string placement);
void SendEventPromoClick(std::string_view promoTargetAppName, std::string placement);
/// Only the first call of a run sends anything.
void LogGameLoadTime();
void LogException(std::string_view exception, std::string_view stackTrace);
void CrashReportCustomKey(std::string_view key, std::string_view value);

// Ads. A request never leaves its caller waiting: when nothing can be shown, the callback runs at once.

[[nodiscard]] bool InterstitialAvailable(std::string_view placement);
bool ShowInterstitial(std::string_view placement, std::function<void()> onClose = {});
[[nodiscard]] bool RewardedAvailable(std::string_view placement);
void ShowRewarded(std::string_view placement, std::function<void(bool wasWatched)> onResult);
/// Reports that a button for a video is on screen, and whether there is a video behind it.
void RewardedButtonActive(std::string_view placement);
void ShowBanner();
void HideBanner();
void StartBannerAutoRefresh();
void StopBannerAutoRefresh();
/// Ends interstitials and the banner for good. Rewarded videos stay.
void NoAds();
void DisableNoAds();

// Popups, links and promoted games

void ShowGDPRPopup();
void ShowRatePopup();
/// Opens a web address in the browser. Anything else, such as a link that is not set, raises `LinkUnavailable`.
void OpenLink(const std::string& url);
[[nodiscard]] Event<>& LinkUnavailable();
[[nodiscard]] bool CrosspromoAvailable();
/// Null until it is available.
[[nodiscard]] const PlexoraCrossPromoData* CrossPromoData();

}
