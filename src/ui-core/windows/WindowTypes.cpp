/*
 * Hands the window components and the transitions to the engine's type registry in one call.
 */
#include "ui-core/windows/WindowTypes.h"

#include "ui-core/transitions/UITransitionFade.h"
#include "ui-core/transitions/UITransitionMovie.h"
#include "ui-core/transitions/UITransitionNone.h"
#include "ui-core/transitions/UITransitionScaleUp.h"
#include "ui-core/windows/UIEntitiesHolder.h"
#include "ui-core/windows/UIOwner.h"
#include "ui-core/windows/UIPoolSimple.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Orvo::UICore {

void RegisterWindowTypes()
{
    // Of the windows over world objects, this call registers the empty one alone: neither
    // `WorldObjectWindow` nor `Window` is listed.
    Engine::Types::Register<UIEntitiesHolder, UIPoolSimple, UIOwner, EmptyWorldObjectWindow>();
    Engine::Types::Register<UITransitionNone, UITransitionFadeIn, UITransitionFadeOut, UITransitionScaleUp,
        UITransitionMovieAppearance, UITransitionMovieInstantAppearance, UITransitionMovieDisappearance>();
}

}
