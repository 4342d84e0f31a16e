/*
 * Implements the steps that the SDK tests share: starting a run with fakes in place of the
 * platform's services, pointing it at a loopback server, and waiting for work on other threads.
 * Serve writes into the data folder, so it takes effect with the next Start.
 */
#include "SdkTest.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

template <class Fake, class Service>
Handle<Fake> Install(Ref<Service>& service)
{
    const Ref<Fake> fake = Make<Fake>();
    service = fake;
    return fake;
}

}

void SdkTest::Start(std::string_view overrides)
{
    RestartEngine();
    AnalyticsLog::Clear();

    PlexoraSetup& setup = PlexoraSetup::Current();
    // New fakes for each run: their lists begin empty, and whatever a test scripted on the old
    // ones is gone. They must be in place before Init.
    _native = Install<RecordingNative>(setup.native);
    _attribution = Install<RecordingAttribution>(setup.attribution);
    _ads = Install<ScriptedAdMediation>(setup.mediation);
    OverrideConfig(Json::Parse(overrides).value());

    Ref<IRemoteGameConfig> game;
    _game = Install<TestGameConfig>(game);
    Init("game", game);
    RunUntilInRealTime(Initialized);
}

void SdkTest::Serve(LoopbackServer& server, std::string fullConfig, std::string_view country)
{
    const Json publisher =
        Json().Set("configHost", server.Url()).Set("appToken", "token").Set("requestTimeoutSeconds", 1);
    DataFolder::Write("services.json", Json().Set("publisher", publisher).ToString());
    server.Answer(FirstStepPath, Json().Set("url", server.Url("/full")).Set("country", country).ToString());
    server.Answer("/full", std::move(fullConfig));
}

void SdkTest::RunUntilInRealTime(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        // A failed ASSERT leaves this function but not the calling test, which goes on.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(2ms);
        RunFrames();
    }
}
