/*
 * Hands the component types for the character, its spawn points, cameras, tools and gun to the
 * engine's type registry. The calls group related types, and nothing here depends on their order.
 * The templates need each complete type, hence the includes of their headers.
 */
#include "game/gameplay/character/CharacterTypes.h"

#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterBoostVisual.h"
#include "game/gameplay/character/SpawnPointsSettings.h"
#include "game/gameplay/combat/GunView.h"
#include "game/gameplay/combat/RangeIndicator.h"
#include "game/gameplay/combat/SetDefaultAnimationTrigger.h"
#include "game/gameplay/gathering/GatheringToolView.h"

namespace Dustreach::Gameplay {

void RegisterCharacterTypes()
{
    Types::Register<Character, CharacterAnimation, CharacterBoostVisual, CharacterVisual, FlameThrowerFakeAnimation>();
    Types::Register<CharacterSpawnPoint, GameplayCameras, SpawnPointsSettings>();
    Types::Register<BasicGatheringToolHideAnimation, BasicGatheringToolShowAnimation>();
    Types::Register<FlameThrowerView, GatheringToolView, GunView, RangeIndicator, SetDefaultAnimationTrigger>();
}

}
