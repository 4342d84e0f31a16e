#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/Prelude.h"

namespace Dustreach {
class ICraftingItem;
class SettingsModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// What a finished job shows until it is claimed. It never changes: its owner replaces it.
class ICompleteViewModel : public Object {
public:
    ICompleteViewModel(Asset<Sprite> objectIcon, Asset<Sprite> tierIcon, bool showTierIcon, std::string countText);

    [[nodiscard]] const Asset<Sprite>& ObjectIcon() const { return _objectIcon; }
    [[nodiscard]] const Asset<Sprite>& TierIcon() const { return _tierIcon; }
    [[nodiscard]] bool ShowTierIcon() const { return _showTierIcon; }
    [[nodiscard]] const std::string& CountText() const { return _countText; }

private:
    Asset<Sprite> _objectIcon;
    Asset<Sprite> _tierIcon;
    bool _showTierIcon;
    std::string _countText;
};

/// A finished batch: the product on its category's background, and how many.
class CraftCompletedViewModel final : public ICompleteViewModel {
public:
    CraftCompletedViewModel(const SettingsModel& settings, const ICraftingItem& craftingItem);
};

/// ui/crafting/complete: the icon, and the background and the count where the template has them.
class CompleteView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<ICompleteViewModel>& viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _objectIcon;
    Handle<Image> _tierIcon;
    Handle<Text> _countLabel;
};

}
