/*
 * Describes the mailman's content, from scenes through crafters to their workshops, and finds one
 * scene's entry by linear search.
 */
#include "game/items/crafting/MailmanSettings.h"

namespace Dustreach {

void MailmanMapWorkshopInfo::Describe(Fields& fields)
{
    fields.Add("workshopId", _workshopId);
    fields.Add("productId", _productId);
}

void MailmanVirtualWorkshopSettings::Describe(Fields& fields)
{
    fields.Add("npcSettings", _npcSettings);
    fields.Add("workshops", _workshops);
}

void MailmanSceneSettings::Describe(Fields& fields)
{
    fields.Add("scene", scene);
    fields.Optional("locationImage", locationImage);
    fields.Add("npcs", npcs);
}

void MailmanSettings::Describe(Fields& fields)
{
    fields.Add("scenesSettings", _scenesSettings);
}

const MailmanSceneSettings* MailmanSettings::Get(Scene scene) const
{
    const auto found = std::ranges::find(_scenesSettings, scene, &MailmanSceneSettings::scene);
    // Points into the vector, so it holds only while the settings stay unchanged. Of two entries
    // for one scene, the first wins.
    return found == _scenesSettings.end() ? nullptr : &*found;
}

}
