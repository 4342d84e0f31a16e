#include "game/ui/hud/DesktopKeysModel.h"

#include "engine/platform/Input.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/GameplayWindow.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach {

using namespace Engine;

namespace {

/// What the close or back button of a window is called. A window without one wants an answer, and Escape leaves it.
constexpr std::array BackButtonNames = {std::string_view("Close"), std::string_view("Back"), std::string_view("Exit")};

/// Presses the button as a finger would: only where it is seen, uncovered and answering, and with the same calls.
bool TryPress(const std::function<bool(const SceneObject&)>& isButton)
{
    const std::optional<VisibleWidget> widget = WidgetQuery::Find(isButton);
    if (!widget || widget->coveredBy) {
        return false;
    }
    const std::optional<WidgetHit> hit = WidgetQuery::HitAt(widget->point);
    SceneObject* pressed = hit && hit->isInteractable ? NearestWithHandler<IPressHandler>(hit->object) : nullptr;
    if (!pressed) {
        return false;
    }
    const PointerEvent event{.position = widget->point, .pressPosition = widget->point};
    for (IPressHandler* handler : HandlersOn<IPressHandler>(*pressed)) {
        handler->OnPointerDown(event);
        handler->OnPointerUp(event);
        handler->OnPointerClick(event);
    }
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
    // The topmost close button that a finger could reach: that of the window on top, or of a box over all windows.
    const bool isClosed = TryPress([](const SceneObject& object) {
        return std::ranges::find(BackButtonNames, object.Name()) != BackButtonNames.end();
    });
    const auto* hud = dynamic_cast<const UI::GameplayWindow*>(_ui.GetWindowOnTop());
    if (!isClosed && hud) {
        TryPress([hud](const SceneObject& object) { return &object == &hud->PauseButton().Host(); });
    }
}

}
