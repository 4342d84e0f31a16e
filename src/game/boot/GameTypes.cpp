/*
 * Runs the registration functions one after another, beginning with the engine and the libraries
 * and going on to the game's own areas. Each area keeps its list of types to itself and offers one
 * function, so this code knows the areas but hardly any single type. A new area has to be added
 * here by hand, with its header and its call.
 */
#include "game/boot/GameTypes.h"

#include "audio/AudioTypes.h"
#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/cinematics/CinematicTypes.h"
#include "game/developer/DeveloperTypes.h"
#include "game/expeditions/ExpeditionsTypes.h"
#include "game/expeditions/mines/AlienMinesTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/gameplay/character/CharacterTypes.h"
#include "game/graphics/GraphicsTypes.h"
#include "game/items/ItemsTypes.h"
#include "game/sounds/SoundTriggerTypes.h"
#include "game/ui/cloud/CloudUITypes.h"
#include "game/ui/common/CommonUITypes.h"
#include "game/ui/crafting/CraftingUITypes.h"
#include "game/ui/expeditions/ExpeditionUITypes.h"
#include "game/ui/expeditions/mines/AlienMinesUITypes.h"
#include "game/ui/hud/HudTypes.h"
#include "game/ui/hud/ads/HudAdTypes.h"
#include "game/ui/items/ItemWindowTypes.h"
#include "game/ui/missions/MissionsUITypes.h"
#include "game/ui/pass/PassUITypes.h"
#include "game/ui/scavenge/ScavengeUITypes.h"
#include "game/ui/shop/ShopUITypes.h"
#include "game/ui/tooltips/SimpleTextTooltip.h"
#include "game/ui/world/WorldWindowTypes.h"
#include "game/world/WorldTypes.h"
#include "sdk/SdkTypes.h"
#include "ui-core/ControlTypes.h"
#include "ui-core/windows/WindowTypes.h"

namespace Dustreach {

// Content can name a type only once it is registered, so this belongs before the loading of
// content that uses these types.
void RegisterGameTypes()
{
    Engine::RegisterEngineTypes();
    Orvo::RegisterFrameworkTypes();
    VarnekAudio::RegisterAudioTypes();
    Plexora::RegisterSdkTypes();
    Orvo::UICore::RegisterWindowTypes();
    Orvo::UI::RegisterControlTypes();
    // From here on the calls register the game's own types, after those of the engine and the
    // libraries.
    RegisterFlowTypes();
    RegisterGraphicsTypes();
    RegisterWorldTypes();
    RegisterCinematicTypes();
    RegisterDeveloperTypes();
    RegisterItemsTypes();
    UI::RegisterCommonUITypes();
    Gameplay::RegisterCharacterTypes();
    UI::RegisterCraftingUITypes();
    UI::RegisterWorldWindowTypes();
    RegisterSoundTriggerTypes();
    UI::RegisterHudTypes();
    UI::RegisterItemWindowTypes();
    UI::RegisterExpeditionUITypes();
    RegisterHudAdTypes();
    // This class is registered directly, where the other lines hand over to a function of their
    // area.
    Types::Register<UI::SimpleTextTooltip>();
    RegisterExpeditionsTypes();
    UI::RegisterScavengeUITypes();
    UI::RegisterShopUITypes();
    UI::RegisterPassUITypes();
    UI::RegisterMissionsUITypes();
    RegisterAlienMinesTypes();
    UI::RegisterAlienMinesUITypes();
    UI::RegisterCloudUITypes();
}

}
