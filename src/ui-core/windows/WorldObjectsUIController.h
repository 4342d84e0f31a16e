#pragma once

#include "engine/widgets/Rect.h"
#include "ui-core/windows/HierarchicalLayerController.h"

namespace Engine {
class Camera;
class RectTransform;
class SceneObject;
}

namespace Orvo::UICore {

class UIOwner;
class WorldObjectWindow;

/// Keeps a window stack for each world object that has windows, and keeps those over their object.
class WorldObjectsUIController {
public:
    WorldObjectsUIController(HierarchicalLayerController& controller, UIEntitiesHolder& holder)
        : _controller(controller)
        , _holder(holder)
    {
    }

    void InjectGameplayCamera(Engine::Camera* camera);
    /// The player's own figure, this tall from its feet, which no window over a world object covers.
    void KeepClearOf(Engine::SceneObject* figure, float height);
    /// Panels that lie over the world whenever they are shown, such as a card pinned to the top of the screen, which
    /// no window over a world object covers. They are judged at full size, so a panel that swells or shrinks as it
    /// comes and goes doesn't push the windows about.
    void KeepClearOfPanels(std::vector<Engine::Handle<Engine::RectTransform>> panels);
    void Show(UIOwner& owner, ShowInHierarchyStrategy strategy, ShowRequest request);
    void Hide(const UIOwner& owner, HideInHierarchyStrategy strategy, TypeFilter type);
    /// A window whose show is still queued doesn't count.
    [[nodiscard]] bool HasWindow(const UIOwner& owner, TypeFilter type) const;
    /// Forgets every owner at once; the windows go on the following updates.
    void ReleaseAll();

    void Update();
    /// Also places the windows of owners that are out of view.
    void ForceUpdateWindowsPositions() { UpdateWindows(true); }

private:
    struct Stack {
        Engine::Handle<UIOwner> owner;
        Engine::Ref<HierarchicalLayer> layer;
    };

    [[nodiscard]] HierarchicalLayer* FindLayer(const UIOwner& owner) const;
    void UpdateWindows(bool isForced);
    void Place(WorldObjectWindow& window, const UIOwner& owner) const;
    /// Across, in the holder's units, so that what is seen of the window keeps clear of the screen's sides.
    [[nodiscard]] Engine::Vec2 ShiftClearOfSides(const WorldObjectWindow& window) const;
    /// Up or down, in the holder's units, away from the panels that what is seen of the window would lie under,
    /// towards the middle of the screen.
    [[nodiscard]] Engine::Vec2 ShiftClearOfPanels(WorldObjectWindow& window) const;
    /// The shortest way, in the holder's units, for what is seen of the window to stand clear of the figure while
    /// it stays on the screen and clear of its sides; none when there is no such way.
    [[nodiscard]] Engine::Vec2 ShiftClearOfFigure(const WorldObjectWindow& window) const;
    /// Where the shown panels stand, in screen pixels.
    [[nodiscard]] std::vector<Engine::Rect> PanelBounds(float pixelsPerUnit) const;

    HierarchicalLayerController& _controller;
    UIEntitiesHolder& _holder;
    std::vector<Stack> _stacks;
    Engine::Handle<Engine::Camera> _gameplayCamera;
    Engine::Handle<Engine::SceneObject> _figure;
    float _figureHeight = 0.0f;
    std::vector<Engine::Handle<Engine::RectTransform>> _panels;
};

}
