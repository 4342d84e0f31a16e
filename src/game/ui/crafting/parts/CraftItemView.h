#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {
class ICraftingItem;
class InventoryModel;
class SettingsModel;
struct ItemCraftRequirement;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// The colours of counts.
namespace CountColors {
inline const Color NotEnough{1.0f, 0.302f, 0.172f, 1.0f};
inline const Color Enough{0.059f, 0.922f, 0.49f, 1.0f};
inline const Color Plain{1.0f, 1.0f, 1.0f, 1.0f};
}

/// What one cell shows. It never changes: its owner replaces it.
struct CraftItemViewModel : Object {
    explicit CraftItemViewModel(Asset<Sprite> picture)
        : icon(std::move(picture))
    {
    }
    CraftItemViewModel(const SettingsModel& settings, ItemId item, int amount, Color color = CountColors::Plain);

    Asset<Sprite> icon;
    /// The cell's background; none for what is no item.
    Asset<Sprite> tierIcon;
    std::string count;
    Color countColor = CountColors::Plain;
    bool showOutline = false;
};

/// The product of a batch, outlined. Its count is green, unless sufficiency is asked and none can be made.
struct CraftResultingItemViewModel final : CraftItemViewModel {
    CraftResultingItemViewModel(
        const SettingsModel& settings, ItemId item, int maxItemsCanBeCrafted, int selectedCount, bool checkSufficiency);
};

/// What a batch costs. When sufficiency is asked and one product can't be paid, it shows what is owned, in red.
struct ItemRequiredForCraftViewModel final : CraftItemViewModel {
    ItemRequiredForCraftViewModel(const SettingsModel& settings, const InventoryModel& inventory,
        const ItemCraftRequirement& requirement, int selectedCount, bool checkSufficiency);
};

/// A finished batch, waiting to be claimed.
struct CraftCompletedViewModel final : CraftItemViewModel {
    CraftCompletedViewModel(const SettingsModel& settings, const ICraftingItem& craftingItem);
};

/// ui/crafting/cell: an input, a product, or a building that is being worked on.
class CraftItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<CraftItemViewModel>& viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _icon;
    Handle<Image> _tierIcon;
    Handle<Text> _countLabel;
    Handle<SceneObject> _outline;
};

/// The result of a finished job, waiting to be claimed.
using CompleteView = CraftItemView;
using ICompleteViewModel = CraftItemViewModel;

}
