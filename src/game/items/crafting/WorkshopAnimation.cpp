/*
 * Turns one working-or-idle flag into visuals in two independent ways: by swapping two scene
 * objects, and by driving an animator through a clip, a bool parameter or both.
 */
#include "game/items/crafting/WorkshopAnimation.h"

#include "engine/animation/Animator.h"

namespace Dustreach {

void WorkshopAnimation::Describe(Fields& fields)
{
    fields.Optional("productionState", _productionState);
    fields.Optional("idleState", _idleState);
    fields.Optional("animator", _animator);
    fields.Optional("productionAnimation", _productionAnimation);
    fields.Optional("idleAnimation", _idleAnimation);
    fields.Optional("animatorBoolParameterName", _animatorBoolParameterName);
}

void WorkshopAnimation::SetState(bool isProductionInProcess)
{
    if (_productionState) {
        _productionState->SetActive(isProductionInProcess);
    }
    if (_idleState) {
        _idleState->SetActive(!isProductionInProcess);
    }
    if (!_animator) {
        return;
    }
    // An empty clip name plays nothing and leaves the change to the bool parameter below, so a
    // state may go without a clip.
    if (const std::string& clip = isProductionInProcess ? _productionAnimation : _idleAnimation; !clip.empty()) {
        _animator->Play(clip, Animator::DefaultFade);
    }
    _animator->SetBool(_animatorBoolParameterName, isProductionInProcess);
}

}
