#pragma once

#include "sdk/native/IPlexoraNative.h"

namespace Plexora {

/// The native half on a desktop. Nothing is uploaded: each event becomes one line of `analytics.jsonl` in the data
/// folder. The platform's popups show nothing and answer at once.
class DesktopNative : public IPlexoraNative {
public:
    /// A file that has grown to this size becomes `analytics.old.jsonl`, replacing the one before.
    static constexpr std::uintmax_t MaxEventFileBytes = 8 * 1024 * 1024;

    void Init(const std::string& appToken, const std::string& gameId) override;
    [[nodiscard]] std::string SessionId() const override { return _sessionId; }
    [[nodiscard]] int EventSeq() const override { return _eventSeq; }
    void SendEvent(const std::string& name, const Json& event, const std::string& fps) override;

    [[nodiscard]] std::string InstallStore() const override { return "desktop"; }
    [[nodiscard]] std::int64_t ApplicationStartTimestamp() const override { return _startTimestamp; }
    [[nodiscard]] std::string MessagingToken() const override { return {}; }

    Routine ShowGoogleCMPPopup() override { return {}; }
    Routine DetermineAdvertisingInfo() override { return {}; }
    [[nodiscard]] std::string Idfa() const override { return "00000000-0000-0000-0000-000000000000"; }
    void ShowRatePopup() override {}
    void InitializeFB() override {}
    void NotificationsSetup() override {}

    void CrashReportCustomKey(std::string_view, std::string_view) override {}
    void LevelEnd(std::int64_t) override {}
    void AdRevenue(const std::string&, double, const std::string&, const std::string&) override {}
    void CustomLogEvent(std::string_view, const Json&) override {}

private:
    std::int64_t _startTimestamp = Time::UtcNow();
    std::string _sessionId;
    int _eventSeq = 0;
};

}
