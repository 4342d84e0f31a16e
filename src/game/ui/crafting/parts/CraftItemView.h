#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {
class SettingsModel;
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
