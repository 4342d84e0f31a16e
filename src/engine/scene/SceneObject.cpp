/*
 * Keeps the tree of scene objects: who owns whom, where each stands, which are active and how they
 * end. A parent holds its children by `Ref` and a child points back with a plain pointer, so
 * `Adopt` and `Detach` change both sides together. Activity spreads downwards into
 * `_isActiveInHierarchy`, and components are called only once the flags of the whole subtree are
 * set. World poses are cached: a move marks the subtree stale, and the next reading computes them
 * again through the parents.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"

#include <glm/matrix.hpp>

namespace Engine {

namespace {

struct Ids {
    int last = 0;
};

struct PoseWatcherSlot {
    IPoseWatcher* watcher = nullptr;
};

SceneObject& ParentOrTop(SceneObject* parent)
{
    if (parent && !parent->IsAlive()) {
        throw std::logic_error(fmt::format("{} is destroyed, and can't take children.", parent->Name()));
    }
    if (parent) {
        return *parent;
    }
    // With no active scene the object goes below the kept root, so it has an owner in either case.
    const LoadedScene* active = Scenes::Active();
    return active ? active->Root() : Scenes::KeptRoot();
}

}

// The counter is raised before it is read, so the first id of a run is 1.
SceneObject::SceneObject(std::string name)
    : _name(std::move(name))
    , _id(++PerRun<Ids>::Get().last)
{
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::MakeRoot(std::string name)
{
    Ref<SceneObject> root = Make<SceneObject>(std::move(name));
    // With the root's own switch off, `SpreadActivity` finds everything below it inactive.
    // `SetActive(true)` on the root then brings the whole tree to life in one pass.
    root->_isActive = false;
    return root;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    const Ref<SceneObject> created = Make<SceneObject>(std::move(name));
    ParentOrTop(parent).Adopt(created);
    created->RefreshActivity();
    // The reference stays good after `created` goes, because the parent now holds a `Ref` of its
    // own.
    return *created;
}

SceneObject& SceneObject::Clone(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const
{
    Cloner cloner;
    // The copy takes two passes. The first builds every object and component and tells the cloner
    // which twin belongs to which original; only then can fields be copied, since a reference may
    // point to something later in the tree.
    const Ref<SceneObject> copy = CopyStructure(cloner);
    copy->CopyFieldsFrom(*this, cloner);
    ParentOrTop(parent).Adopt(copy);
    if (prepare) {
        prepare(*copy);
    }
    // Comes last, so that `prepare` can change the copy before its components are created.
    copy->RefreshActivity();
    return *copy;
}

Ref<SceneObject> SceneObject::CopyStructure(Cloner& cloner) const
{
    Ref<SceneObject> copy = Make<SceneObject>(_name);
    cloner.Add(*this, *copy);
    copy->_localPosition = _localPosition;
    copy->_localRotation = _localRotation;
    copy->_localScale = _localScale;
    copy->_layer = _layer;
    // Only the object's own switch is copied. `_isActiveInHierarchy` stays false, so
    // `RefreshActivity` sees a change and picks up the components.
    copy->_isActive = _isActive;
    copy->_components.reserve(_components.size());
    for (const Ref<Component>& component : _components) {
        Component& twin = copy->Attach(component->_factory);
        twin._isEnabled = component->_isEnabled;
        cloner.Add(*component, twin);
    }
    copy->_children.reserve(_children.size());
    for (const Ref<SceneObject>& child : _children) {
        copy->Adopt(child->CopyStructure(cloner));
    }
    return copy;
}

void SceneObject::CopyFieldsFrom(const SceneObject& original, const Cloner& cloner)
{
    // Pairs by index, which holds because `CopyStructure` attached the components and children in
    // the original's order and nothing has touched the copy since.
    for (std::size_t index = 0; index < _components.size(); ++index) {
        Fields::Of(*_components[index]).CopyFrom(Fields::Of(*original._components[index]), cloner);
    }
    for (std::size_t index = 0; index < _children.size(); ++index) {
        _children[index]->CopyFieldsFrom(*original._children[index], cloner);
    }
}

std::string SceneObject::Path() const
{
    return _parent ? fmt::format("{}/{}", _parent->Path(), _name) : _name;
}

// Destruction goes in three sweeps (disable, `OnDestroy`, kill the handles), so that a component's last calls can still
// use everything in the subtree.
void SceneObject::Dismantle()
{
    std::vector<Component*> components;
    BeginDying(components);
    // The whole subtree is already marked as dying and inactive, so the first component to be
    // refreshed finds the same state as the last.
    for (Component* component : components) {
        component->Refresh();
    }
    for (Component* component : components) {
        // A component may have ended during the calls of an earlier one, and must not be retired
        // twice.
        if (component->IsAlive()) {
            component->Retire();
        }
    }
    MarkSubtreeDestroyed();
    // The object leaves its parent last, so `Path()` and the ancestors can still be reached in the
    // calls above.
    Detach();
}

void SceneObject::BeginDying(std::vector<Component*>& components)
{
    // From here on `SpreadActivity` counts the object as inactive and `SetParent` ignores it, so a
    // component's last calls can neither wake nor move it.
    _stage = Stage::Dying;
    _isActiveInHierarchy = false;
    for (const Ref<Component>& component : _components) {
        components.push_back(component.Get());
    }
    for (const Ref<SceneObject>& child : _children) {
        child->BeginDying(components);
    }
}

void SceneObject::MarkSubtreeDestroyed()
{
    // The watcher hears first, while the object is not yet marked as destroyed.
    TellPoseWatcher();
    MarkDestroyed();
    for (const Ref<Component>& component : _components) {
        component->MarkDestroyed();
    }
    for (const Ref<SceneObject>& child : _children) {
        child->MarkSubtreeDestroyed();
    }
}

void SceneObject::SetActive(bool isActive)
{
    _isActive = isActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    std::vector<Component*> affected;
    // An object without a parent is treated as if its parent were active, so a root depends on its
    // own switch alone. All the affected components are created before any is refreshed, so one
    // that is being enabled finds the others created.
    SpreadActivity(!_parent || _parent->_isActiveInHierarchy, affected);
    for (Component* component : affected) {
        component->Create();
    }
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::SpreadActivity(bool isParentActive, std::vector<Component*>& affected)
{
    const bool isActive = isParentActive && _isActive && _stage == Stage::Alive;
    // When the result is unchanged, everything below already agrees with it and the walk ends.
    // Switching on a child of an inactive parent, for example, leaves the flag false and affects
    // no component.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const Ref<Component>& component : _components) {
        affected.push_back(component.Get());
    }
    for (const Ref<SceneObject>& child : _children) {
        child->SpreadActivity(isActive, affected);
    }
}

SceneObject& SceneObject::Root()
{
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    SceneObject& target = parent ? ParentOrTop(parent) : Root();
    if (&target == _parent || _stage != Stage::Alive) {
        return;
    }
    if (target.IsInside(*this)) {
        throw std::logic_error(fmt::format("{} can't become a child of itself.", Path()));
    }
    // Read before the object is detached, as these values depend on the old parents.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Keeps the object alive between the two parents, since `Detach` drops the old parent's `Ref`.
    Ref<SceneObject> self(this);
    Detach();
    target.Adopt(std::move(self));
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = target.WorldScale();
        // The division is per axis: a world scale of (2, 2, 2) below a parent of (4, 1, 2) becomes
        // (0.5, 2, 1) locally. If any axis of the parent is 0 there is no such quotient, and the
        // world scale is taken as the local one.
        SetLocalScale(parentScale.x * parentScale.y * parentScale.z != 0.0f ? scale / parentScale : scale);
    }
    // Components that are already created hear of the new place before a change of activity can
    // enable or disable them.
    NotifyHierarchyChanged();
    RefreshActivity();
}

void SceneObject::KeepAcrossScenes()
{
    SetParent(&Scenes::KeptRoot(), Keep::WorldPose);
}

void SceneObject::Adopt(Ref<SceneObject> child)
{
    // The world pose depends on the parent, so it is stale from now on. Activity is not touched
    // here; a caller that wants it brought up to date calls `RefreshActivity` afterwards.
    child->_parent = this;
    child->MarkWorldStale();
    _children.push_back(std::move(child));
}

void SceneObject::Detach()
{
    if (SceneObject* parent = std::exchange(_parent, nullptr)) {
        // The parent's `Ref` may be the last one, so this one keeps the object alive until the
        // erase is done.
        const Ref<SceneObject> self(this);
        parent->_children.erase(std::ranges::find(parent->_children, this, &Ref<SceneObject>::Get));
    }
}

void SceneObject::NotifyHierarchyChanged()
{
    for (Component* component : FindAllInChildren<Component>(Inactive::Include)) {
        if (component->_isCreated) {
            component->OnHierarchyChanged();
        }
    }
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &Ref<SceneObject>::Get);
    return children;
}

int SceneObject::SiblingIndex() const
{
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &Ref<SceneObject>::Get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!_parent) {
        return;
    }
    const auto from = _parent->_children.begin() + SiblingIndex();
    // The clamp is what lets `SetAsLastSibling` pass the largest `int`.
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) {
        return;
    }
    // Only the children between the two places shift, by one each. In A B C D, moving A to 2 gives
    // B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    NotifyHierarchyChanged();
}

void SceneObject::DestroyChildren()
{
    // Walks a copy, because a child that is destroyed removes itself from `_children`.
    for (SceneObject* child : Children()) {
        child->Destroy();
    }
}

void SceneObject::EndActivitiesInSubtree()
{
    EndActivities();
    for (const Ref<Component>& component : _components) {
        component->EndActivities();
    }
    for (const Ref<SceneObject>& child : _children) {
        child->EndActivitiesInSubtree();
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const
{
    const auto child = std::ranges::find_if(_children, [&](const auto& candidate) { return candidate->_name == name; });
    return child == _children.end() ? nullptr : child->Get();
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const
{
    // A breadth-first search: `next` is the head of the queue and nothing is popped, so each level
    // is looked through before the one below it.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const Ref<SceneObject>& child : queue[next]->_children) {
            if (child->_name == name) {
                return child.Get();
            }
            queue.push_back(child.Get());
        }
    }
    return nullptr;
}

SceneObject* SceneObject::Resolve(std::string_view path)
{
    // An empty path gives the object itself. A step that finds nothing, or ".." from a root,
    // leaves null and ends the loop.
    SceneObject* object = this;
    for (bool isFirst = true; object && !path.empty(); isFirst = false) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash: "Door/Handle" loses 5 characters and leaves "Handle". The
        // last name has no slash, hence the `min`.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            object = object->_parent;
        } else if (name != ".") {
            const SceneObject* scope = object;
            // The first name is tried below this object and then below each ancestor up to the
            // root. Later names get one try, below what the path has reached.
            do {
                object = scope->FindDescendant(name);
                scope = scope->_parent;
            } while (!object && isFirst && scope);
        }
    }
    return object;
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    _localRotation = rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    MarkWorldStale();
}

Quat SceneObject::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::WorldScale() const
{
    if (_isWorldStale) {
        RefreshWorld();
    }
    return _worldScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    // For a unit quaternion the conjugate is the inverse, so the parent's rotation times this
    // result gives `rotation` back. Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 point)
{
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0.0f)) {
        SetRotation(LookRotation(direction));
    }
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    // The 3x3 part holds rotation and scale without the translation, which is taken off by
    // subtracting `Position()`.
    const glm::mat3 basis(WorldMatrix());
    // An object that is scaled to nothing, as at the start of a pop-in, has no inverse.
    return std::isnormal(glm::determinant(basis)) ? glm::inverse(basis) * (world - Position()) : Vec3(0.0f);
}

// Everything below a stale object is stale too, so the walk stops there.
void SceneObject::MarkWorldStale()
{
    if (!std::exchange(_isWorldStale, true)) {
        TellPoseWatcher();
        for (const Ref<SceneObject>& child : _children) {
            child->MarkWorldStale();
        }
    }
}

void SceneObject::SetPoseWatcher(IPoseWatcher* watcher)
{
    if (watcher) {
        PerRun<PoseWatcherSlot>::Get().watcher = watcher;
    } else if (auto* slot = PerRun<PoseWatcherSlot>::Find()) {
        slot->watcher = nullptr;
    }
}

void SceneObject::TellPoseWatcher()
{
    // The mark is cleared before the watcher is called, so one `WatchPose` brings at most one
    // notice.
    if (std::exchange(_isPoseWatched, false)) {
        if (const auto* slot = PerRun<PoseWatcherSlot>::Find(); slot && slot->watcher) {
            slot->watcher->PoseMayChange(*this);
        }
    }
}

void SceneObject::RefreshWorld() const
{
    const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
    // Asking for the parent's matrix also refreshes the parent, so its `_worldScale` can be read
    // directly on the next line. It also means that an object that is up to date has no stale
    // ancestor, on which the early stop in `MarkWorldStale` rests.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldScale = _parent ? _parent->_worldScale * _localScale : _localScale;
    _isWorldStale = false;
    // Counts refreshes and not moves: several moves between two readings raise it once.
    ++_poseVersion;
}

Component& SceneObject::AddComponent(Types::Factory factory)
{
    Component& component = Attach(factory);
    component.Create();
    component.Refresh();
    return component;
}

Component& SceneObject::Attach(Types::Factory factory)
{
    Ref<Component> component(static_cast<Component*>(factory().Get()));
    component->_host = this;
    // The factory is kept so that `CopyStructure` can make a twin of the same type.
    component->_factory = factory;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("{} has no {}; add one to its template.", Path(), TypeName(type)));
}

}
