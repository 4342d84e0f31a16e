#pragma once

#include "engine/render/Graphics.h"

/// The pass that draws the character's silhouette where something hides it. Cinematics switch it off.
namespace Dustreach::RenderFeatureHelper {

inline void EnableCharacterVisibilityThroughObstacles(bool enable)
{
    Engine::Graphics::SetFeatureActive(Engine::GraphicsName::CharacterBehindFeature, enable);
}

[[nodiscard]] inline bool IsCharacterVisibilityThroughObstaclesEnabled()
{
    return Engine::Graphics::IsFeatureActive(Engine::GraphicsName::CharacterBehindFeature);
}

}
