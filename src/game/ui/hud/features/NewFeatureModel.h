#pragma once

#include "game/models/ModelBase.h"
#include "game/ui/hud/features/NewFeatureButtonSettings.h"
#include "game/world/props/CompanionsSettings.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::UI {
class NewFeatureWindowViewModel;
}

namespace Dustreach {

struct NewFeatureModelData final : ModelDataBase {
    NewFeatureModelData();

    std::map<NewFeatureType, bool> wasShown;
};

/// Announces each feature once, when the story opens it.
class NewFeatureModel final : public ModelBase, public IUpdateListener {
public:
    explicit NewFeatureModel(IModelsHolder& models);

    /// It counts as seen at once, so an announcement that the player quits during is not repeated. A companion's
    /// announcement names the companion.
    void TryShowNewFeatureWindow(NewFeatureType type, CompanionType companion);
    [[nodiscard]] bool IsFeatureSeen(NewFeatureType type) const { return _data.wasShown.at(type); }
    void SetFeatureAsSeen(NewFeatureType type) { _data.wasShown.at(type) = true; }

    ModelDataBase& SaveableData() override { return _data; }
    void Update() override;

private:
    void OnDataLoaded() override;
    void HandleTaskChanged();
    /// Empty, with an error in the log, when the settings lack what the window shows.
    [[nodiscard]] Ref<UI::NewFeatureWindowViewModel> MakeViewModel(NewFeatureType type, CompanionType companion);
    void ShowPerksInstead();
    [[nodiscard]] int CurrentTaskNumber() const;
    [[nodiscard]] bool CanOpenWindow() const;

    IModelsHolder& _models;
    NewFeatureModelData _data;
    /// Those that the story passed without announcing them, oldest first.
    std::vector<NewFeatureType> _overdue;
};

}
