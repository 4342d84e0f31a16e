#pragma once

#include "support/WidgetTest.h"
#include "ui-core/ControlTypes.h"
#include "ui-core/windows/WindowTypes.h"

/// A canvas that knows the buttons, paginators and animations.
class ControlsTest : public WidgetTest {
protected:
    ControlsTest()
    {
        Orvo::UI::RegisterControlTypes();
        Orvo::UICore::RegisterWindowTypes();
    }
};
