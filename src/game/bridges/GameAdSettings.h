#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"

namespace Dustreach {

/// The maker's other games that this one promotes.
ENGINE_ENUM(GameAdType, Marrowcap);

/// A list of entries by promoted game, in which the first entry of a type wins.
template <class Entry>
struct GameAdList {
    std::vector<Entry> ads;

    void Describe(Fields& fields) { fields.Add("ads", ads); }

    /// Null when there is no entry.
    [[nodiscard]] const Entry* Get(GameAdType type) const
    {
        const auto entry = std::ranges::find(ads, type, &Entry::type);
        return entry != ads.end() ? &*entry : nullptr;
    }
};

struct GameAdSetting {
    GameAdType type = GameAdType::Marrowcap;
    LazyAsset<Sprite> icon;

    void Describe(Fields& fields)
    {
        fields.Add("type", type);
        fields.Add("icon", icon);
    }
};

struct GameAdSettings : GameAdList<GameAdSetting> {};

}
