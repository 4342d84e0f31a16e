/*
 * Shows and hides a gun by switching its object and scaling it between 0 and 1. Both ways kill the
 * running tween first, since a hide that completed late would switch off a gun shown again
 * meanwhile.
 */
#include "game/gameplay/combat/GunView.h"

#include "engine/animation/Tweens.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float ScalingSeconds = 0.5f;

}

void GunView::Describe(Fields& fields)
{
    fields.Add("tip", _tip);
    fields.Add("holder", _holder);
    fields.Add("animationClips", _animationClips);
    fields.Optional("vfxOnShoot", _vfxOnShoot);
    fields.Optional("staticVFXOnShoot", _staticVFXOnShoot);
}

void GunView::Show(bool immediately, bool withSound)
{
    StopAnimations();
    Host().SetActive(true);
    if (immediately) {
        // An animated hide leaves the scale at 0, so switching the object on is not enough.
        Host().SetLocalScale(1.0f);
    } else {
        _scaling = Tweens::Scale(this, Host(), 1.0f, ScalingSeconds);
        if (withSound) {
            GunShownSoundEvent.Raise();
        }
    }
    _isShown = true;
}

void GunView::Hide(bool immediately, bool withSound)
{
    StopAnimations();
    if (immediately) {
        Host().SetActive(false);
    } else {
        _scaling = Tweens::Scale(this, Host(), 0.0f, ScalingSeconds).OnComplete([this] { Host().SetActive(false); });
        if (withSound) {
            GunHiddenSoundEvent.Raise();
        }
    }
    _isShown = false;
}

}
