#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class ScenesModel;
class SettingsModel;

struct HorseSettings {
    float maxHealth = 0.0f;

    void Describe(Fields& fields) { fields.Add("maxHealth", maxHealth).AtLeast(1.0); }
};

}

namespace Dustreach::Gameplay {

class GameplaySessionModel;
class Horse;
class Task;

/// The keys name no scene: it is the same horse everywhere.
struct HorseModelData final : ModelDataBase {
    static constexpr float NeverSaved = -1.0f;

    HorseModelData();

    float currentHealth = NeverSaved;
    bool hasBags = false;
};

/// Remembers whether the story's horse is sick and has its bags, and shows that on every horse of the scene.
class HorseModel final : public ModelBase {
public:
    HorseModel(ScenesModel& scenes, SettingsModel& settings, GameplaySessionModel& session);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

    // Both need a horse in the scene.
    void MakeSick();
    void Heal();

private:
    void OnDataLoaded() override;
    void HandleTaskCompleted(const Task& task);
    void Hurt(Horse& horse, float damage);

    const HorseSettings& _settings;
    std::vector<Handle<Horse>> _horses;
    HorseModelData _data;
};

}
