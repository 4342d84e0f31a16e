#include "engine/render/ModelAsset.h"
#include "game/boot/GameTypes.h"
#include "game/flow/Scene.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/world/GuidOwner.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "support/EngineTest.h"

namespace Dustreach {
namespace {

/// Reading is strict, so loading a file is what finds its unknown fields, dangling references and missing assets.
class ContentTest : public EngineTest {
protected:
    ContentTest()
    {
        // The game's own files, without those that only tests use.
        _options.contentFolders.clear();
        RestartEngine();
        RegisterGameTypes();
    }

    template <class T>
    static void LoadAll(std::string_view folder, std::string_view extension)
    {
        const std::vector<std::string> files = Content::List(folder, extension);
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            if (file != "ui/theme.json") {
                EXPECT_NO_THROW((void)Asset<T>::Load(file.substr(0, file.size() - extension.size())));
            }
        }
    }
};

TEST_F(ContentTest, EveryModelTemplateAndSettingLoads)
{
    LoadAll<ModelAsset>("models", ".glb");
    LoadAll<Template>("templates", ".json");
    LoadAll<Template>("ui", ".json");
    EXPECT_NO_THROW(ScriptableSettingsCollection());
}

TEST_F(ContentTest, EveryLocationLoadsAndGivesEachSavedObjectAnIdOfItsOwn)
{
    for (const Scene scene : EnumValues<Scene>()) {
        if (scene == Scene::PersistentScene || !Scenes::Exists(EnumName(scene))) {
            continue;
        }
        LoadedScene& loaded = Scenes::LoadNow(EnumName(scene));
        std::set<std::string> keys;
        for (const GuidOwner* owner : loaded.Root().FindAllInChildren<GuidOwner>(Inactive::Include)) {
            EXPECT_FALSE(owner->Guid().empty()) << owner->Host().Path();
            EXPECT_TRUE(keys.insert(owner->SaveKey(TypeName(typeid(*owner)), scene)).second) << owner->Host().Path();
        }
        // A drop is handed out as the object leaves a state, so there is a state to show for each.
        for (const auto* object : loaded.Root().FindAllInChildren<Gameplay::DestructibleObject>(Inactive::Include)) {
            if (const auto* states = object->Host().Find<Gameplay::StatesMechanism>()) {
                EXPECT_EQ(states->StatesCount(), std::ssize(object->DropConfig())) << object->Host().Path();
            }
        }
        loaded.Destroy();
    }
    // Scenes that are no part of the story, such as the one that sets the look and is copied from, load as cleanly.
    for (const std::string& file : Content::List("scenes", "/scene.json")) {
        const std::string folder = file.substr(0, file.rfind('/'));
        const auto inStory = [&](Scene scene) { return Scenes::FolderOf(EnumName(scene)) == folder; };
        if (std::ranges::none_of(EnumValues<Scene>(), inStory)) {
            EXPECT_NO_THROW(Scenes::LoadNow(folder.substr(folder.find('/') + 1)).Destroy()) << folder;
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}
}
