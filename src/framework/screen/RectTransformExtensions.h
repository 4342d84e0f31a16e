#pragma once

#include "engine/widgets/RectTransform.h"

namespace Engine {
class Camera;
}

namespace Orvo {

/// Takes over the other's pivot, anchors, size and place in the world.
void Set(Engine::RectTransform& rectTransform, const Engine::RectTransform& copyFrom);
/// Makes it reach exactly to its anchors, which stay where they are.
void MakeFullScreen(Engine::RectTransform& rectTransform);
/// Does nothing to an object without a rectangle.
void TryMakeFullScreen(Engine::SceneObject& object);
/// Around its corners, rounded to whole pixels when it is on a screen canvas.
[[nodiscard]] Engine::Rect GetScreenSpaceRect(const Engine::RectTransform& rectTransform);
/// Whether the object's position is in the camera's view.
[[nodiscard]] bool IsOnScreen(const Engine::SceneObject& object, const Engine::Camera& camera);

}
