#pragma once

#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/Plexora.h"
#include "sdk/PlexoraSetup.h"
#include "sdk/native/DesktopNative.h"
#include "support/AnalyticsLog.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedAdMediation.h"

using namespace Plexora;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct TestGameConfig final : IRemoteGameConfig {
    int energy = 30;
    int coins = 5;

    void Describe(Fields& fields) override
    {
        fields.Optional("energy", energy);
        fields.Optional("coins", coins);
    }
};

/// The desktop's native half, which also notes what the platform's own analytics are told.
struct RecordingNative final : DesktopNative {
    std::vector<std::string> calls;

    void LevelEnd(std::int64_t level) override { calls.push_back(fmt::format("LevelEnd {}", level)); }
    void CustomLogEvent(std::string_view name, const Json& parameters) override
    {
        calls.push_back(fmt::format("{} {}", name, parameters.ToString()));
    }
};

struct RecordingAttribution final : NoAttributionService {
    int questions = 0;
    std::vector<std::string> events;
    std::vector<AdRevenueReport> revenue;

    void RequestAttribution() override { ++questions; }
    void TrackEvent(const std::string& token, const Json& parameters) override
    {
        events.push_back(token + " " + parameters.ToString());
    }
    void TrackAdRevenue(const AdRevenueReport& report) override { revenue.push_back(report); }
};

class SdkTest : public EngineTest {
protected:
    static constexpr const char* FirstStepPath = "/configs/version/game/2.0";

    SdkTest() { _options.version = "2.0"; }

    /// Starts a new run on the same data folder, with that JSON over the packaged configuration, and waits for the SDK.
    void Start(std::string_view overrides = "{}");
    /// Makes the server the configuration host of later runs, and lets it answer both steps.
    static void Serve(LoopbackServer& server, std::string fullConfig, std::string_view country = "Peru");
    /// For what another thread has to do first.
    void RunUntilInRealTime(const std::function<bool()>& condition);
    static KeyValueStore& Store() { return KeyValueStore::Instance(); }

    Handle<TestGameConfig> _game;
    Handle<RecordingNative> _native;
    Handle<RecordingAttribution> _attribution;
    Handle<ScriptedAdMediation> _ads;
};
