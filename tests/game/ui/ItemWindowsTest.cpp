/*
 * Checks the windows for equipment, scrap, merging, perks and the inventory, mostly through view
 * models made directly over the running game's models, without opening a window. A test starts the
 * game, sets the held items and pieces, makes the view model and then uses its click handlers or
 * changes the gear behind its back. What is checked is both the resulting state and the signals on
 * the way, as views redraw or pulse on those. Subscriptions belong to the fixture's owner object.
 */
#include "engine/render/Model.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/items/perks/PerksModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/items/equipment/EquipmentWindowViewModel.h"
#include "game/ui/items/equipment/RecycleWindowViewModel.h"
#include "game/ui/items/inventory/InventoryWindow.h"
#include "game/ui/items/inventory/InventoryWindowViewModel.h"
#include "game/ui/items/merge/MergeWindowViewModel.h"
#include "game/ui/items/perks/PerksWindowViewModel.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;
using testing::ElementsAre;
using testing::IsEmpty;

class ItemWindowsTest : public ItemsTest {
protected:
    [[nodiscard]] IModelsHolder& Models() const { return GetGame().GetState(); }
    [[nodiscard]] PieceContext ContextOf(Ref<IEquipment> piece) const
    {
        return {std::move(piece), Get<UIModel>(), Inventory(), Settings()};
    }

    /// In one change, as a pickup or a payment would be.
    void SetHeld(ItemId id, int amount)
    {
        // Only the difference is moved. Going through zero would remove the stack and bring it
        // back, which rebuilds a list twice, where a change from 5 to 7 must rebuild nothing. An
        // equal amount causes no change at all.
        if (amount < Held(id)) {
            Inventory().Remove(id, Held(id) - amount, ResourceMovementSource::Debug);
        } else if (amount > Held(id)) {
            Give(id, amount - Held(id));
        }
    }

    /// Counts the times that a flag turns true.
    int& CountRises(const IReactiveProperty<bool>& flag)
    {
        int& rises = _rises.emplace_back(0);
        // The signal comes when the flag rises and when it falls, and only a rise adds one. The
        // flag is held by reference, so the view model that owns it must stay alive as long as it
        // can still change.
        flag.Changed.Subscribe(&_owner, [&flag, &rises] { rises += flag.Value() ? 1 : 0; });
        return rises;
    }

    static std::vector<ItemId> IdsOf(const ItemCellList& cells)
    {
        std::vector<ItemId> ids;
        for (const auto& cell : cells) {
            ids.push_back(cell->PreviewItemId());
        }
        return ids;
    }

private:
    // A deque keeps its elements in place when more are added at the end, so the references handed
    // out by CountRises stay valid.
    std::deque<int> _rises;
};

TEST_F(ItemWindowsTest, AStackThatComesOrGoesRebuildsItsSectionAndNoEmptyCellStays)
{
    StartGame();
    SetHeld(ItemId::Nail, 2);
    const auto list = Make<ItemListViewModel>(Inventory(), Settings(), InventoryTabType::Resources, nullptr);
    int rebuilds = 0;
    // The same property announces changes of other categories, so the value is checked before
    // counting.
    list->CategoryUpdate().Changed.Subscribe(&_owner, [&] {
        if (list->CategoryUpdate().Value() == ItemCategory::Resource) {
            ++rebuilds;
        }
    });

    // The held amount carries over from row to row: nail goes from 2 to none, then wood from none
    // to 5, to 7 and back to none. Only the steps that start or end at zero rebuild the section.
    const struct {
        ItemId id;
        int amount;
        int rebuilds;
    } cases[] = {{ItemId::Nail, 0, 1}, {ItemId::Wood, 5, 1}, {ItemId::Wood, 7, 0}, {ItemId::Wood, 0, 1}};
    for (const auto& [id, amount, expected] : cases) {
        rebuilds = 0;
        SetHeld(id, amount);
        EXPECT_EQ(rebuilds, expected) << EnumName(id) << " to " << amount;
        const auto ids = IdsOf(list->ItemsOf(ItemCategory::Resource));
        EXPECT_EQ(std::ranges::count(ids, id), amount > 0 ? 1 : 0) << EnumName(id) << " to " << amount;
    }
}

TEST_F(ItemWindowsTest, TheCardShowsTheNextLevelsPriceAndARefusedUpgradeSpendsNothing)
{
    StartGame();
    const auto spare = GivePiece(ItemId::Revolver);
    // The first revolver is worn as soon as it comes, as its slot is free, so the second has to be
    // equipped by hand.
    const auto worn = GivePiece(ItemId::Revolver);
    Gear().EquipItem(*worn);
    SetHeld(ItemId::Coins, 30);
    SetHeld(ItemId::DraftWeapon, 1500);
    const auto card = Make<EquipmentWindowViewModel>(ContextOf(worn));
    const int& coinPulses = CountRises(card->CoinsMissing());
    const int& draftPulses = CountRises(card->DraftsMissing());

    EXPECT_EQ(card->Level().Value(), "1/10");
    EXPECT_FLOAT_EQ(card->LevelFill().Value(), 0.1f);
    // Only the held amount is coloured when it falls short; the price after the slash stays plain.
    // Thousands are shortened, so 1500 drafts read as 1.5K.
    EXPECT_EQ(card->CoinCost().Value(), "<color=#FF4D2C>30</color>/50");
    EXPECT_EQ(card->DraftCost().Value(), "1.5K/1");
    EXPECT_EQ(card->EquipButtonText(), "UNEQUIP");
    EXPECT_FALSE(card->ShowUpgradeNotification().Value());

    EXPECT_FALSE(card->CanPay().Value()) << "the button takes the look of one that can't act";

    // Two refusals must give two pulses, so the flag has to fall back to false after the first
    // one.
    card->HandleUpgradeButtonClick();
    card->HandleUpgradeButtonClick();
    EXPECT_EQ(Held(ItemId::Coins), 30);
    EXPECT_EQ(Held(ItemId::DraftWeapon), 1500);
    EXPECT_EQ(coinPulses, 2);
    EXPECT_EQ(draftPulses, 0);
    EXPECT_TRUE(RunUntil([] { return WidgetQuery::FindByText("Not enough coins!").has_value(); }, 1.0f));

    // Enough for one level: 60 - 50 leaves 10 coins, and one draft of the 1500 goes too.
    SetHeld(ItemId::Coins, 60);
    EXPECT_EQ(card->CoinCost().Value(), "60/50");
    EXPECT_TRUE(card->ShowUpgradeNotification().Value());
    EXPECT_TRUE(card->CanPay().Value());
    card->HandleUpgradeButtonClick();
    EXPECT_EQ(card->Level().Value(), "2/10");
    EXPECT_EQ(Held(ItemId::Coins), 10);
    EXPECT_EQ(Held(ItemId::DraftWeapon), 1499);

    // What is not worn never calls for an upgrade, however rich the player is.
    SetHeld(ItemId::Coins, 5000);
    const auto spareCard = Make<EquipmentWindowViewModel>(ContextOf(spare));
    EXPECT_EQ(spareCard->EquipButtonText(), "EQUIP");
    EXPECT_FALSE(spareCard->ShowUpgradeNotification().Value());
}

TEST_F(ItemWindowsTest, MaxUpBuysTheLevelsThatThePurseAffordsAndStopsAtTheFirstRefusal)
{
    StartGame();
    const auto gun = GivePiece(ItemId::Revolver, {}, 7);
    const auto& upgrades = Settings().Local().EquipmentBalance().Upgrades();
    // The requirements are counted from zero, so the step from level 7 to 8 has index 6 and the
    // step from 8 to 9 has index 7.
    const EquipmentUpgrade toEight = upgrades.GetRequirementForUpgrade(6);
    const EquipmentUpgrade toNine = upgrades.GetRequirementForUpgrade(7);
    // The purse holds the exact price of two levels, so the third purchase is the one refused, for
    // coins alone.
    SetHeld(ItemId::Coins, toEight.coins + toNine.coins);
    SetHeld(ItemId::DraftWeapon, 100);
    const auto card = Make<EquipmentWindowViewModel>(ContextOf(gun));
    const int& coinPulses = CountRises(card->CoinsMissing());
    const int& draftPulses = CountRises(card->DraftsMissing());
    EXPECT_TRUE(card->CanUpgrade().Value());

    card->HandleMaxUpButtonClick();
    EXPECT_EQ(gun->Level(), 9);
    EXPECT_EQ(Held(ItemId::Coins), 0);
    EXPECT_EQ(Held(ItemId::DraftWeapon), 100 - toEight.drafts - toNine.drafts);
    EXPECT_EQ(coinPulses, 1);
    EXPECT_EQ(draftPulses, 0);

    // At the last level there is nothing left to buy, and nothing to refuse.
    SetHeld(ItemId::Coins, 100000);
    // There are coins to spare now, but level 10 is the last. One level is bought and the run ends
    // without a pulse, and a further click does nothing.
    card->HandleMaxUpButtonClick();
    EXPECT_EQ(gun->Level(), 10);
    card->HandleMaxUpButtonClick();
    EXPECT_EQ(gun->Level(), 10);
    EXPECT_EQ(coinPulses, 1);
    EXPECT_FALSE(card->CanUpgrade().Value());
    EXPECT_EQ(card->StatGainValue().Value(), "MAXED");
}

TEST_F(ItemWindowsTest, APerkRowTurnsFromGreyToGreenWhenThePieceReachesItsRarityWhileTheCardIsOpen)
{
    StartGame();
    const auto gun = GivePiece(ItemId::Revolver);
    const auto card = Make<EquipmentWindowViewModel>(ContextOf(gun));
    ASSERT_EQ(card->Perks().size(), 4U);
    // Keeps hold of the row itself, so the checks after the rarity change show that this row is
    // updated and not replaced by a new one.
    const auto& uncommon = *card->Perks()[0];
    EXPECT_FALSE(uncommon.Active().Value());
    EXPECT_EQ(uncommon.PerkValueText().Value(), "<color=#99A19CFF>+3%</color>");
    EXPECT_TRUE(uncommon.DescriptionText().Value().starts_with("<color=#99A19CFF>"));

    Gear().SetRarity(*gun, {Rarity::Uncommon, Grade::GradeI});
    EXPECT_TRUE(uncommon.Active().Value());
    EXPECT_EQ(uncommon.PerkValueText().Value(), "<color=#10EB7DFF>+3%</color>");
    // An active perk's value turns green, while its description loses its colour tag altogether.
    EXPECT_FALSE(uncommon.DescriptionText().Value().starts_with("<color="));
    EXPECT_FALSE(card->Perks()[1]->Active().Value()) << "the rare perk";
}

TEST_F(ItemWindowsTest, ScrapListsThePieceAsItWillBeAndThenTheRefund)
{
    StartGame();
    SetHeld(ItemId::Coins, 5000);
    SetHeld(ItemId::DraftHat, 10);
    const auto hat = GivePiece(ItemId::AdventureHat);
    const auto recycle = Make<RecycleWindowViewModel>(ContextOf(hat));
    EXPECT_THAT(recycle->RefundItems().Value(), IsEmpty());

    // Buys three levels, from 1 to 4, at one draft each. Each pass makes a new card, while the
    // recycle view model above was made at level 1 and has to follow.
    for (int level = 1; level < 4; ++level) {
        Make<EquipmentWindowViewModel>(ContextOf(hat))->HandleUpgradeButtonClick();
    }
    const int coinsPaid = 5000 - Held(ItemId::Coins);
    const int draftsPaid = 10 - Held(ItemId::DraftHat);
    ASSERT_EQ(hat->Level(), 4);
    recycle->HandleDowngradeTabClick();
    EXPECT_THAT(recycle->RefundItems().Value(), IsEmpty());
    recycle->HandleLevelDownTabClick();
    // The first cell is the hat as it will be after scrapping, and the refund of coins and drafts
    // follows it.
    EXPECT_THAT(
        IdsOf(recycle->RefundItems().Value()), ElementsAre(ItemId::AdventureHat, ItemId::Coins, ItemId::DraftHat));

    // Acts on the tab chosen last, level down. The whole price comes back, so both stacks return
    // to where they began.
    recycle->HandleActionButtonClick();
    EXPECT_EQ(hat->Level(), 1);
    EXPECT_EQ(Held(ItemId::Coins), 5000);
    EXPECT_EQ(Held(ItemId::DraftHat), 10);
    // If the upgrades had cost nothing, the refund checks above would pass without any refund.
    EXPECT_GT(coinsPaid, 0);
    EXPECT_EQ(draftsPaid, 3);
}

TEST_F(ItemWindowsTest, TheMergeGridPutsTheChoiceFirstAndLocksWhatItsRecipeCantUse)
{
    StartGame();
    Give(ItemId::MaterialEpicWeapon, 2);
    // The first revolver and the hat are put on as they come, because their slots are free. The
    // other two revolvers stay in the bag.
    const auto worn = GivePiece(ItemId::Revolver);
    const auto spare = GivePiece(ItemId::Revolver);
    GivePiece(ItemId::Revolver);
    GivePiece(ItemId::AdventureHat);
    const auto window = Make<MergeWindowViewModel>(Models());
    const auto grid = [&] { return window->ItemList().Values(); };
    // Fetches the grid anew for each click, since a click reorders it and an index is good only
    // for the present order.
    const auto click = [&](int index) { grid()[index]->ItemViewModel()->HandleClick(); };
    // What is worn comes first, and a hat before a gun.
    ASSERT_EQ(grid().size(), 4U);
    EXPECT_EQ(grid()[0]->ItemViewModel()->PreviewItemId(), ItemId::AdventureHat);
    // The hat has no others to be merged with, so it is shown but can't be chosen.
    EXPECT_TRUE(grid()[0]->IsEquipped().Value() && !grid()[0]->IsMergeable().Value());
    EXPECT_TRUE(grid()[1]->IsEquipped().Value() && grid()[1]->IsMergeable().Value());
    EXPECT_FALSE(grid()[2]->IsEquipped().Value());

    // Choosing the worn revolver moves it to the front and narrows the grid to what a merge could
    // take. The hat leaves and the steel comes in as one locked cell, so the size is four again.
    click(1);
    ASSERT_EQ(grid().size(), 4U) << "the three revolvers, then the steel";
    EXPECT_EQ(window->ItemName().Value(), "Revolver");
    EXPECT_TRUE(grid()[0]->IsSelected().Value());
    EXPECT_FALSE(grid()[1]->IsLocked().Value() || grid()[2]->IsLocked().Value());
    EXPECT_EQ(grid()[3]->ItemViewModel()->PreviewItemId(), ItemId::MaterialEpicWeapon);
    EXPECT_TRUE(grid()[3]->IsLocked().Value());
    EXPECT_FALSE(window->CanMerge().Value());

    // Three revolvers complete the recipe; the first one alone did not.
    click(1);
    click(2);
    EXPECT_TRUE(window->CanMerge().Value());
    EXPECT_TRUE(grid()[1]->IsSelected().Value() && grid()[2]->IsSelected().Value());

    // Close lets go of the choice first, and only then of the window.
    window->HandleCloseButtonClick();
    EXPECT_EQ(window->ItemName().Value(), "");
    // The hat is back and the steel is gone, so the count is four once more, and nothing was
    // merged.
    EXPECT_EQ(grid().size(), 4U);
    EXPECT_TRUE(Gear().IsEquipped(*worn));
    EXPECT_EQ(spare->Level(), 1);
}

TEST_F(ItemWindowsTest, ThePerksBadgeFollowsUnlocksButNotPrices)
{
    StartGame();
    PerksModel& perks = Get<PerksModel>();
    Give(ItemId::Crystal, 100);
    const auto inventory = Make<InventoryWindowViewModel>(Models());
    EXPECT_TRUE(inventory->IsPerksBadgeVisible().Value());

    // The badge is on while a perk can be paid for, and buying this one turns it off. The thousand
    // crystals that follow don't light it again, so a fuller purse alone is no reason to show it.
    ASSERT_TRUE(perks.TryUnlockPerk(perks.PerksByLevel()[0].at(PerkTierType::Primary)));
    EXPECT_FALSE(inventory->IsPerksBadgeVisible().Value());
    Give(ItemId::Crystal, 1000);
    EXPECT_FALSE(inventory->IsPerksBadgeVisible().Value());
}

TEST_F(ItemWindowsTest, TheFigureTakesTheDefaultForWhatIsTakenOffAndKeepsItsLookWithoutOne)
{
    // Only the top has a default look here, so taking off the hat and the top covers both cases.
    WriteContent("settings/character.json", R"({"movementSpeed": 4, "rotationSpeed": 20, "acceleration": 10,
        "defaultOutfit": {"Top": "models/outfits/DefaultTop"}})");
    StartGame();
    const auto hat = GivePiece(ItemId::AdventureHat);
    const auto top = GivePiece(ItemId::AdventureTop);
    Get<UIFacadeModel>().ShowInventoryWindow();
    RunSeconds(1.0f);
    const auto* window = Get<UIModel>().GetWindow<InventoryWindow>();
    ASSERT_TRUE(window);
    const SceneObject* figure = window->Host().FindDescendant("Preview");
    ASSERT_TRUE(figure);
    const auto look = [&](std::string_view slot) {
        // Returns a copy of the name, so the look noted before a change can be compared with the
        // one after it.
        return std::string(figure->FindDescendant(slot)->Get<ModelPiece>().GetAsset().Name());
    };
    const std::string hatLook = look("WornHat");
    ASSERT_FALSE(hatLook.empty());
    // The worn top must differ from the default at first, or the last check would pass without a
    // redraw.
    ASSERT_NE(look("WornTop"), "models/outfits/DefaultTop");

    Gear().UnEquipItem(*hat);
    Gear().UnEquipItem(*top);
    RunFrames(2);
    EXPECT_EQ(look("WornHat"), hatLook);
    EXPECT_EQ(look("WornTop"), "models/outfits/DefaultTop");
}

TEST_F(ItemWindowsTest, TheFigureHearsOfEveryOutfitChangeButNotOfTheSameGunLookAgain)
{
    StartGame();
    const auto hat = GivePiece(ItemId::AdventureHat);
    const auto gun = GivePiece(ItemId::Revolver);
    const auto spareGun = GivePiece(ItemId::Revolver);
    // Taking off the gun that was worn on arrival leaves the slot empty, as the spare does not
    // step in.
    Gear().UnEquipItem(*gun);
    const auto figure = Make<CharacterViewModel>(Settings(), Inventory());
    EXPECT_FALSE(figure->IsGunVisible().Value());
    EXPECT_FALSE(figure->EquippedGun().Value());
    // Compares addresses: the figure points at the hat's own assets and not at a copy.
    EXPECT_EQ(figure->EquippedOutfit().at(EquipmentSlot::Hat), &hat.As<Outfit>()->Assets());

    int gunLooks = 0;
    figure->EquippedGun().Changed.Subscribe(&_owner, [&] { ++gunLooks; });
    std::vector<EquipmentSlot> redrawn;
    figure->OutfitSlotToRedraw().Changed.Subscribe(&_owner, [&] {
        // The slot is set to the one that changed and then back to Unset, which lets the same slot
        // be announced twice in a row. The return to Unset is not a redraw and is left out.
        if (figure->OutfitSlotToRedraw().Value() != EquipmentSlot::Unset) {
            redrawn.push_back(figure->OutfitSlotToRedraw().Value());
        }
    });

    Gear().EquipItem(*gun);
    EXPECT_TRUE(figure->IsGunVisible().Value());
    EXPECT_EQ(gunLooks, 1);
    // The spare is another piece but has the same look, so the gun slot changes and the figure
    // hears nothing.
    Gear().EquipItem(*spareGun);
    EXPECT_EQ(gunLooks, 1) << "the same revolver's look";

    Gear().UnEquipItem(*hat);
    // Off and on again gives two announcements for the hat. The gun changes above left none in
    // this list, as they are told through EquippedGun.
    Gear().EquipItem(*hat);
    EXPECT_THAT(redrawn, ElementsAre(EquipmentSlot::Hat, EquipmentSlot::Hat));
    EXPECT_EQ(figure->OutfitSlotToRedraw().Value(), EquipmentSlot::Unset);
}

}
