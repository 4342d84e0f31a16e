#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {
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
class ICraftItemViewModel : public Object {
public:
    ICraftItemViewModel(const SettingsModel& settings, ItemId item, int amount, Color countColor = CountColors::Plain,
        bool showOutline = false);

    [[nodiscard]] const Asset<Sprite>& Icon() const { return _icon; }
    /// The cell's background for the item's category.
    [[nodiscard]] const Asset<Sprite>& TierIcon() const { return _tierIcon; }
    [[nodiscard]] bool ShowOutline() const { return _showOutline; }
    [[nodiscard]] const std::string& Count() const { return _count; }
    [[nodiscard]] const Color& CountColor() const { return _countColor; }

private:
    Asset<Sprite> _icon;
    Asset<Sprite> _tierIcon;
    bool _showOutline;
    std::string _count;
    Color _countColor;
};

/// The product of a batch, outlined. Its count is green, unless sufficiency is asked and none can be made.
class CraftResultingItemViewModel final : public ICraftItemViewModel {
public:
    static inline const Color EnoughColor = CountColors::Enough;
    static inline const Color NotEnoughColor = CountColors::Plain;

    CraftResultingItemViewModel(
        const SettingsModel& settings, ItemId item, int maxItemsCanBeCrafted, int selectedCount, bool checkSufficiency);
};

/// What a batch costs. When sufficiency is asked and one product can't be paid, it shows what is owned, in red.
class ItemRequiredForCraftViewModel final : public ICraftItemViewModel {
public:
    static inline const Color EnoughColor = CountColors::Plain;
    static inline const Color NotEnoughColor = CountColors::NotEnough;

    ItemRequiredForCraftViewModel(const SettingsModel& settings, const InventoryModel& inventory,
        const ItemCraftRequirement& requirement, int selectedCount, bool checkSufficiency);

private:
    ItemRequiredForCraftViewModel(const SettingsModel& settings, ItemId item, std::pair<int, Color> cost);
};

/// ui/crafting/cell: an input, a product, or a building that is being worked on.
class CraftItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<ICraftItemViewModel>& viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _icon;
    Handle<Image> _tierIcon;
    Handle<Text> _countLabel;
    Handle<SceneObject> _outline;
};

}
