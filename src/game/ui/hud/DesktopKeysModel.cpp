#include "game/ui/hud/DesktopKeysModel.h"

#include "engine/platform/Input.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/GameplayWindow.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach {

using namespace Engine;

namespace {

/// What the close or back button of a window is called. A window without one wants an answer, and Escape leaves it.
constexpr std::array BackButtonNames = {std::string_view("Close"), std::string_view("Back"), std::string_view("Exit")};

/// Presses the button as a finger would: only where it is seen, uncovered and answering.
bool TryPress(const std::function<bool(const SceneObject&)>& isButton)
{
    const std::optional<VisibleWidget> widget = WidgetQuery::Find(isButton);
    if (!widget || widget->coveredBy) {
        return false;
    }
    const std::optional<WidgetHit> hit = WidgetQuery::HitAt(widget->point);
    SceneObject* pressed = hit && hit->isInteractable ? NearestWithHandler<IPressHandler>(hit->object) : nullptr;
    auto* button = pressed ? pressed->Find<UIButton>() : nullptr;
    if (!button || !button->IsActiveAndEnabled()) {
        return false;
    }
    button->OnClick.Raise();
    return true;
}

}

DesktopKeysModel::DesktopKeysModel(UIModel& ui)
    : _ui(ui)
{
}

void DesktopKeysModel::Update()
{
    if (Input::IsKeyHeld(Engine::Key::Control) && Input::WasKeyPressed(Engine::Key::Q)) {
        Application::Current().Quit();
    } else if (Input::WasKeyPressed(Engine::Key::Escape)) {
        GoBack();
    }
}

void DesktopKeysModel::GoBack()
{
    const UIEntity* top = _ui.GetWindowOnTop();
    if (!top) {
        return;
    }
    if (const auto* hud = dynamic_cast<const UI::GameplayWindow*>(top)) {
        TryPress([&](const SceneObject& object) { return &object == &hud->PauseButton().Host(); });
        return;
    }
    const SceneObject& window = top->Host();
    TryPress([&](const SceneObject& object) {
        return object.IsInside(window) && std::ranges::find(BackButtonNames, object.Name()) != BackButtonNames.end();
    });
}

}
