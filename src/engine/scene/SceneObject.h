#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// What a change of parent leaves as it was.
enum class Keep { LocalPose, WorldPose };
/// Whether a search below an object looks at inactive descendants.
enum class Inactive { Skip, Include };

class SceneObject;

/// Hears of the moves of the objects that are watched (`SceneObject::WatchPose`).
class IPoseWatcher {
public:
    /// The object's world pose may be about to change, or the object to end: it is watched no longer.
    virtual void PoseMayChange(const SceneObject& object) = 0;

protected:
    ~IPoseWatcher() = default;
};

/// A named node of a scene: a transform, children in order, and components. Its parent owns it.
/// A returned pointer or reference is good for this frame; keep a `Handle` for longer.
class SceneObject final : public Object {
public:
    /// A new, active child; with no parent it goes to the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of this subtree as it stands, with the same local pose. References inside it follow the copy.
    /// `prepare` sees the copy before any of its components is created.
    SceneObject& Clone(SceneObject* parent, const std::function<void(SceneObject&)>& prepare = {}) const;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Town/Saloon/Door", for messages.
    [[nodiscard]] std::string Path() const;
    /// Unique within a run, never 0.
    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// The object's own switch, whatever its parents' say.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// The objects at the top of a scene have that scene's root as their parent; only a root has none.
    [[nodiscard]] SceneObject* Parent() const { return _parent; }
    [[nodiscard]] SceneObject& Root();
    /// With no parent it goes to the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
    /// Moves it out of its scene, to live until it is destroyed or the run ends.
    void KeepAcrossScenes();
    /// True for the object itself, too.
    [[nodiscard]] bool IsInside(const SceneObject& ancestor) const;
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *_children.at(index).Get(); }
    /// A copy, so the tree may change during the walk.
    [[nodiscard]] std::vector<SceneObject*> Children() const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    void DestroyChildren();
    /// Ends the routines, delayed calls and tweens of every object and component in this subtree, as a pool must.
    void EndActivitiesInSubtree();

    [[nodiscard]] SceneObject* FindChild(std::string_view name) const;
    /// The shallowest descendant of that name.
    [[nodiscard]] SceneObject* FindDescendant(std::string_view name) const;
    /// Follows a path as content writes it. "." is this object and ".." its parent. A name is the nearest descendant
    /// so called; a first name that is not below this object is looked for below each ancestor in turn.
    [[nodiscard]] SceneObject* Resolve(std::string_view path);

    [[nodiscard]] const Vec3& LocalPosition() const { return _localPosition; }
    [[nodiscard]] const Quat& LocalRotation() const { return _localRotation; }
    [[nodiscard]] const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    [[nodiscard]] Vec3 Position() const { return WorldMatrix()[3]; }
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 WorldScale() const;
    [[nodiscard]] Vec3 Forward() const { return Rotation() * Axis::Forward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * Axis::Right; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Keeps its rotation when the point is its own position.
    void LookAt(Vec3 point);
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1.0f); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    [[nodiscard]] const Mat4& WorldMatrix() const
    {
        if (_isWorldStale) {
            RefreshWorld();
        }
        return _world;
    }
    /// Differs from its last reading when the world pose may have changed since: what caches a pose compares this.
    [[nodiscard]] std::uint32_t PoseVersion() const
    {
        if (_isWorldStale) {
            RefreshWorld();
        }
        return _poseVersion;
    }
    /// Has the pose watcher hear, once, of the next change of its world pose, by its own move or an ancestor's, or of
    /// its end.
    void WatchPose() const
    {
        // Only a move from a pose that is up to date reaches the children, so it is brought up to date first.
        (void)PoseVersion();
        _isPoseWatched = true;
    }
    /// There is one at a time, or none.
    static void SetPoseWatcher(IPoseWatcher* watcher);

    /// On an active object the component is created and enabled at once.
    template <std::derived_from<Component> T>
    T& Add()
    {
        return static_cast<T&>(AddComponent(&Types::Construct<T>));
    }
    Component& AddComponent(Types::Factory factory);
    [[nodiscard]] const std::vector<Ref<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, by its own type, a base or an interface; null when there is none.
    template <class T>
    [[nodiscard]] T* Find() const
    {
        for (const Ref<Component>& component : _components) {
            if (T* found = As<T>(*component.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Like `Find`, but throws a message that names the object and the type.
    template <class T>
    [[nodiscard]] T& Get() const
    {
        T* found = Find<T>();
        if (!found) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// The `T` of the child of that name; a new child with one when no child of that name has it.
    template <std::derived_from<Component> T>
    T& GetOrAddChild(std::string_view name)
    {
        if (SceneObject* existing = FindChild(name)) {
            if (T* found = existing->Find<T>()) {
                return *found;
            }
        }
        return Create(std::string(name), this).Add<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The searches up and down the tree start with this object, and go down depth first.
    template <class T>
    [[nodiscard]] T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    template <class T>
    [[nodiscard]] T* FindInChildren(Inactive inactive = Inactive::Skip) const
    {
        T* found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (inactive == Inactive::Include || (*child)->_isActive) {
                found = (*child)->FindInChildren<T>(inactive);
            }
        }
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }

    /// The root of a scene or of a template. It starts inactive, and so does everything put below it.
    [[nodiscard]] static Ref<SceneObject> MakeRoot(std::string name);
    /// Use `Create`.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

private:
    friend class Component;

    template <class T>
    static T* As(Component& component)
    {
        if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& found) const
    {
        for (const Ref<Component>& component : _components) {
            if (T* match = As<T>(*component.Get())) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, Inactive inactive) const
    {
        Collect(found);
        for (const Ref<SceneObject>& child : _children) {
            if (inactive == Inactive::Include || child->_isActive) {
                child->CollectInChildren(found, inactive);
            }
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Dismantle() override;
    void BeginDying(std::vector<Component*>& components);
    void MarkSubtreeDestroyed();
    Component& Attach(Types::Factory factory);
    void Adopt(Ref<SceneObject> child);
    void Detach();
    Ref<SceneObject> CopyStructure(Cloner& cloner) const;
    void CopyFieldsFrom(const SceneObject& original, const Cloner& cloner);
    void RefreshActivity();
    void SpreadActivity(bool isParentActive, std::vector<Component*>& affected);
    void NotifyHierarchyChanged();
    void MarkWorldStale();
    void TellPoseWatcher();
    void RefreshWorld() const;

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;
    Vec3 _localPosition{0.0f};
    Quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 _localScale{1.0f};
    mutable Mat4 _world;
    /// The product of its own scale and its parents', kept with the world matrix.
    mutable Vec3 _worldScale{1.0f};
    mutable std::uint32_t _poseVersion = 0;
    int _id;
    Layer _layer;
    mutable bool _isWorldStale = true;
    mutable bool _isPoseWatched = false;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
};

}
