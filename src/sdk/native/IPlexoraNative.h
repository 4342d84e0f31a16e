#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

/// The SDK's half on the platform: it uploads events, owns the analytics session and shows the platform's own popups.
class IPlexoraNative : public Object {
public:
    /// Opens a new analytics session.
    virtual void Init(const std::string& appToken, const std::string& gameId) = 0;
    [[nodiscard]] virtual std::string SessionId() const = 0;
    [[nodiscard]] virtual int EventSeq() const = 0;
    /// `fps` is a JSON list of frame rates for "ping", and empty otherwise.
    virtual void SendEvent(const std::string& name, const Json& event, const std::string& fps) = 0;

    [[nodiscard]] virtual std::string InstallStore() const = 0;
    /// Unix seconds.
    [[nodiscard]] virtual std::int64_t ApplicationStartTimestamp() const = 0;
    [[nodiscard]] virtual std::string MessagingToken() const = 0;

    /// Ends when the player has answered the platform's consent screen.
    virtual Routine ShowGoogleCMPPopup() = 0;
    /// Ends when `Idfa` is known.
    virtual Routine DetermineAdvertisingInfo() = 0;
    /// All zeros when there is no advertising id, or it cannot be read.
    [[nodiscard]] virtual std::string Idfa() const = 0;
    virtual void ShowRatePopup() = 0;
    virtual void InitializeFB() = 0;
    virtual void NotificationsSetup() = 0;

    // The platform's own analytics and crash reporting.
    virtual void CrashReportCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void LevelEnd(std::int64_t level) = 0;
    virtual void AdRevenue(
        const std::string& adFormat, double revenue, const std::string& network, const std::string& adUnit) = 0;
    virtual void CustomLogEvent(std::string_view name, const Json& parameters) = 0;
};

}
