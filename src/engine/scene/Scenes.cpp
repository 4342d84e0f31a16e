/*
 * Reads scene folders and activates or destroys the results through one shared queue. Load and
 * Unload add a job to its end, and the Deliver phase moves the first job on by one step: a file
 * read, or the finish. Finishing a load lists the scene, activates its root and then raises the
 * events. LoadNow uses the same builder and activation but does the work at once, past the queue.
 * The remaining functions look up or set what the queue holds, or work out folder names.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/scene/ObjectReader.h"

#include <cctype>
#include <deque>

namespace Engine {

namespace {

constexpr float ProgressWhenRead = 0.9f;

/// Reads a scene one file at a time, so that a loading screen keeps moving.
class SceneBuilder {
public:
    explicit SceneBuilder(std::string name)
        : _scene(Make<LoadedScene>(std::move(name)))
    {
        _files = Content::List(Scenes::FolderOf(_scene->Name()), ".json");
        // Stable, so the files behind scene.json keep the order that List gave them.
        std::ranges::stable_partition(_files, [](const std::string& file) { return file.ends_with("/scene.json"); });
    }

    [[nodiscard]] const Ref<LoadedScene>& Scene() const { return _scene; }
    // An empty file list doesn't count as read, so the caller goes on to ReadNextFile, which
    // throws for it.
    [[nodiscard]] bool IsRead() const { return !_files.empty() && _readers.size() == _files.size(); }
    // Call this after a ReadNextFile that succeeded: the division needs a list that is not empty.
    [[nodiscard]] float ShareRead() const { return static_cast<float>(_readers.size()) / _files.size(); }

    // The number of readers is also the index of the next file. A reader is added before its
    // objects are read, so a throw from there leaves the count moved on, and the builder must then
    // be dropped.
    void ReadNextFile()
    {
        if (_files.empty()) {
            throw ContentError(fmt::format("{}: there is no such scene", Scenes::FolderOf(_scene->Name())));
        }
        const std::string& file = _files[_readers.size()];
        const Json json = Content::ReadJson(file);
        ObjectReader& reader = _readers.emplace_back(file);
        if (json.Members().size() != 1 || !json.Find("objects")) {
            reader.Mismatch("{\"objects\": [...]}", json);
        }
        const Reader::Step step(reader, "objects");
        reader.ReadObjects(json["objects"], _scene->Root());
        if (IsRead()) {
            // An object may refer to one in a later file, so binding waits for the last file, and
            // the readers are kept until then.
            std::ranges::for_each(_readers, &ObjectReader::BindReferences);
        }
    }

private:
    Ref<LoadedScene> _scene;
    std::vector<std::string> _files;
    std::deque<ObjectReader> _readers;
};

}

class SceneQueue final : public Object {
public:
    SceneQueue()
    {
        keptRoot->SetActive(true);
        Frame::On(Phase::Deliver).Subscribe(this, &SceneQueue::Step);
        Application::Current().ShuttingDown.Subscribe(this, &SceneQueue::DestroyEverything);
    }

    Ref<SceneOperation> Enqueue(Handle<LoadedScene> scene, std::unique_ptr<SceneBuilder> builder)
    {
        Ref<SceneOperation> operation = Make<SceneOperation>();
        operation->_scene = std::move(scene);
        _jobs.push_back({operation, std::move(builder)});
        return operation;
    }

    // The scene is listed before its objects become active, so code that runs on activation
    // already finds it in Loaded.
    void Activate(const Ref<LoadedScene>& scene)
    {
        loaded.push_back(scene);
        scene->Root().SetActive(true);
        sceneLoaded.Raise(*scene);
    }

    Event<LoadedScene&> sceneLoaded;
    Event<LoadedScene&> activeChanged;
    Event<const std::string&> loadFailed;
    std::vector<Ref<LoadedScene>> loaded;
    Handle<LoadedScene> active;
    Ref<SceneObject> keptRoot = SceneObject::MakeRoot("Kept");

private:
    /// An unload has no builder.
    struct Job {
        Ref<SceneOperation> operation;
        std::unique_ptr<SceneBuilder> builder;
    };

    // A scene of three files takes three steps to read and a fourth to finish; an unload takes
    // one.
    void Step()
    {
        if (_jobs.empty()) {
            return;
        }
        Job& job = _jobs.front();
        if (job.builder && !job.builder->IsRead()) {
            Read(job);
        } else if (!job.builder || job.operation->_isActivationAllowed) {
            Finish(TakeFirstJob());
        }
    }

    void Read(Job& job)
    {
        try {
            job.builder->ReadNextFile();
            // With one of three files read, this gives 0.9 * 1/3 = 0.3.
            job.operation->_progress = ProgressWhenRead * job.builder->ShareRead();
        } catch (const std::exception& error) {
            // The failed job leaves the queue before the handlers run, so the next step starts on
            // the one behind it. `job` referred to the removed entry and can't be used from here
            // on.
            TakeFirstJob();
            loadFailed.RaiseGuarded(error.what());
            throw;
        }
    }

    Job TakeFirstJob()
    {
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    // The job is already off the queue, so handlers that ask for more loads don't disturb it. If a
    // scene is unloaded twice, the second job finds it gone and still completes.
    void Finish(const Job& job)
    {
        if (job.builder) {
            Activate(job.builder->Scene());
        } else if (LoadedScene* scene = job.operation->_scene.Get()) {
            scene->Destroy();
            // Erased after Destroy, because the list's Ref holds the scene while it is being
            // destroyed.
            std::erase(loaded, scene);
        }
        job.operation->_progress = 1.0f;
        job.operation->Completed.RaiseGuarded();
    }

    // Clears the jobs first, so that no waiting load is activated any more. Scenes go newest
    // first, and each leaves the list before it is destroyed, held by the local Ref. The kept
    // objects go last and so outlive the scenes.
    void DestroyEverything()
    {
        _jobs.clear();
        while (!loaded.empty()) {
            const Ref<LoadedScene> newest = loaded.back();
            loaded.pop_back();
            newest->Destroy();
        }
        keptRoot->DestroyChildren();
    }

    std::deque<Job> _jobs;
};

Ref<SceneOperation> Scenes::Load(std::string name, bool allowActivation)
{
    auto builder = std::make_unique<SceneBuilder>(std::move(name));
    // Taken before the builder is moved into the queue.
    const Handle<LoadedScene> scene = builder->Scene();
    Ref<SceneOperation> operation = PerRun<SceneQueue>::Get().Enqueue(scene, std::move(builder));
    operation->SetActivationAllowed(allowActivation);
    return operation;
}

Ref<SceneOperation> Scenes::Unload(LoadedScene& scene)
{
    return PerRun<SceneQueue>::Get().Enqueue(scene, nullptr);
}

// A missing scene throws on the first turn, so the loop can't spin on an empty list. The returned
// reference outlives the local builder because Activate has put a Ref into the loaded list.
LoadedScene& Scenes::LoadNow(std::string name)
{
    SceneBuilder builder(std::move(name));
    while (!builder.IsRead()) {
        builder.ReadNextFile();
    }
    PerRun<SceneQueue>::Get().Activate(builder.Scene());
    return *builder.Scene();
}

bool Scenes::Exists(std::string_view name)
{
    return Content::Find(FolderOf(name)).has_value();
}

// Each capital after the start gets a dash, even within a run of them: "OldUIScene" loses its
// suffix and becomes "scenes/old-u-i".
std::string Scenes::FolderOf(std::string_view name)
{
    constexpr std::string_view Suffix = "Scene";
    if (name.ends_with(Suffix)) {
        name.remove_suffix(Suffix.size());
    }
    std::string folder;
    // Unsigned, because std::isupper and std::tolower are undefined for negative characters.
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && !folder.empty()) {
            folder += '-';
        }
        folder += static_cast<char>(std::tolower(letter));
    }
    return "scenes/" + folder;
}

std::vector<LoadedScene*> Scenes::Loaded()
{
    std::vector<LoadedScene*> scenes;
    for (const Ref<LoadedScene>& scene : PerRun<SceneQueue>::Get().loaded) {
        // A scene stays in the list while it is being destroyed, until Finish erases it.
        if (scene->IsAlive()) {
            scenes.push_back(scene.Get());
        }
    }
    return scenes;
}

LoadedScene* Scenes::Active()
{
    return PerRun<SceneQueue>::Get().active.Get();
}

void Scenes::SetActive(LoadedScene& scene)
{
    SceneQueue& queue = PerRun<SceneQueue>::Get();
    // Setting the same scene again raises nothing. The handle changes first, so handlers of the
    // event get the new scene from Active.
    if (queue.active != &scene) {
        queue.active = scene;
        queue.activeChanged.Raise(scene);
    }
}

SceneObject& Scenes::KeptRoot()
{
    return *PerRun<SceneQueue>::Get().keptRoot;
}

Event<LoadedScene&>& Scenes::SceneLoaded()
{
    return PerRun<SceneQueue>::Get().sceneLoaded;
}

Event<LoadedScene&>& Scenes::ActiveChanged()
{
    return PerRun<SceneQueue>::Get().activeChanged;
}

Event<const std::string&>& Scenes::LoadFailed()
{
    return PerRun<SceneQueue>::Get().loadFailed;
}

}
