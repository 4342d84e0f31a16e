#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"

namespace Dustreach {

/// The numbers are part of the save's keys.
ENGINE_ENUM(NewFeatureType, Unknown = 0, Scavenge = 1, Mail = 2, Scientist = 3, Expedition = 51, DailyMissions = 52,
    AlienMines = 101, Perks = 102);

/// How one feature is announced. With a background, the logo is shown as the button that the player will look for.
struct NewFeatureButtonSetting {
    NewFeatureType type = NewFeatureType::Unknown;
    LazyAsset<Sprite> background;
    LazyAsset<Sprite> logo;
    std::string title;
    std::string details;

    void Describe(Fields& fields);
};

struct NewFeatureButtonSettings {
    std::vector<NewFeatureButtonSetting> features;

    void Describe(Fields& fields) { fields.Add("features", features); }
    /// Null, with an error in the log, for one that is not listed.
    [[nodiscard]] const NewFeatureButtonSetting* Get(NewFeatureType type) const;
};

}
