/*
 * Compares the screen's size with the last one it saw, once per update, and raises an event shared
 * through PerRun when they differ.
 */
#include "framework/screen/ScreenResolution.h"

#include "engine/platform/Screen.h"

namespace Orvo {

using namespace Engine;

namespace {

struct ResolutionEvents {
    Event<> changed;
};

}

Event<>& ScreenResolution::Changed()
{
    return PerRun<ResolutionEvents>::Get().changed;
}

void ScreenResolution::OnCreate()
{
    // Starting from the present size keeps the first update from raising a change.
    _screenSize = Screen::Size();
}

void ScreenResolution::Update()
{
    if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) {
        Changed().Raise();
    }
}

}
