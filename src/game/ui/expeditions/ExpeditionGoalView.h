#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
struct ExpeditionGoalCollectItemSettings;
struct ExpeditionGoalSettings;
class InventoryModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// A goal as a scenario card shows it before the run: what to do, and how many.
class IExpeditionGoalViewModel : public ViewModel {
public:
    [[nodiscard]] virtual Asset<Sprite> GoalIcon() const = 0;
    [[nodiscard]] virtual std::string_view GoalText() const = 0;
    [[nodiscard]] virtual std::string Amount() const = 0;
    [[nodiscard]] virtual bool IsCompleted() const = 0;
};

/// The kinds whose icon and count stand in their settings.
class ExpeditionCountedGoalViewModel : public IExpeditionGoalViewModel {
public:
    [[nodiscard]] Asset<Sprite> GoalIcon() const final { return _goalIcon; }
    [[nodiscard]] std::string Amount() const final { return fmt::to_string(_amount); }
    [[nodiscard]] bool IsCompleted() const final { return _isCompleted; }

    ExpeditionCountedGoalViewModel(Asset<Sprite> icon, int amount, bool isCompleted)
        : _goalIcon(std::move(icon))
        , _amount(amount)
        , _isCompleted(isCompleted)
    {
    }

private:
    Asset<Sprite> _goalIcon;
    int _amount;
    bool _isCompleted;
};

class ExpeditionKillGoalViewModel final : public ExpeditionCountedGoalViewModel {
public:
    /// The amount is every enemy of the goal, whatever its kind.
    ExpeditionKillGoalViewModel(Asset<Sprite> icon, int amount, bool isCompleted)
        : ExpeditionCountedGoalViewModel(std::move(icon), amount, isCompleted)
    {
    }
    [[nodiscard]] std::string_view GoalText() const override { return "KILL"; }
};

class ExpeditionFindChestsGoalViewModel final : public ExpeditionCountedGoalViewModel {
public:
    using ExpeditionCountedGoalViewModel::ExpeditionCountedGoalViewModel;
    [[nodiscard]] std::string_view GoalText() const override { return "FIND"; }
};

class ExpeditionDestroyObjectGoalViewModel final : public ExpeditionCountedGoalViewModel {
public:
    using ExpeditionCountedGoalViewModel::ExpeditionCountedGoalViewModel;
    [[nodiscard]] std::string_view GoalText() const override { return "DESTROY"; }
};

/// Complete once the player has ever received the item often enough.
class ExpeditionCollectGoalViewModel final : public IExpeditionGoalViewModel {
public:
    ExpeditionCollectGoalViewModel(const ExpeditionGoalCollectItemSettings& settings, const InventoryModel& inventory);

    [[nodiscard]] Asset<Sprite> GoalIcon() const override { return _goalIcon; }
    [[nodiscard]] std::string_view GoalText() const override { return "FIND"; }
    [[nodiscard]] std::string Amount() const override { return "1"; }
    [[nodiscard]] bool IsCompleted() const override { return _isCompleted; }

private:
    Asset<Sprite> _goalIcon;
    bool _isCompleted = false;
};

/// The row of a goal; empty, with an error in the log, for a kind that has none. The collect kind judges its own
/// completion, the others take `isCompleted`.
[[nodiscard]] Ref<IExpeditionGoalViewModel> MakeExpeditionGoalViewModel(
    const ExpeditionGoalSettings& goal, bool isCompleted, const InventoryModel& inventory);

/// ui/expeditions/goal
class ExpeditionGoalView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const IExpeditionGoalViewModel& viewModel);

private:
    Handle<Image> _icon;
    Handle<Text> _amountLabel;
    Handle<Text> _titleLabel;
    Handle<SceneObject> _completedObj;
};

}
