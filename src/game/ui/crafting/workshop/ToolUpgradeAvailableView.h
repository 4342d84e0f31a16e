#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/parts/CraftItemView.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
struct ItemCraftSettings;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// The next tool and its price. The window makes a new one at every change of the inventory.
struct ToolUpgradeAvailableViewModel final : Object {
    ToolUpgradeAvailableViewModel(
        const InventoryModel& inventory, const SettingsModel& settings, const ItemCraftSettings& recipe);

    std::string title;
    Asset<Sprite> toolIcon;
    std::vector<Ref<CraftItemViewModel>> requirements;
};

class ToolUpgradeAvailableView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<ToolUpgradeAvailableViewModel>& viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Text> _titleLabel;
    Handle<Image> _toolIcon;
    ViewRows<CraftItemView> _requirements;
};

}
