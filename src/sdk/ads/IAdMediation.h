#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

ENGINE_ENUM(AdFormat, Interstitial, Rewarded, Banner);

/// What one mediated network answered when it was asked for an ad.
struct NetworkResponse {
    std::string networkName;
    std::string adLoadState;
    int latencyMilliseconds = 0;
    /// Both are empty unless the network failed.
    std::string errorCode;
    std::string errorMessage;
};

/// The networks that were asked for one ad, in order.
struct WaterfallInfo {
    std::string name;
    int latencyMilliseconds = 0;
    std::vector<NetworkResponse> responses;
};

struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitIdentifier;
    std::string placement;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    /// US dollars.
    double revenue = 0.0;
    WaterfallInfo waterfall;
};

struct AdError {
    std::string message;
    WaterfallInfo waterfall;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

/// The life of the ads of one format.
struct AdCallbacks {
    Event<const AdInfo&> Loaded;
    Event<const AdError&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdError&> DisplayFailed;
    Event<const AdInfo&> RewardReceived;
    Event<const AdInfo&> RevenuePaid;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> Hidden;
};

/// The outside service that finds and shows ads. It answers through `Callbacks`, never within the call that asked.
class IAdMediation : public Object {
public:
    [[nodiscard]] AdCallbacks& Callbacks(AdFormat format) { return _callbacks[format]; }

    virtual void Start(const std::string& sdkKey) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual std::vector<MediatedNetwork> Networks() const = 0;
    [[nodiscard]] virtual bool IsTablet() const = 0;
    virtual void ShowDebugger() = 0;
    virtual void SetLocalExtraParameter(const std::string& adUnit, std::string_view name, const std::string& value) = 0;

    // Interstitials and rewarded videos.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    [[nodiscard]] virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format, const std::string& placement) = 0;

    /// At the bottom centre of the screen, and hidden at first.
    virtual void CreateBanner(const std::string& adUnit, Color background) = 0;
    virtual void SetBannerVisible(bool isVisible) = 0;
    virtual void SetBannerAutoRefresh(bool isOn) = 0;

    /// Players in that region get the service's own consent flow in place of the SDK's popup.
    [[nodiscard]] virtual bool IsUserInGdprRegion() const = 0;
    virtual void ShowConsentFlowForExistingUser() = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;

private:
    std::map<AdFormat, AdCallbacks> _callbacks;
};

}
