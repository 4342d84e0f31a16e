/*
 * Reads the bank files into raw entries at construction and builds an effect from its entry when
 * it is first asked for. `AddBank` settles the defaults, so `Get` needs only the stored fields,
 * and later calls share the same object.
 */
#include "audio/SoundBanks.h"

namespace VarnekAudio {

using namespace Engine;

namespace {

constexpr std::string_view DefaultsKey = "defaults";

bool IsGroup(const Json& fields)
{
    return fields.Find("soundEffects") != nullptr;
}

/// An effect plays the sound of its own name, with its bank's defaults, unless it says otherwise.
Json WithDefaults(const Json::Member& effect, const Json& defaults)
{
    // Later steps win: the bank's defaults, then the effect's name as its clips, then its own
    // fields. With a default volume of 0.5, "hit-wood" that sets only a pitch keeps 0.5 and plays
    // the clips named "hit-wood".
    Json fields = defaults;
    fields.Set("clips", effect.key);
    fields.Merge(effect.value);
    return fields;
}

}

SoundBanks& SoundBanks::Instance()
{
    return PerRun<SoundBanks>::Get();
}

SoundBanks::SoundBanks()
{
    for (const std::string& file : Content::List("settings/audio/effects", ".json")) {
        AddBank(file);
    }
}

std::vector<std::string> SoundBanks::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) {
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<SoundEffect> SoundBanks::Get(const std::string& name)
{
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        throw ContentError(fmt::format("no bank in settings/audio/effects has an effect \"{}\"", name));
    }
    Entry& entry = found->second;
    if (!entry.effect) {
        const std::shared_ptr<SoundEffect> effect =
            IsGroup(entry.fields) ? std::make_shared<SoundEffectGroup>(name) : std::make_shared<SoundEffect>(name);
        Reader reader(entry.file);
        const Reader::Step step(reader, name);
        Codec<SoundEffect>::Read(*effect, entry.fields, reader);
        // Stored only after reading has succeeded, so an effect whose reading throws is not kept
        // half filled.
        entry.effect = effect;
    }
    return entry.effect;
}

void SoundBanks::AddBank(const std::string& file)
{
    const Json bank = Content::ReadJson(file);
    for (const Json::Member& effect : bank.Members()) {
        if (effect.key == DefaultsKey) {
            continue;
        }
        // A group keeps its fields as written, without the bank's defaults.
        Json fields = IsGroup(effect.value) ? effect.value : WithDefaults(effect, bank[DefaultsKey]);
        // `try_emplace` leaves an existing entry alone, so on a duplicate `entry` still names the
        // file that had the effect first.
        const auto [entry, isNew] = _entries.try_emplace(effect.key, Entry{file, std::move(fields)});
        if (!isNew) {
            throw ContentError(
                fmt::format("{}: the effect \"{}\" is already in {}", file, effect.key, entry->second.file));
        }
    }
}

}
