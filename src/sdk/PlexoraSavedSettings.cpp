/*
 * Keeps the SDK's persistent values in the key-value store and copies the mirrored ones to a JSON
 * file. A save changes the store first and then rebuilds the whole file from it, so the store
 * leads and the file follows. LoadSettings goes the other way and fills the store from the file,
 * but only when the store has no device id. Start count, play time and the install version and
 * time are in the store alone and are lost with it.
 */
#include "sdk/PlexoraSavedSettings.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/NumberText.h"
#include "sdk/Prelude.h"

namespace Plexora::PlexoraSavedSettings {

namespace {

constexpr std::string_view MirrorFile = "PlexoraSettings.json";

namespace Key {
constexpr std::string_view Prefix = "plexora_";
constexpr std::string_view DeviceId = "plexora_deviceId";
constexpr std::string_view OfflineTime = "plexora_offlineTime";
constexpr std::string_view Level = "plexora_level";
constexpr std::string_view Stage = "plexora_stage";
constexpr std::string_view NoAds = "plexora_noads";
constexpr std::string_view PlayTime = "plexora_play_time";
constexpr std::string_view GameStartCount = "plexora_game_start_count";
constexpr std::string_view InstallVersion = "plexora_init_app_version";
constexpr std::string_view InstallTime = "plexora_init_install_time";
constexpr std::string_view LegacyInstallVersion = "first_game_install_version";
constexpr std::string_view LegacyInstallTime = "first_game_install_time";
}

// LoadSettings and SaveAttribution both walk this table, so reading and writing use the same keys.
// A new attribution field needs a row here, and one in `Mirrored` too if it is to outlive an
// emptied store.
constexpr std::pair<std::string_view, std::string InstallAttribution::*> AttributionKeys[] = {
    {"plexora_source", &InstallAttribution::source},
    {"plexora_campaign", &InstallAttribution::campaign},
    {"plexora_creative", &InstallAttribution::creative},
    {"plexora_tracker", &InstallAttribution::tracker},
    {"plexora_externalDeviceId", &InstallAttribution::externalDeviceId},
    {"plexora_sourceAppId", &InstallAttribution::sourceAppId},
};

// How a value lies in the store: a float is kept as text and a flag as the integer 1 or 0.
enum class Kind { Text, Float, Int, Flag };

/// The members of the mirror file. Each is stored under the key prefix and its own name.
constexpr std::pair<std::string_view, Kind> Mirrored[] = {
    {"deviceId", Kind::Text},
    {"source", Kind::Text},
    {"campaign", Kind::Text},
    {"creative", Kind::Text},
    {"tracker", Kind::Text},
    {"externalDeviceId", Kind::Text},
    {"sourceAppId", Kind::Text},
    {"offlineTime", Kind::Float},
    {"level", Kind::Int},
    {"stage", Kind::Int},
    {"trackingPopupShown", Kind::Flag},
    {"registeredSKAD", Kind::Flag},
    {"noads", Kind::Flag},
};

KeyValueStore& Store()
{
    return KeyValueStore::Instance();
}

// "level" becomes "plexora_level", which has to equal `Key::Level`. If a mirrored name and its key
// drift apart, the file no longer carries the value that the rest of the code reads and writes.
std::string KeyOf(std::string_view member)
{
    return fmt::format("{}{}", Key::Prefix, member);
}

// Text that is no number reads as 0 for a float. Only a stored 1 is a true flag, so a 2 would read
// as false.
Json ReadKey(std::string_view key, Kind kind)
{
    switch (kind) {
    case Kind::Text: return Store().GetString(key);
    case Kind::Float: return Orvo::TryParse::Float(Store().GetString(key)).value_or(0.0f);
    case Kind::Int: return Store().GetInt(key);
    case Kind::Flag: return Store().GetInt(key) == 1;
    }
    return {};
}

void WriteKey(std::string_view key, Kind kind, const Json& value)
{
    switch (kind) {
    case Kind::Text: return Store().SetString(key, value.AsString());
    case Kind::Float: return Store().SetString(key, fmt::to_string(value.AsFloat()));
    case Kind::Int: return Store().SetInt(key, static_cast<int>(value.AsInteger()));
    case Kind::Flag: return Store().SetInt(key, value.AsBool() ? 1 : 0);
    }
}

// Rereads each mirrored member from the store, so a change must be in the store before this is
// called. A failed write of the file is logged and goes no further: the store has been flushed by
// then and keeps the new value.
void SaveSettings()
{
    Store().Flush();
    Json mirror;
    for (const auto& [member, kind] : Mirrored) {
        mirror.Set(member, ReadKey(KeyOf(member), kind));
    }
    try {
        DataFolder::Write(MirrorFile, mirror.ToString());
    } catch (const std::exception& error) {
        Log::Error("Setting save exception: {}", error.what());
    }
}

// A missing file is normal, as on a first start, and a broken one is logged and ignored. The check
// for the device id keeps an older mirror from overwriting a store that is still in use.
void RestoreFromMirror()
{
    const std::optional<std::string> text = DataFolder::Read(MirrorFile);
    if (!text) {
        return;
    }
    std::string error;
    const std::optional<Json> mirror = Json::Parse(*text, &error);
    if (!mirror) {
        Log::Error("Error loading settings from JSON: {}", error);
    } else if (mirror->IsObject() && !Store().HasKey(Key::DeviceId)) {
        for (const auto& [member, kind] : Mirrored) {
            WriteKey(KeyOf(member), kind, (*mirror)[member]);
        }
        Store().Flush();
    }
}

// The old value replaces whatever the new key holds. Deleting the old key makes this happen once,
// so later starts leave the new key alone.
void MigrateKey(std::string_view legacyKey, std::string_view key)
{
    if (Store().HasKey(legacyKey)) {
        Store().SetString(key, Store().GetString(legacyKey));
        Store().DeleteKey(legacyKey);
    }
}

}

void RecordStart(PlexoraInfo& info)
{
    info.gameStartCount = Store().GetInt(Key::GameStartCount) + 1;
    Store().SetInt(Key::GameStartCount, info.gameStartCount);

    // The migration has to come before the check for the install time. Otherwise an existing
    // player would be stamped with the present moment as the time of installation.
    MigrateKey(Key::LegacyInstallVersion, Key::InstallVersion);
    MigrateKey(Key::LegacyInstallTime, Key::InstallTime);
    if (!Store().HasKey(Key::InstallTime)) {
        Store().SetInt(Key::InstallTime, static_cast<int>(Time::UtcNow()));
    }
    Store().Flush();

    info.firstGameInstallAppVersion = Store().GetString(Key::InstallVersion);
    info.firstGameInstallTime = Store().GetInt(Key::InstallTime);
}

void LoadSettings(PlexoraInfo& info)
{
    RestoreFromMirror();
    // Tests for an empty text and not for a missing key, so an empty id that came from the mirror
    // is replaced as well. Restoring comes first, so that a returning player keeps the old id.
    if (Store().GetString(Key::DeviceId).empty()) {
        // Never the machine's own identifier: this one says nothing about the player.
        Store().SetString(Key::DeviceId, Random::Uuid());
        SaveSettings();
    }

    info.deviceId = Store().GetString(Key::DeviceId);
    info.noAds = Store().GetInt(Key::NoAds) == 1;
    for (const auto& [key, member] : AttributionKeys) {
        info.attribution.*member = Store().GetString(key);
    }
}

// Needs `info.gameVersion` to be filled in. A game installed as 1.2 and updated to 1.5 still
// reports 1.2, because the key is written only while it is missing.
void InitializeFirstGameInstallVersion(PlexoraInfo& info)
{
    if (!Store().HasKey(Key::InstallVersion)) {
        Store().SetString(Key::InstallVersion, info.gameVersion);
        Store().Flush();
    }
    info.firstGameInstallAppVersion = Store().GetString(Key::InstallVersion);
}

void SaveAttribution(const InstallAttribution& attribution)
{
    for (const auto& [key, member] : AttributionKeys) {
        Store().SetString(key, attribution.*member);
    }
    SaveSettings();
}

void SaveNoAds(bool noAds)
{
    WriteKey(Key::NoAds, Kind::Flag, noAds);
    SaveSettings();
}

void SaveLevel(int level)
{
    Store().SetInt(Key::Level, level);
    SaveSettings();
}

void SaveStage(int stage)
{
    Store().SetInt(Key::Stage, stage);
    SaveSettings();
}

int Level()
{
    return Store().GetInt(Key::Level);
}

int Stage()
{
    return Store().GetInt(Key::Stage);
}

int PlayTime()
{
    return Store().GetInt(Key::PlayTime);
}

void SetPlayTime(int seconds)
{
    Store().SetInt(Key::PlayTime, seconds);
}

float OfflineTime()
{
    return ReadKey(Key::OfflineTime, Kind::Float).AsFloat();
}

// Flushes the store but leaves the mirror file as it is. The file gets the new value with the next
// SaveSettings, so until then it may hold an older one.
void SaveOfflineTime(float seconds)
{
    WriteKey(Key::OfflineTime, Kind::Float, seconds);
    Store().Flush();
}

}
