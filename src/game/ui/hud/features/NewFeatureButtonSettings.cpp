/*
 * Maps the announcement settings to named fields and finds a feature's entry by type; where a type
 * is listed twice, the first entry wins.
 */
#include "game/ui/hud/features/NewFeatureButtonSettings.h"

namespace Dustreach {

void NewFeatureButtonSetting::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Optional("background", background);
    fields.Add("logo", logo);
    fields.Add("title", title);
    fields.Add("details", details);
}

const NewFeatureButtonSetting* NewFeatureButtonSettings::Get(NewFeatureType type) const
{
    const auto found = std::ranges::find(features, type, &NewFeatureButtonSetting::type);
    if (found == features.end()) {
        Log::Error("Settings for new feature type {} are not found.", EnumName(type));
        return nullptr;
    }
    // Points into the vector, so it holds only until features is changed.
    return &*found;
}

}
