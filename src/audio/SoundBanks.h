#pragma once

#include "audio/SoundEffect.h"

namespace VarnekAudio {

/// The effects of every file in settings/audio/effects/. One that has been asked for is kept for the run, so that a
/// sound started in one scene can be stopped in the next.
class SoundBanks {
public:
    [[nodiscard]] static SoundBanks& Instance();

    SoundBanks();

    [[nodiscard]] std::vector<std::string> Names() const;
    /// Throws a `ContentError` for an unknown name.
    [[nodiscard]] std::shared_ptr<SoundEffect> Get(const std::string& name);

private:
    struct Entry {
        std::string file;
        Engine::Json fields;
        std::shared_ptr<SoundEffect> effect;
    };

    void AddBank(const std::string& file);

    std::map<std::string, Entry> _entries;
};

}
