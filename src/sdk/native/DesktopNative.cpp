#include "sdk/native/DesktopNative.h"

#include "engine/platform/DataFolder.h"

#include <fstream>

namespace Plexora {

namespace {

/// An event that cannot be written is lost without a word: analytics are never worth bothering the player.
void AppendToEventFile(const std::string& line)
{
    const std::filesystem::path file = DataFolder::PathOf("analytics.jsonl");
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size >= DesktopNative::MaxEventFileBytes) {
        std::filesystem::rename(file, DataFolder::PathOf("analytics.old.jsonl"), error);
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line << '\n';
}

}

void DesktopNative::Init(const std::string& /*appToken*/, const std::string& /*gameId*/)
{
    _sessionId = Random::Uuid();
}

void DesktopNative::SendEvent(const std::string& name, const Json& event, const std::string& fps)
{
    Json written = event;
    if (name == "attribution_start") {
        // Its context is the attribution token, and this is a file that players attach to bug reports.
        written.Set("context", "***");
    }

    Json line = Json().Set("name", name).Set("event", std::move(written));
    if (!fps.empty()) {
        line.Set("fps", fps);
    }
    AppendToEventFile(line.ToString());
    ++_eventSeq;
}

}
