/*
 * Darkens an area while its way is blocked and fades it back once the way is cleared. Enabling the
 * component subscribes to the lockers and the trigger, and each of their events leads to Refresh,
 * which works the state out anew instead of counting events. The first decision waits until all of
 * them are initialized; after that the area can only go from locked to unlocked. Lock gathers the
 * renderers that Unlock later fades, so it has to come first.
 */
#include "game/world/areas/LockableArea.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Renderer.h"
#include "game/world/collectables/SingleEnterTrigger.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach {

using namespace Gameplay;

namespace {
constexpr Color LockedColor{0.1f, 0.1f, 0.1f, 1.0f};
constexpr float LockedDarkness = 0.95f;
constexpr float FadeStartDarkness = 0.85f;
constexpr float FadeSeconds = 0.25f;
// Counted from the end of the fade, so the objects swap 0.25 + 0.125 = 0.375 seconds after
// unlocking.
constexpr float SecondsBeforeObjectsShow = 0.125f;
}

void LockableArea::Describe(Fields& fields)
{
    fields.Optional("lockers", _lockers);
    fields.Optional("unlockRule", _unlockRule);
    fields.Optional("lockingTrigger", _lockingTrigger);
    fields.Optional("deactivableObjects", _deactivableObjects);
    fields.Optional("excluded", _excluded);
    fields.Optional("lockedStateRoot", _lockedStateRoot);
    fields.Optional("unlockedStateRoot", _unlockedStateRoot);
}

void LockableArea::OnEnable()
{
    if (std::erase(_lockers, nullptr) > 0) {
        OrvoLogger::LogError("Locker object is null in lockable area {}", Host().Name());
    }
    for (const Handle<DestructibleObject>& locker : _lockers) {
        locker->Initialized.Subscribe(this, &LockableArea::Refresh);
        locker->Destroyed.Subscribe(this, &LockableArea::Refresh);
    }
    if (_lockingTrigger) {
        _lockingTrigger->OnInitialized.Subscribe(this, &LockableArea::Refresh);
        _lockingTrigger->OnEnter.Subscribe(this, &LockableArea::Refresh);
    }
    // Catches up with lockers and a trigger that were ready, or changed, before the subscriptions
    // were made.
    Refresh();
}

void LockableArea::OnDisable()
{
    _unlockSequence.Kill();
    EndSubscriptions();
}

void LockableArea::Refresh()
{
    if (_isInitialized) {
        if (_isLocked && IsWayOpen()) {
            Unlock();
        }
    } else if (AreLockersInitialized()) {
        _isInitialized = true;
        // An area found open stays as authored, and since _isLocked remains false, later calls do
        // nothing.
        if (!IsWayOpen()) {
            Lock();
        }
    }
}

bool LockableArea::AreLockersInitialized() const
{
    return std::ranges::all_of(_lockers, &DestructibleObject::IsInitialized)
        && (!_lockingTrigger || _lockingTrigger->IsInitialized());
}

bool LockableArea::IsWayOpen() const
{
    const auto standing = std::ranges::count_if(_lockers, &DestructibleObject::IsAlive);
    // With three lockers of which two stand, Any is cleared (2 < 3) and All is not. Without
    // lockers, All is cleared and Any is not. A trigger, if set, must have been entered as well.
    const bool isCleared = _unlockRule == UnlockRule::All ? standing == 0 : standing < std::ssize(_lockers);
    return isCleared && (!_lockingTrigger || _lockingTrigger->Entered());
}

void LockableArea::Lock()
{
    // Takes in inactive objects too, so that whatever is shown later is already tinted.
    for (Renderer* renderer : Host().FindAllInChildren<Renderer>(Inactive::Include)) {
        const auto holdsIt = [&](const Handle<SceneObject>& root) { return root && renderer->Host().IsInside(*root); };
        if (std::ranges::none_of(_excluded, holdsIt)) {
            renderer->GetMaterial().SetColor(MaterialProperty::BlendColor, LockedColor);
            _renderers.emplace_back(renderer);
        }
    }
    SetDarkness(LockedDarkness);
    ShowState(true);
    _isLocked = true;
}

void LockableArea::Unlock()
{
    const auto setDarkness = [this](float darkness) { SetDarkness(darkness); };
    _unlockSequence =
        Tweens::Sequence(this)
            .Append(Tweens::Value(this, FadeStartDarkness, 0.0f, FadeSeconds, setDarkness).Eased(Ease::InSine))
            .AppendInterval(SecondsBeforeObjectsShow)
            .AppendCallback([this] { ShowState(false); });
    // The state changes at once, so listeners to Unlocked find IsLocked false while the fade has
    // yet to play.
    _isLocked = false;
    Unlocked.Raise();
}

void LockableArea::SetDarkness(float darkness) const
{
    for (const Handle<Renderer>& renderer : _renderers) {
        if (renderer) {
            renderer->GetMaterial().SetFloat(MaterialProperty::BlendShare, darkness);
        }
    }
}

void LockableArea::ShowState(bool isLocked) const
{
    const auto show = [](const Handle<SceneObject>& object, bool isShown) {
        if (object) {
            object->SetActive(isShown);
        }
    };
    show(_lockedStateRoot, isLocked);
    show(_unlockedStateRoot, !isLocked);
    for (const Handle<SceneObject>& object : _deactivableObjects) {
        show(object, !isLocked);
    }
}

}
