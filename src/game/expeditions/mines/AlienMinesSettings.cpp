/*
 * Reads the designers' level list and maps a level number of any size onto it.
 */
#include "game/expeditions/mines/AlienMinesSettings.h"

namespace Dustreach {

void AlienMinesExpeditionSettings::Describe(Fields& fields)
{
    ExpeditionSettings::Describe(fields);
    fields.Add("chunks", chunks);
}

void AlienMinesSettings::Describe(Fields& fields)
{
    fields.Add("settings", _settings);
    fields.Add("chestTemplate", _chestTemplate);
    fields.Add("icon", _icon);
    fields.Add("jointChunkTemplate", _jointChunkTemplate);
}

void AlienMinesSettings::AfterRead()
{
    // Get and KilledBosses both divide by the number of levels, so an empty list must be stopped
    // here.
    if (_settings.empty()) {
        throw ContentError("settings: the mines need at least one level");
    }
}

const AlienMinesExpeditionSettings& AlienMinesSettings::Get(int index) const
{
    const int count = Count();
    // The second modulo brings negative numbers into range: with 5 entries, 7 gives 2 and -1 gives
    // 4.
    return *_settings[static_cast<std::size_t>(((index % count) + count) % count)];
}

}
