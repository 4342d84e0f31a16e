/*
 * Gives the game a set of free functions in front of the single PlexoraManager. Most calls pass
 * straight on to one of the manager's parts, such as events, ads or the native layer; the helpers
 * at the top build the JSON contexts that related events share. State lives in the manager, the
 * saved settings and PlexoraSetup, not here. OverrideConfig has to come first, because the manager
 * copies the setup when it is constructed.
 */
#include "sdk/Plexora.h"

#include "engine/core/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Url.h"
#include "sdk/PlexoraManager.h"
#include "sdk/PlexoraSavedSettings.h"
#include "sdk/config/PlexoraServerManager.h"
#include "sdk/consent/GdprPopup.h"

namespace Plexora {

namespace {

/// Where the pages that come with the game lie, such as the privacy policy, which a link may name in place of an
/// address. Nothing else of the machine is opened, whatever a settings file says.
constexpr std::string_view ShippedPagesFolder = "pages/";
constexpr std::string_view ShippedPageExtension = ".html";

// Returns false for a name of the wrong form, for a page that is not found, and when the device
// cannot open it. The caller treats all three alike.
bool OpenShippedPage(const std::string& name)
{
    const std::filesystem::path path(name);
    // The prefix and the extension are not enough, as pages/../other.html has both, so each part
    // of the path is also compared with the parent folder. Content is searched only for a name
    // that passes.
    const bool isShippedPage = name.starts_with(ShippedPagesFolder) && name.ends_with(ShippedPageExtension)
        && path.is_relative() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
    const std::optional<std::filesystem::path> file = isShippedPage ? Content::Find(name) : std::nullopt;
    return file && Device::OpenFile(*file);
}

PlexoraManager& Manager()
{
    return PlexoraManager::Instance();
}

// The level and stage are given explicitly, so these events do not depend on the ones stored last.
void SendStageEvent(std::string name, int level, int stage, std::string context)
{
    Manager().Events().SendEvent(
        {.name = std::move(name), .context = std::move(context), .level = level, .stage = stage});
}

// The context travels as JSON text. The placement is a field of the event itself and stays empty
// unless a caller gives one, as the promo events do.
void SendWithContext(std::string name, const Json& context, std::string placement = {})
{
    Manager().Events().SendEvent(
        {.name = std::move(name), .context = context.ToString(), .placement = std::move(placement)});
}

// Soft and hard currency, income and outcome, share this shape; only the event's name tells them
// apart, so the amount carries no direction of its own.
Json CurrencyContext(int amount, int total, std::string_view place)
{
    return Json().Set("amount", amount).Set("total", total).Set("place", place);
}

Json ProgressionContext(std::string_view world, std::string_view stage, int seq)
{
    return Json().Set("world", world).Set("stage", stage).Set("seq", seq);
}

Json PromoContext(std::string_view appName)
{
    return Json().Set("promo_target_app_name", appName);
}

}

void Init(std::string gameId, Ref<IRemoteGameConfig> remoteGameConfig)
{
    Manager().Init(std::move(gameId), std::move(remoteGameConfig));
}

void OverrideConfig(const Json& overrides)
{
    // Looks for an existing manager without going through Manager(). Once there is one, it holds
    // its own copy of the overrides, and a merge into the setup would no longer reach it.
    if (PerRun<PlexoraManager>::Find()) {
        throw std::logic_error("The configuration can only be overridden before the SDK is first used.");
    }
    PlexoraSetup::Current().configOverrides.Merge(overrides);
}

bool Initialized()
{
    return Info().initialized;
}

// Refers to the manager's live record, which start-up goes on filling. Read a field when it is
// needed; a copy taken early may still lack the country, session or version.
const PlexoraInfo& Info()
{
    return Manager().Info();
}

int EventSeq()
{
    return Manager().Native().EventSeq();
}

bool IsDebuggable()
{
    return Manager().RemoteConfig().Debug();
}

int GetServerTime()
{
    return PlexoraServerManager::GetServerTime(Manager().Settings());
}

void SendEvent(std::string eventName, std::string context)
{
    // The game's own events take SendCustomEvent, while the predefined ones in this file take
    // SendEvent or SendEventAfterInit.
    Manager().Events().SendCustomEvent({.name = std::move(eventName), .context = std::move(context)});
}

void SendEvent(std::string eventName, int level, int stage, std::string context)
{
    Manager().Events().SendCustomEvent(
        {.name = std::move(eventName), .context = std::move(context), .level = level, .stage = stage});
}

void LevelStart(int level, std::string context)
{
    // Levels go through the manager rather than SendStageEvent, because starting or ending one
    // also switches the ping, and starting one stores the level.
    Manager().LevelStart(level, std::move(context));
}

void LevelComplete(int level, std::string context)
{
    Manager().LevelComplete(level, std::move(context));
}

void LevelFail(int level, std::string context)
{
    Manager().LevelFail(level, std::move(context));
}

void StageStart(int level, int stage, std::string context)
{
    SendStageEvent("stage_start", level, stage, std::move(context));
    // Only a start stores the stage. Completing or failing it leaves the stored value, so later
    // events without a stage of their own still name this one.
    PlexoraSavedSettings::SaveStage(stage);
}

void StageComplete(int level, int stage, std::string context)
{
    SendStageEvent("stage_complete", level, stage, std::move(context));
}

void StageFail(int level, int stage, std::string context)
{
    SendStageEvent("stage_fail", level, stage, std::move(context));
}

void SoftIncome(int amount, int total, std::string_view place)
{
    SendWithContext("soft_income", CurrencyContext(amount, total, place));
}

void SoftOutcome(int amount, int total, std::string_view place)
{
    SendWithContext("soft_outcome", CurrencyContext(amount, total, place));
}

void HardIncome(int amount, int total, std::string_view place)
{
    SendWithContext("hard_income", CurrencyContext(amount, total, place));
}

void HardOutcome(int amount, int total, std::string_view place)
{
    SendWithContext("hard_outcome", CurrencyContext(amount, total, place));
}

void ProgressionStart(std::string_view world, std::string_view stage, int seq)
{
    SendWithContext("progression_start", ProgressionContext(world, stage, seq));
}

void ProgressionFailed(std::string_view world, std::string_view stage, int seq)
{
    SendWithContext("progression_failed", ProgressionContext(world, stage, seq));
}

void ProgressionCompleted(std::string_view world, std::string_view stage, int seq, int duration)
{
    // The same context as for the other two progression events, with the duration added. A key
    // changed in ProgressionContext changes all three.
    SendWithContext("progression_completed", ProgressionContext(world, stage, seq).Set("duration", duration));
}

void SendEventPromoShow(std::string_view promoTargetAppName, std::string placement)
{
    SendWithContext("promo_show", PromoContext(promoTargetAppName), std::move(placement));
}

void SendEventPromoClick(std::string_view promoTargetAppName, std::string placement)
{
    SendWithContext("promo_click", PromoContext(promoTargetAppName), std::move(placement));
}

void LogGameLoadTime()
{
    Manager().LogGameLoadTime();
}

void LogException(std::string_view exception, std::string_view stackTrace)
{
    Manager().Debug().LogCallback(exception, stackTrace);
}

void CrashReportCustomKey(std::string_view key, std::string_view value)
{
    Manager().Native().CrashReportCustomKey(key, value);
}

bool InterstitialAvailable(std::string_view placement)
{
    return Manager().Ads().Interstitial().IsAvailable(placement);
}

bool ShowInterstitial(std::string_view placement, std::function<void()> onClose)
{
    return Manager().Ads().Interstitial().Show(placement, std::move(onClose));
}

bool RewardedAvailable(std::string_view placement)
{
    return Manager().Ads().Rewarded().IsAvailable(placement);
}

void ShowRewarded(std::string_view placement, std::function<void(bool)> onResult)
{
    Manager().Ads().Rewarded().Show(placement, std::move(onResult));
}

void RewardedButtonActive(std::string_view placement)
{
    Manager().Ads().Rewarded().ReportButtonActive(placement);
}

void ShowBanner()
{
    // Sent on each call and before the banner is requested, so it counts requests, not banners
    // seen.
    Manager().Events().SendEventAfterInit("banner_start");
    Manager().Ads().Banner().ShowBanner();
}

void HideBanner()
{
    Manager().Ads().Banner().HideBanner();
}

void StartBannerAutoRefresh()
{
    Manager().Ads().Banner().SetAutoRefresh(true);
}

void StopBannerAutoRefresh()
{
    Manager().Ads().Banner().SetAutoRefresh(false);
}

void NoAds()
{
    // Goes through the manager because the choice is also saved, hides the banner and is reported
    // as an event.
    Manager().SetNoAds(true);
}

void DisableNoAds()
{
    Manager().SetNoAds(false);
}

void ShowGDPRPopup()
{
    GdprPopup::ShowPopup();
}

void ShowRatePopup()
{
    Manager().Native().ShowRatePopup();
}

void OpenLink(const std::string& url)
{
    // A web address goes to the browser and anything else is tried as a page that comes with the
    // game. Either way a failure raises the event, so the game can tell the player.
    const bool isOpened = Url::IsWebAddress(url) ? Device::OpenUrl(url) : OpenShippedPage(url);
    if (!isOpened) {
        LinkUnavailable().Raise();
    }
}

Event<>& LinkUnavailable()
{
    return Manager().LinkUnavailable;
}

bool CrosspromoAvailable()
{
    // Asks for the same pointer that CrossPromoData returns, so the two cannot disagree.
    return CrossPromoData() != nullptr;
}

const PlexoraCrossPromoData* CrossPromoData()
{
    return Manager().CrossPromo().GetCrossPromoData();
}

}
