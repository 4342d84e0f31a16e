#pragma once

#include "game/models/ComponentModelBase.h"
#include "ui-core/tooltips/TooltipParams.h"
#include "ui-core/windows/ShowRequest.h"
#include "ui-core/windows/Strategies.h"
#include "ui-core/windows/UICallbacksBridge.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}

namespace Orvo::UICore {
class UIEntitiesHolder;
class UIOwner;
class UIPoolSimple;
}

namespace Dustreach {

/// The one way in which the game shows and hides windows, panels and tooltips. It works while the game is paused.
///
/// Windows go through a queue, so one doesn't exist yet when `ShowWindow` returns. The caller names itself: it is kept
/// until its callback has run, and the window is not shown if it is destroyed by then.
///
///     _ui.ShowWindow<WellWindow>(this, ShowInHierarchyStrategy::OnTop,
///         [this](WellWindow& window) { window.Init(Make<WellViewModel>(_well)); });
class UIModel final : public ComponentModelBase {
public:
    UIModel();
    ~UIModel() override;
    void Describe(Fields& fields) override;

    [[nodiscard]] UICallbacksBridge& Events() { return _bridge; }
    [[nodiscard]] Canvas& MainCanvas() const { return *_mainCanvas; }
    [[nodiscard]] RectTransform& MainCanvasRectTransform() const;
    [[nodiscard]] RectTransform& FlyingResourcesHolder() const { return *_flyingResourcesHolder; }

    /// `Show` and `Hide` pick one of the window's other transitions, by type, for this one time.
    template <class T, class Show = void, class Hide = void>
    void ShowWindow(Object* caller, ShowInHierarchyStrategy strategy, OnCreated<T> onCreated = {})
    {
        ShowWindow(strategy, ShowRequest::Of<T, Show, Hide>(caller, std::move(onCreated)));
    }
    template <class T>
    void ShowWindow(Object* caller, OnCreated<T> onCreated = {})
    {
        ShowWindow<T>(caller, ShowInHierarchyStrategy::ReleaseAllCut, std::move(onCreated));
    }
    template <class T, class Show>
    void ShowWindowWithCustomAppearance(Object* caller, ShowInHierarchyStrategy strategy, OnCreated<T> onCreated = {})
    {
        ShowWindow<T, Show>(caller, strategy, std::move(onCreated));
    }
    template <class T, class Hide>
    void ShowWindowWithCustomDisappearance(
        Object* caller, ShowInHierarchyStrategy strategy, OnCreated<T> onCreated = {})
    {
        ShowWindow<T, void, Hide>(caller, strategy, std::move(onCreated));
    }
    /// Releases the `T` nearest the top, and everything above it now: a window whose show is still queued stays.
    template <class T>
    void HideWindow(HideInHierarchyStrategy strategy = HideInHierarchyStrategy::DefaultCut)
    {
        HideWindow(strategy, TypeFilter::Of<T>());
    }
    /// Releases the whole stack as it stands now, if that window is in it.
    void HideWindow(UIEntity& window);
    template <class T>
    [[nodiscard]] T* GetWindow() const
    {
        return dynamic_cast<T*>(GetWindow(TypeFilter::Of<T>()));
    }
    [[nodiscard]] UIEntity* GetWindowOnTop() const;
    /// The stack, root first, with the windows that are hidden in it.
    [[nodiscard]] const std::vector<Handle<UIEntity>>& Windows() const;
    /// True as soon as the last command has started.
    [[nodiscard]] bool AreAllWindowsCommandsExecuted() const;

    /// Panels show at once, and the caller then binds the result. It throws when `T` has no template.
    template <class T>
    T& ShowOverlayingPanel(FlatShowStrategy strategy = FlatShowStrategy::Default)
    {
        return static_cast<T&>(*ShowPanel(Panels::Overlaying, strategy, TypeFilter::Of<T>()));
    }
    template <class T>
    T& ShowUnderlyingPanel(FlatShowStrategy strategy = FlatShowStrategy::Default)
    {
        return static_cast<T&>(*ShowPanel(Panels::Underlying, strategy, TypeFilter::Of<T>()));
    }
    template <class T>
    void HideOverlayingPanel()
    {
        HidePanels(Panels::Overlaying, TypeFilter::Of<T>());
    }
    template <class T>
    void HideUnderlyingPanel()
    {
        HidePanels(Panels::Underlying, TypeFilter::Of<T>());
    }
    void HideOverlayingPanel(UIEntity& panel);
    void HideUnderlyingPanel(UIEntity& panel);
    void HideAllPanels();
    template <class T>
    [[nodiscard]] bool HasOverlayingPanel() const
    {
        return HasPanel(Panels::Overlaying, TypeFilter::Of<T>());
    }
    template <class T>
    [[nodiscard]] bool HasUnderlyingPanel() const
    {
        return HasPanel(Panels::Underlying, TypeFilter::Of<T>());
    }

    /// The callback runs before the tooltip is measured and placed.
    template <class T>
    T* ShowTooltip(const TooltipParams& params, OnCreated<T> onCreated = {})
    {
        return static_cast<T*>(ShowTooltip(params, TypeFilter::Of<T>(), ForAnyEntity(std::move(onCreated))));
    }
    template <class T>
    void HideTooltip(ITooltipsOwner* owner)
    {
        HideTooltips(owner, TypeFilter::Of<T>());
    }
    void HideTooltip(UIEntity& tooltip, ITooltipsOwner* owner);
    void ReleaseAllTooltips();
    /// While a banner is up, tooltips keep out of the bottom of the screen.
    void UpdateAdBannerStatus(bool isActive);

    /// Each owner has a stack of its own, served by the same queue. `T` derives from `WorldObjectWindow`.
    template <class T>
    void ShowWorldObjectWindow(
        Object* caller, UIOwner& owner, ShowInHierarchyStrategy strategy, OnCreated<T> onCreated = {})
    {
        ShowWorldObjectWindow(owner, strategy, ShowRequest::Of<T>(caller, std::move(onCreated)));
    }
    template <class T>
    void ShowWorldObjectWindow(Object* caller, UIOwner& owner, OnCreated<T> onCreated = {})
    {
        ShowWorldObjectWindow<T>(caller, owner, ShowInHierarchyStrategy::ReleaseAllCut, std::move(onCreated));
    }
    template <class T>
    void HideWorldObjectWindow(UIOwner& owner, HideInHierarchyStrategy strategy = HideInHierarchyStrategy::DefaultCut)
    {
        HideWorldObjectWindow(owner, strategy, TypeFilter::Of<T>());
    }
    template <class T>
    [[nodiscard]] bool WorldObjectHasWindow(const UIOwner& owner) const
    {
        return WorldObjectHasWindow(owner, TypeFilter::Of<T>());
    }
    void ReleaseAllWorldObjectsWindows();
    /// Hides or shows all of them at once; they keep their state.
    void ActivateWorldObjectsUI(bool activate);
    void ForceUpdateWorldObjectsWindowsPositions();
    void InjectCameraForWorldObjectsUI(Camera* gameplayCamera);
    /// The windows over world objects stand clear of this figure, this tall.
    void KeepWorldObjectsUIClearOf(SceneObject* figure, float height);
    /// The HUD's panels, which no window over a world object covers while they show.
    void KeepWorldObjectsUIClearOfPanels(std::vector<Handle<RectTransform>> panels);

    /// For windows that draw figures or particles between their canvases.
    void SwitchToCameraMode();
    void SwitchToOverlayMode(Camera* mainGameplayCamera);
    /// Null in overlay mode.
    [[nodiscard]] Camera* UICamera() const;
    [[nodiscard]] std::vector<Camera*> GetOverlayCameras() const { return {_uiCamera.Get()}; }

private:
    enum class Panels { Underlying, Overlaying };
    struct Layers;

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    void ShowWindow(ShowInHierarchyStrategy strategy, ShowRequest request);
    void HideWindow(HideInHierarchyStrategy strategy, TypeFilter type);
    [[nodiscard]] UIEntity* GetWindow(TypeFilter type) const;
    Handle<UIEntity> ShowPanel(Panels panels, FlatShowStrategy strategy, TypeFilter type);
    void HidePanels(Panels panels, TypeFilter type);
    [[nodiscard]] bool HasPanel(Panels panels, TypeFilter type) const;
    UIEntity* ShowTooltip(const TooltipParams& params, TypeFilter type, const OnCreated<UIEntity>& onCreated);
    void HideTooltips(ITooltipsOwner* owner, TypeFilter type);
    void ShowWorldObjectWindow(UIOwner& owner, ShowInHierarchyStrategy strategy, ShowRequest request);
    void HideWorldObjectWindow(UIOwner& owner, HideInHierarchyStrategy strategy, TypeFilter type);
    [[nodiscard]] bool WorldObjectHasWindow(const UIOwner& owner, TypeFilter type) const;

    Handle<Canvas> _mainCanvas;
    Handle<Camera> _uiCamera;
    Handle<UIEntitiesHolder> _worldObjectsUIHolder;
    Handle<UIEntitiesHolder> _underlyingPanelsHolder;
    Handle<UIEntitiesHolder> _windowsHolder;
    Handle<UIEntitiesHolder> _tooltipsHolder;
    Handle<UIEntitiesHolder> _overlayingPanelsHolder;
    Handle<RectTransform> _flyingResourcesHolder;
    Handle<UIPoolSimple> _uiPool;
    UICallbacksBridge _bridge;
    std::unique_ptr<Layers> _layers;
};

}
