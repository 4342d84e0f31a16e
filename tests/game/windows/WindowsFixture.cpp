/*
 * Loads the interface's test scene, sends it taps and describes its window stack as text. A click
 * on a test window's content button moves on the scenario the window was given, which in turn
 * shows or hides windows.
 */
#include "WindowsFixture.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "game/boot/GameTypes.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach {

void WindowScenario::Progress()
{
    if (step < std::ssize(steps)) {
        // The step is raised before the request runs, so the first window already sees step 1.
        // Past the last step a click does nothing.
        steps[step++]();
    }
}

void TestWindowBase::Init(WindowScenario& scenario)
{
    _scenario = &scenario;
    // Shrinks from the present size, so a window used again loses width once more.
    ContentHolder().SetSizeDelta(ContentHolder().SizeDelta() - SizeDecreasePerStep * scenario.step);
}

RectTransform& TestWindowBase::ContentHolder() const
{
    return Host().FindChild("Content")->Get<RectTransform>();
}

void TestWindowBase::OnShowingStarted()
{
    Window::OnShowingStarted();
    // Paired with the unsubscribing in OnHidingCompleted, so that a reused window advances the
    // scenario once per click.
    ContentHolder().Host().Get<UIButton>().OnClick.Subscribe(this, [this] {
        if (_scenario) {
            _scenario->Progress();
        }
    });
}

void TestWindowBase::OnHidingCompleted()
{
    Window::OnHidingCompleted();
    ContentHolder().Host().Get<UIButton>().OnClick.Unsubscribe(this);
}

void WindowsFixture::LoadInterface()
{
    RegisterGameTypes();
    // The types must be registered before the scene that uses them is loaded.
    Types::Register<WindowA, WindowB, WindowC, WindowD, TestWorldWindow, TestTooltip>();
    _ui = Scenes::LoadNow("WindowTestsScene").Root().FindInChildren<UIModel>();
    _ui->InjectCameraForWorldObjectsUI(Camera::Main());
    Time::SetScale(0.0f);
}

void WindowsFixture::Tap(Vec2 screenPoint)
{
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Input::SendPointer(phase, screenPoint);
        RunFrames(2);
    }
}

std::string WindowsFixture::Stack() const
{
    std::vector<std::string> entries;
    for (const Handle<UIEntity>& window : _ui->Windows()) {
        const std::string entry = TypeName(typeid(*window)).back() + std::to_string(window->GetCanvas().SortingOrder());
        entries.push_back(window->Host().IsActive() ? entry : "(" + entry + ")");
    }
    return fmt::format("{}", fmt::join(entries, " "));
}

}
