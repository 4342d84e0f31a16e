/*
 * Puts one front on the separate controllers for windows, panels, tooltips and world object
 * windows. The typed templates of the class reduce a type to a filter or a request, and the
 * methods here forward it to the right controller and layer. Window commands are queued and
 * carried out from Update, while panels and tooltips go straight to their controllers; LateUpdate
 * then refreshes what follows objects. All of it lives in Layers, which OnCreate builds, so no
 * forwarding method may be called before that.
 */
#include "game/models/UIModel.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "ui-core/tooltips/Tooltip.h"
#include "ui-core/tooltips/TooltipsController.h"
#include "ui-core/windows/UIPoolSimple.h"
#include "ui-core/windows/WorldObjectsUIController.h"

namespace Dustreach {

// The order of the members is the order of construction, whatever the initializer list says. The
// lifecycle must come before stacks and panels, which take it, and those two before worldObjects
// and tooltips, which take them. Destruction runs the other way, so users go before what they use.
struct UIModel::Layers {
    explicit Layers(UIModel& model)
        : lifecycle(*model._uiPool, model._bridge)
        , windows(Make<HierarchicalLayer>(*model._windowsHolder))
        , underlying(Make<FlatLayer>(*model._underlyingPanelsHolder))
        , overlaying(Make<FlatLayer>(*model._overlayingPanelsHolder))
        , worldObjects(stacks, *model._worldObjectsUIHolder)
        , tooltips(panels, *model._tooltipsHolder, *model._mainCanvas)
    {
    }

    // Anything other than Underlying selects the overlaying layer, so a third kind of panel would
    // need a case here.
    [[nodiscard]] FlatLayer& Of(Panels which) const { return which == Panels::Underlying ? *underlying : *overlaying; }

    EntityLifecycle lifecycle;
    Ref<HierarchicalLayer> windows;
    Ref<FlatLayer> underlying;
    Ref<FlatLayer> overlaying;
    HierarchicalLayerController stacks{lifecycle};
    FlatLayerController panels{lifecycle};
    WorldObjectsUIController worldObjects;
    TooltipsController tooltips;
};

// Defaulted here and not in the header, because unique_ptr needs the complete Layers type to
// delete it.
UIModel::UIModel() = default;
UIModel::~UIModel() = default;

void UIModel::Describe(Fields& fields)
{
    fields.Add("mainCanvas", _mainCanvas);
    fields.Add("uiCamera", _uiCamera);
    fields.Add("worldObjectsUIHolder", _worldObjectsUIHolder);
    fields.Add("underlyingPanelsHolder", _underlyingPanelsHolder);
    fields.Add("windowsHolder", _windowsHolder);
    fields.Add("tooltipsHolder", _tooltipsHolder);
    fields.Add("overlayingPanelsHolder", _overlayingPanelsHolder);
    fields.Add("flyingResourcesHolder", _flyingResourcesHolder);
    fields.Add("uiPool", _uiPool);
}

void UIModel::OnCreate()
{
    // Comes first because the switch to overlay mode below already goes through worldObjects. The
    // handles filled in through Describe must be set by now, since Layers dereferences them.
    _layers = std::make_unique<Layers>(*this);
    _uiPool->Init();
    SwitchToOverlayMode(nullptr);
}

void UIModel::Update()
{
    // World object windows share this queue, so this one call serves them as well as the ordinary
    // windows.
    _layers->stacks.Update();
}

// After the cameras have moved, or what follows an object would trail it by a frame.
void UIModel::LateUpdate()
{
    _layers->worldObjects.Update();
    _layers->tooltips.Update();
}

RectTransform& UIModel::MainCanvasRectTransform() const
{
    return _mainCanvas->Transform();
}

void UIModel::ShowWindow(ShowInHierarchyStrategy strategy, ShowRequest request)
{
    _layers->stacks.ShowEntity(*_layers->windows, strategy, std::move(request));
}

void UIModel::HideWindow(HideInHierarchyStrategy strategy, TypeFilter type)
{
    _layers->stacks.HideEntity(*_layers->windows, strategy, type);
}

void UIModel::HideWindow(UIEntity& window)
{
    _layers->stacks.HideEntity(*_layers->windows, HideInHierarchyStrategy::DefaultCut, window);
}

UIEntity* UIModel::GetWindow(TypeFilter type) const
{
    return _layers->windows->FindNode(type);
}

UIEntity* UIModel::GetWindowOnTop() const
{
    return _layers->windows->GetLeaf();
}

const std::vector<Handle<UIEntity>>& UIModel::Windows() const
{
    return _layers->windows->Hierarchy();
}

bool UIModel::AreAllWindowsCommandsExecuted() const
{
    // Because the queue is shared, a pending command for a world object window also makes this
    // false.
    return !_layers->stacks.HasScheduledCommands();
}

Handle<UIEntity> UIModel::ShowPanel(Panels panels, FlatShowStrategy strategy, TypeFilter type)
{
    return _layers->panels.Show(_layers->Of(panels), strategy, type);
}

void UIModel::HidePanels(Panels panels, TypeFilter type)
{
    _layers->panels.HideAllOfType(_layers->Of(panels), type);
}

void UIModel::HideOverlayingPanel(UIEntity& panel)
{
    _layers->panels.Hide(*_layers->overlaying, panel);
}

void UIModel::HideUnderlyingPanel(UIEntity& panel)
{
    _layers->panels.Hide(*_layers->underlying, panel);
}

void UIModel::HideAllPanels()
{
    _layers->panels.HideAll(*_layers->underlying);
    _layers->panels.HideAll(*_layers->overlaying);
}

bool UIModel::HasPanel(Panels panels, TypeFilter type) const
{
    return _layers->Of(panels).HasEntity(type);
}

UIEntity* UIModel::ShowTooltip(const TooltipParams& params, TypeFilter type, const OnCreated<UIEntity>& onCreated)
{
    return _layers->tooltips.Show(params, type, onCreated);
}

void UIModel::HideTooltips(ITooltipsOwner* owner, TypeFilter type)
{
    _layers->tooltips.HideAllOfType(type, owner);
}

void UIModel::HideTooltip(UIEntity& tooltip, ITooltipsOwner* owner)
{
    _layers->tooltips.Hide(tooltip, owner);
}

void UIModel::ReleaseAllTooltips()
{
    _layers->tooltips.ReleaseAll();
}

void UIModel::UpdateAdBannerStatus(bool isActive)
{
    _layers->tooltips.UpdateAdBannerStatus(isActive);
}

void UIModel::ShowWorldObjectWindow(UIOwner& owner, ShowInHierarchyStrategy strategy, ShowRequest request)
{
    _layers->worldObjects.Show(owner, strategy, std::move(request));
}

void UIModel::HideWorldObjectWindow(UIOwner& owner, HideInHierarchyStrategy strategy, TypeFilter type)
{
    _layers->worldObjects.Hide(owner, strategy, type);
}

bool UIModel::WorldObjectHasWindow(const UIOwner& owner, TypeFilter type) const
{
    return _layers->worldObjects.HasWindow(owner, type);
}

void UIModel::ReleaseAllWorldObjectsWindows()
{
    _layers->worldObjects.ReleaseAll();
}

void UIModel::ActivateWorldObjectsUI(bool activate)
{
    // Switches the common holder and not the windows one by one, so their stacks are left as they
    // are.
    _worldObjectsUIHolder->Host().SetActive(activate);
}

void UIModel::ForceUpdateWorldObjectsWindowsPositions()
{
    _layers->worldObjects.ForceUpdateWindowsPositions();
}

void UIModel::InjectCameraForWorldObjectsUI(Camera* gameplayCamera)
{
    _layers->worldObjects.InjectGameplayCamera(gameplayCamera);
}

void UIModel::KeepWorldObjectsUIClearOf(SceneObject* figure, float height)
{
    _layers->worldObjects.KeepClearOf(figure, height);
}

void UIModel::KeepWorldObjectsUIClearOfPanels(std::vector<Handle<RectTransform>> panels)
{
    _layers->worldObjects.KeepClearOfPanels(std::move(panels));
}

// A screen canvas is measured in pixels in both modes, so only the camera changes.
void UIModel::SwitchToCameraMode()
{
    // The gameplay camera given to the world object windows stays as it was.
    _uiCamera->Host().SetActive(true);
}

void UIModel::SwitchToOverlayMode(Camera* mainGameplayCamera)
{
    _uiCamera->Host().SetActive(false);
    // Replaces the gameplay camera on every switch, so a caller returning to overlay mode has to
    // pass the current one again. OnCreate passes null, as it has none to give yet.
    InjectCameraForWorldObjectsUI(mainGameplayCamera);
}

Camera* UIModel::UICamera() const
{
    // The mode isn't stored anywhere else: whether the camera's host is active is the mode.
    // Toggling that object directly would therefore change the answer here.
    return _uiCamera->Host().IsActive() ? _uiCamera.Get() : nullptr;
}

}
