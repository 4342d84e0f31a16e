/*
 * Registers the library's controls with the engine's `Types` registry in one call, grouped by
 * kind: pressable controls, paging, layout and screen helpers, a button's look, then the small
 * animations. Nothing is created or kept here; the function only passes class names as template
 * arguments. A new component joins whichever list suits it.
 */
#include "ui-core/ControlTypes.h"

#include "ui-core/animations/AdIcon.h"
#include "ui-core/animations/BounceAnimation.h"
#include "ui-core/animations/ClickablePanelAnimation.h"
#include "ui-core/animations/ClockAnimation.h"
#include "ui-core/animations/MagnifyingGlassAnimationComponent.h"
#include "ui-core/animations/PulsationAnimation.h"
#include "ui-core/animations/RectTransformRotator.h"
#include "ui-core/animations/RotatingElement.h"
#include "ui-core/animations/ShakingAnimation.h"
#include "ui-core/animations/ShakingButtonAnimation.h"
#include "ui-core/animations/TwoFillersSlider.h"
#include "ui-core/buttons/ButtonLook.h"
#include "ui-core/buttons/ClickablePanel.h"
#include "ui-core/buttons/HiddenWhenCovered.h"
#include "ui-core/buttons/UITogglesGroup.h"
#include "ui-core/layout/CustomGridLayoutGroup.h"
#include "ui-core/layout/SafeArea.h"
#include "ui-core/paging/PaginatorWithScroll.h"

namespace Orvo::UI {

void RegisterControlTypes()
{
    using namespace Dustreach::UI;
    using Engine::Types;

    Types::Register<UIButton, UIToggle, UITogglesGroup, ClickablePanel>();
    Types::Register<Paginator, PaginatorWithScroll, PaginatorDot, ScrollRectExcludeParent>();
    // `UICore::` resolves to `Orvo::UICore` because this function sits inside `Orvo`, while the
    // types of `Dustreach::UI` need no prefix thanks to the using directive above.
    Types::Register<CustomGridLayoutGroup, UICore::SafeArea, UICore::RectTransformRotator, UICore::HiddenWhenCovered>();
    Types::Register<UICore::ButtonLook>();
    Types::Register<AdIcon, BounceAnimation, ClickablePanelAnimation, ClockAnimation, MagnifyingGlassAnimationComponent,
        PulsationAnimation, RotatingElement, ShakingAnimation, ShakingButtonAnimation, TwoFillersSlider>();
}

}
