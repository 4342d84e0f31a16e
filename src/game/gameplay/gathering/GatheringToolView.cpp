/*
 * Shows and hides one copy of a tool by scaling it, at once or over a short tween. Show and Hide
 * each stop the running animation first, so the latest call wins and the callback of an unfinished
 * one never runs. _isShown changes within the call itself, while the object is switched off only
 * when hiding has finished.
 */
#include "game/gameplay/gathering/GatheringToolView.h"

#include "engine/animation/Tweens.h"
#include "game/items/catalogue/GatheringToolLadder.h"

namespace Dustreach::Gameplay {

void GatheringToolScaleAnimation::Play(std::function<void()> onComplete)
{
    constexpr float seconds = 0.25f;
    // A tween left running would go on writing the same scale.
    _tween.Kill();
    _tween = Tweens::Scale(this, Host(), EndScale(), seconds).OnComplete(std::move(onComplete));
}

void GatheringToolView::Describe(Fields& fields)
{
    fields.Add("tip", _tip);
    fields.Optional("showTrail", _showTrail);
    fields.Optional("animationClips", _animationClips);
    fields.Add("showAnimation", _showAnimation);
    fields.Add("hideAnimation", _hideAnimation);
    fields.Add("fullVisual", _fullVisual);
    fields.Optional("compactVisual", _compactVisual);
    fields.Optional("holder", _holder);
    fields.Optional("activeStateObjects", _activeStateObjects);
    fields.Optional("trims", _trims);
}

void GatheringToolView::Init(bool isOnTheBack, int level)
{
    _isOnTheBack = isOnTheBack;
    // The first level of a tier shows no trims. With five levels to a tier and enough trims, level
    // 3 shows two, and level 6 starts again at none.
    const int levelInTier = (level - 1) % GatheringToolLadder::LevelsPerTier;
    for (int trim = 0; trim < std::ssize(_trims); ++trim) {
        _trims[trim]->SetActive(trim < levelInTier);
    }
}

void GatheringToolView::Show(bool immediately, bool activateEffects, bool compact)
{
    StopAnimations();
    // Without a compact visual the full one is shown even if compact was asked for.
    const bool isCompact = compact && _compactVisual;
    _fullVisual->SetActive(!isCompact);
    if (_compactVisual) {
        _compactVisual->SetActive(isCompact);
    }
    Host().SetActive(true);

    if (!_isShown) {
        AppearanceStarted.Raise();
    }
    if (immediately) {
        Host().SetLocalScale(1.0f);
        SwitchEffects(activateEffects);
        if (!_isShown) {
            AppearanceCompleted.Raise();
        }
    } else {
        _showAnimation->Play([this, activateEffects] {
            AppearanceCompleted.Raise();
            SwitchEffects(activateEffects);
        });
    }
    _isShown = true;
}

void GatheringToolView::Hide(bool immediately)
{
    StopAnimations();
    if (_isShown) {
        HidingStarted.Raise();
    }
    if (immediately) {
        if (_isShown) {
            HidingCompleted.Raise();
        }
        Deactivate();
    } else {
        _hideAnimation->Play([this] {
            // Listeners are called while the object is still active.
            HidingCompleted.Raise();
            Deactivate();
        });
    }
    // Effects go out at once, not when the animation ends.
    SwitchEffects(false);
    _isShown = false;
}

void GatheringToolView::StopAnimations()
{
    _showAnimation->Stop();
    _hideAnimation->Stop();
}

void GatheringToolView::SwitchEffects(bool areOn) const
{
    for (const Handle<SceneObject>& object : _activeStateObjects) {
        object->SetActive(areOn);
    }
}

void GatheringToolView::Deactivate() const
{
    // So that the next showing grows from nothing, however this one ended.
    Host().SetLocalScale(0.0f);
    Host().SetActive(false);
}

}
