#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

/// What the attribution service knows about this installation.
struct AttributionData {
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    double costAmount = 0.0;
    std::string costCurrency;
    /// JSON text, or empty.
    std::string fbInstallReferrer;
};

struct AttributionConfig {
    std::string appToken;
    std::string externalDeviceId;
    bool isProduction = true;
    bool includesCostData = true;
    bool sendsInBackground = true;
};

struct AdRevenueReport {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string placement;
    std::optional<int> adImpressionsCount;
};

/// The outside service that tells which campaign brought the player. Its answers come later, or never.
class IAttributionService : public Object {
public:
    Event<const std::string&> DeviceIdReceived;
    Event<const std::optional<AttributionData>&> AttributionReceived;

    virtual void AddGlobalCallbackParameter(std::string_view name, std::string_view value) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void RequestDeviceId() = 0;
    virtual void RequestAttribution() = 0;
    virtual void TrackEvent(const std::string& token, const Json& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AdRevenueReport& report) = 0;
};

/// No campaign brings anybody to the desktop game: this service hears nothing and never answers.
class NoAttributionService : public IAttributionService {
public:
    void AddGlobalCallbackParameter(std::string_view, std::string_view) override {}
    void Start(const AttributionConfig&) override {}
    void RequestDeviceId() override {}
    void RequestAttribution() override {}
    void TrackEvent(const std::string&, const Json&) override {}
    void TrackAdRevenue(const AdRevenueReport&) override {}
};

}
