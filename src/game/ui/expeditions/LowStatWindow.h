/*
 * Splits the window into an interface of texts, icons and two actions, an implementation for
 * combat power, and a window that shows whatever implements the interface. None of the getters is
 * reactive, so an open window does not follow later changes. The owned and the required stat are
 * two instances of one component, each filled from its own header, value, name and icon.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/ui/common/BoundWindow.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
class UIFacadeModel;
class UIModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Why a run is refused: what the player has of a stat against what it needs, and how to get more.
class ILowStatWindowViewModel : public ViewModel {
public:
    // The getters return references, so an implementation has to keep the strings and icons as
    // members; a reference to a temporary would dangle.
    [[nodiscard]] virtual const std::string& Header() const = 0;
    [[nodiscard]] virtual const std::string& SubHeader() const = 0;
    [[nodiscard]] virtual const std::string& HowtoInfo() const = 0;
    [[nodiscard]] virtual const std::string& GeneralInfo() const = 0;
    [[nodiscard]] virtual const std::string& OwnedStatHeader() const = 0;
    [[nodiscard]] virtual const std::string& OwnedStatValue() const = 0;
    [[nodiscard]] virtual const std::string& OwnedStatName() const = 0;
    [[nodiscard]] virtual const Asset<Sprite>& OwnedStatIcon() const = 0;
    [[nodiscard]] virtual const std::string& RequiredStatHeader() const = 0;
    [[nodiscard]] virtual const std::string& RequiredStatValue() const = 0;
    [[nodiscard]] virtual const std::string& RequiredStatName() const = 0;
    [[nodiscard]] virtual const Asset<Sprite>& RequiredStatIcon() const = 0;
    [[nodiscard]] virtual const std::string& OfferInfo() const = 0;

    // Reached from both the back button and the background button.
    virtual void HandleBackButton() = 0;
    /// The shop's offers that would make up for it.
    virtual void HandleSeeOffersButton() = 0;
};

// Fills the interface for combat power. The constructor works out the general info, the two values
// and the icon; the other texts are fixed by their initialisers below.
class LowCombatPowerStatWindowViewModel final : public ILowStatWindowViewModel {
public:
    // Stands once in front of the general info, not on each line.
    static constexpr std::string_view GeneralInfoSize = "<size=40>";
    // Put before each way to gain power, with one space after it.
    static constexpr std::string_view Bullet = "<size=%75>•</size>";

    /// The owned power is taken now, and stays as it is while the window is open.
    LowCombatPowerStatWindowViewModel(const InventoryModel& inventory, const SettingsModel& settings, UIModel& ui,
        UIFacadeModel& facade, float requiredCombatPower);

    [[nodiscard]] const std::string& Header() const override { return _header; }
    [[nodiscard]] const std::string& SubHeader() const override { return _subHeader; }
    [[nodiscard]] const std::string& HowtoInfo() const override { return _howtoInfo; }
    [[nodiscard]] const std::string& GeneralInfo() const override { return _generalInfo; }
    [[nodiscard]] const std::string& OwnedStatHeader() const override { return _ownedStatHeader; }
    [[nodiscard]] const std::string& OwnedStatValue() const override { return _ownedStatValue; }
    // The owned and the required box show the same stat, so one name and one icon serve both. A
    // change to either member shows in both boxes.
    [[nodiscard]] const std::string& OwnedStatName() const override { return _statName; }
    [[nodiscard]] const Asset<Sprite>& OwnedStatIcon() const override { return _statIcon; }
    [[nodiscard]] const std::string& RequiredStatHeader() const override { return _requiredStatHeader; }
    [[nodiscard]] const std::string& RequiredStatValue() const override { return _requiredStatValue; }
    [[nodiscard]] const std::string& RequiredStatName() const override { return _statName; }
    [[nodiscard]] const Asset<Sprite>& RequiredStatIcon() const override { return _statIcon; }
    [[nodiscard]] const std::string& OfferInfo() const override { return _offerInfo; }

    void HandleBackButton() override;
    void HandleSeeOffersButton() override;

private:
    std::string _header = "CP IS TOO LOW!";
    // The colour tag belongs to the string, so a label without rich text would show it as plain
    // characters.
    std::string _subHeader = "Combat Power (<color=#FFC117>CP</color>)";
    std::string _howtoInfo = "How to Increase CP:";
    std::string _generalInfo;
    std::string _offerInfo = "Get better loot from the <color=#FF69A8>Shop</color>";
    // Since the name and icon are shared, this header and the required one are what tell the boxes
    // apart.
    std::string _ownedStatHeader = "Your CP";
    // Kept as finished text and not as a number, because nothing here compares the two values.
    std::string _ownedStatValue;
    std::string _requiredStatHeader = "Required CP";
    std::string _requiredStatValue;
    std::string _statName = "CP";
    // Empty when the settings have no entry for the stat.
    Asset<Sprite> _statIcon;
    // Both models are held by reference and must outlive the view model, since the button handlers
    // call them.
    UIModel& _ui;
    UIFacadeModel& _facade;
};

/// One stat in a box: what it is, its symbol and its value.
class StatAreaComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    // Header, value and name are three string views in a row, so the compiler does not notice if
    // two are swapped; keep the order at each call.
    void Init(const Asset<Sprite>& icon, std::string_view header, std::string_view value, std::string_view statName);

private:
    Handle<Text> _statHeader;
    Handle<Text> _valueText;
    Handle<Text> _statNameText;
    Handle<Image> _statIcon;
};

// Typed on the interface, so it does not know which stat fell short.
class LowStatWindow final : public BoundWindow<ILowStatWindowViewModel> {
public:
    void Describe(Fields& fields) override;

private:
    // Wires the buttons only and reads no text from the view model.
    void OnCreate() override;
    // Fills each text and both boxes, and so needs the view model in place.
    void OnBound() override;

    Handle<Text> _header;
    Handle<Text> _subHeader;
    Handle<Text> _howtoInfo;
    Handle<Text> _generalInformationText;
    Handle<Text> _offerInformationText;
    // Filled through its own Init, since the four parts of a box belong to the component and not
    // to the window.
    Handle<StatAreaComponent> _ownedStatComponent;
    Handle<StatAreaComponent> _requiredStatComponent;
    Handle<UIButton> _offerButton;
    Handle<UIButton> _backButton;
    Handle<UIButton> _backgroundBackButton;
};

}
