#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// One loaded instance of a scene. Unloading destroys it, and so turns handles to it false.
class LoadedScene final : public Object {
public:
    explicit LoadedScene(std::string name)
        : _root(SceneObject::MakeRoot(std::move(name)))
    {
    }

    [[nodiscard]] const std::string& Name() const { return _root->Name(); }
    /// The parent of the scene's top objects.
    [[nodiscard]] SceneObject& Root() const { return *_root; }

private:
    void OnDestroy() override { _root->Destroy(); }

    Ref<SceneObject> _root;
};

/// A load or an unload under way. It goes on whether or not anybody keeps it.
class SceneOperation final : public Object {
public:
    /// Raised once, at the start of a frame, when the scene's objects are active (or gone).
    Event<> Completed;

    /// Rises to 0.9 while the scene is read, and is 1 once it is done.
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _progress == 1.0f; }
    [[nodiscard]] Handle<LoadedScene> GetScene() const { return _scene; }
    /// While this is off, a load waits at 0.9 with none of its objects active, and so do the operations behind it.
    void SetActivationAllowed(bool isAllowed) { _isActivationAllowed = isAllowed; }

private:
    friend class SceneQueue;

    Handle<LoadedScene> _scene;
    float _progress = 0.0f;
    bool _isActivationAllowed = true;
};

/// Loads scenes beside each other. Operations finish in the order in which they were asked for.
///
/// A scene is a folder: "MinersTownScene" is every JSON file in scenes/miners-town/, scene.json first, and each holds
/// `{"objects": [...]}`. References reach across a scene's files. A mistake in them raises `LoadFailed`.
class Scenes {
public:
    static Ref<SceneOperation> Load(std::string name, bool allowActivation = true);
    static Ref<SceneOperation> Unload(LoadedScene& scene);
    /// Loads and activates within the call; a mistake throws.
    static LoadedScene& LoadNow(std::string name);
    [[nodiscard]] static bool Exists(std::string_view name);
    /// "scenes/miners-town"
    [[nodiscard]] static std::string FolderOf(std::string_view name);

    /// Oldest first.
    [[nodiscard]] static std::vector<LoadedScene*> Loaded();
    /// Where new objects without a parent go; with no active scene they go to `KeptRoot`.
    [[nodiscard]] static LoadedScene* Active();
    static void SetActive(LoadedScene& scene);
    /// The parent of the objects that belong to no scene.
    [[nodiscard]] static SceneObject& KeptRoot();

    /// A scene's objects have just been activated.
    [[nodiscard]] static Event<LoadedScene&>& SceneLoaded();
    [[nodiscard]] static Event<LoadedScene&>& ActiveChanged();
    /// A load was given up, with this message. Its operation never completes.
    [[nodiscard]] static Event<const std::string&>& LoadFailed();
};

}
