#pragma once

#include "game/models/UIModel.h"
#include "support/EngineTest.h"
#include "ui-core/tooltips/Tooltip.h"
#include "ui-core/windows/Window.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach {

/// A scripted run of requests: the first when it starts, and each of the others at a click on the top window.
struct WindowScenario {
    void Progress();

    std::vector<std::function<void()>> steps;
    int step = 0;
};

/// Its content shrinks with the step of the scenario that made it, so that the windows below it stay in sight.
class TestWindowBase : public Window {
public:
    static constexpr float SizeDecreasePerStep = 100.0f;

    void Init(WindowScenario& scenario);
    [[nodiscard]] RectTransform& ContentHolder() const;

private:
    void OnShowingStarted() override;
    void OnHidingCompleted() override;

    WindowScenario* _scenario = nullptr;
};

class WindowA final : public TestWindowBase {};
class WindowB final : public TestWindowBase {};
class WindowC final : public TestWindowBase {};
class WindowD final : public TestWindowBase {};
class TestWorldWindow final : public WorldObjectWindow {};

class TestTooltip final : public Tooltip {
public:
    [[nodiscard]] bool HasDynamicLayout() const override { return false; }
};

/// The real interface root, with the test windows in its pool and the game paused.
class WindowsFixture : public EngineTest {
protected:
    WindowsFixture() { LoadInterface(); }

    void LoadInterface();
    /// Runs until every queued command and its transition is over.
    void Settle() { RunSeconds(1.5f); }
    void Tap(Vec2 screenPoint);
    /// Root first, each as its letter and its sorting order; in brackets when it is not drawn: "(A5) B10".
    [[nodiscard]] std::string Stack() const;

    Handle<UIModel> _ui;
};

}
