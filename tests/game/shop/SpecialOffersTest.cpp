/*
 * Follows the special offers from the moment that triggers them to the window, the HUD button, the
 * purchase and the save. The no-ads offer is triggered by the end of an interstitial, and the
 * ticket packs by a no-ads owner running out of tickets. An offer is first pending, and it becomes
 * shown when its window opens or turns out to be impossible. Both flags reach the store when the
 * game saves, so the tests restart before they read a change. The waits between steps leave room
 * for windows to open and close.
 */
#include "game/flow/Game.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/shop/offers/SpecialOffersModel.h"
#include "game/ui/cloud/CloudLoginWarningWindow.h"
#include "game/ui/shop/offers/SpecialOfferWindow.h"
#include "support/YardTest.h"

using namespace Dustreach;
using Gameplay::GameplaySessionModel;
using testing::ElementsAre;

namespace {

class SpecialOffersTest : public YardTest {
protected:
    SpecialOffersTest()
    {
        // Set before any start, with no task to reach first, so that the offers can come up in a
        // fresh yard. The gift is fixed at 10 because the tests count on it. A test can lay its
        // own values over these.
        Configure(R"({"taskToShowNoAds": 0, "taskToShowTicketsOffer2": 0, "taskToShowTicketsOffer3": 0,
            "noAdsTicketsReward": 10})");
    }

    [[nodiscard]] SpecialOffersModel& Offers() const { return Get<SpecialOffersModel>(); }
    [[nodiscard]] StoreModel& Shop() const { return Get<StoreModel>(); }

    // Raises the event that the offers listen to, without playing an ad.
    void EndInterstitial() { Get<GameplaySessionModel>().InterstitialEnded.Raise(); }

    /// The offer on screen, or none.
    [[nodiscard]] Dustreach::UI::SpecialOfferWindow* OfferWindow() const
    {
        // The cast gives null for any other window on top, so an offer that lies beneath another
        // window counts as absent.
        return dynamic_cast<Dustreach::UI::SpecialOfferWindow*>(Get<UIModel>().GetWindowOnTop());
    }

    [[nodiscard]] std::string Saved(std::string_view prefix, SpecialOffer offer) const
    {
        // The store's key is the prefix followed by the offer's number.
        return Store().GetString(fmt::format("{}{}", prefix, static_cast<int>(offer)));
    }

    /// Owns no-ads, after its gift of tickets and as many more, and then spends them all.
    void RunOutOfTickets(int moreTickets)
    {
        // Brings the gift of 10 tickets, so the tickets owned before the spending come to 10 +
        // moreTickets.
        Shop().BuyProduct(StoreProductName::NoAds);
        RunSeconds(1.0f);
        // Bought while signed out, which first asks for a sign-in.
        Get<UIModel>().HideWindow<Dustreach::UI::CloudLoginWarningWindow>();
        RunSeconds(1.0f);
        if (moreTickets > 0) {
            Give(ItemId::SkipTimeTicket, moreTickets);
        }
        // Removes whatever is held in one go. Reaching zero is what calls for a ticket pack, and
        // the wait after it lets the window open.
        Inventory().Remove(ItemId::SkipTimeTicket, Held(ItemId::SkipTimeTicket), ResourceMovementSource::Debug);
        RunSeconds(1.5f);
    }
};

TEST_F(SpecialOffersTest, TheNoAdsOfferPopsUpOnceAfterAnInterstitialAndPausesTheGameUntilClosed)
{
    StartYard();
    EXPECT_FALSE(Offers().CanShowInUI(SpecialOffer::NoAds));
    EXPECT_FALSE(WidgetQuery::FindByText("No Ads"));
    EndInterstitial();
    RunSeconds(1.5f);
    ASSERT_TRUE(OfferWindow());
    EXPECT_TRUE(Game::IsPaused());
    EXPECT_TRUE(WidgetQuery::FindByText("No More Ads"));
    EXPECT_TRUE(Offers().CanShowInUI(SpecialOffer::NoAds));

    // A fatal failure inside TapWidget would end that helper alone. The macro makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(TapWidget(WidgetQuery::FindByName("Close")));
    RunSeconds(1.0f);
    EXPECT_FALSE(OfferWindow());
    EXPECT_FALSE(Game::IsPaused());

    // Being shown once has to outlast the restart: the second interstitial below opens nothing.
    RestartGame();
    EndInterstitial();
    RunSeconds(2.0f);
    EXPECT_FALSE(OfferWindow());
    EXPECT_EQ(Saved("SpecialOffersShownPrefix_", SpecialOffer::NoAds), "1");

    // A declined offer stays on the HUD until it is bought.
    ASSERT_NO_FATAL_FAILURE(TapWidget(WidgetQuery::FindByText("No Ads")));
    EXPECT_TRUE(Shop().WasNonConsumablePurchased(StoreProductName::NoAds));
    EXPECT_EQ(Held(ItemId::SkipTimeTicket), 10);
    RunSeconds(0.5f);
    EXPECT_FALSE(WidgetQuery::FindByText("No Ads"));
}

TEST_F(SpecialOffersTest, BuyingFromThePopUpDisablesAdsGivesTheTicketsAndResumes)
{
    StartYard();
    EndInterstitial();
    RunSeconds(1.5f);
    ASSERT_TRUE(OfferWindow());
    // The number comes from the configured gift of 10.
    EXPECT_TRUE(WidgetQuery::FindByText("BONUS +10"));
    ASSERT_NO_FATAL_FAILURE(TapWidget(WidgetQuery::FindByText("$5.99")));
    // Short enough to catch the message and the flying ticket before the window closes by itself.
    RunSeconds(0.3f);
    EXPECT_TRUE(WidgetQuery::FindByText("Ads disabled!"));
    EXPECT_TRUE(WidgetQuery::FindByName("FlyingIcon"));
    RunSeconds(1.5f);
    EXPECT_FALSE(OfferWindow());
    EXPECT_FALSE(Game::IsPaused());
    EXPECT_EQ(Held(ItemId::SkipTimeTicket), 10);
    EXPECT_FALSE(Offers().CanShowInUI(SpecialOffer::NoAds));
}

TEST_F(SpecialOffersTest, NoAdsWithoutATicketGiftShowsNoBonusAndFliesNothing)
{
    // Replaces the fixture's gift of 10 and leaves its other values as they are.
    Configure(R"({"noAdsTicketsReward": 0})");
    StartYard();
    EndInterstitial();
    RunSeconds(1.5f);
    ASSERT_TRUE(OfferWindow());
    EXPECT_FALSE(WidgetQuery::FindByName("Bonus"));
    ASSERT_NO_FATAL_FAILURE(TapWidget(WidgetQuery::FindByText("$5.99")));
    RunSeconds(0.3f);
    EXPECT_TRUE(WidgetQuery::FindByText("Ads disabled!"));
    EXPECT_FALSE(WidgetQuery::FindByName("FlyingIcon"));
}

TEST_F(SpecialOffersTest, AnOfferWaitsForTheGameplayScreenAndKeepsWaitingOverARestart)
{
    StartYard();
    // Paused by something other than the offer, so the game isn't in ordinary play and the offer
    // has to stay pending.
    Game::Pause(true);
    EndInterstitial();
    RunSeconds(1.5f);
    EXPECT_FALSE(OfferWindow());
    // Collected for the cloud first: the local save must still write the flag.
    (void)Offers().SaveableData().GetUpdates(true);
    RestartGame();
    EXPECT_EQ(Saved("SpecialOffersPendingPrefix_", SpecialOffer::NoAds), "True");
    // No second interstitial is raised here. The offer opens from the saved flag alone.
    RunSeconds(1.5f);
    EXPECT_TRUE(OfferWindow());
    // The window is open, but the store still has the old text, because nothing has been saved
    // since. The restart below writes the change.
    EXPECT_EQ(Saved("SpecialOffersPendingPrefix_", SpecialOffer::NoAds), "True");
    RestartGame();
    EXPECT_EQ(Saved("SpecialOffersPendingPrefix_", SpecialOffer::NoAds), "False");
    EXPECT_EQ(Saved("SpecialOffersShownPrefix_", SpecialOffer::NoAds), "1");
}

TEST_F(SpecialOffersTest, ANoAdsOwnerOutOfTicketsGetsPackTwoUpToTheGiftAndPackThreeBeyond)
{
    // The limit is the gift itself. With 0 more the player has had 10 tickets and is offered pack
    // two, and with 1 more it was 11, which leads to pack three.
    const struct {
        int moreTickets;
        SpecialOffer offered;
        SpecialOffer notOffered;
        std::string_view price;
    } cases[] = {{0, SpecialOffer::TicketsPack2, SpecialOffer::TicketsPack3, "$9.99"},
        {1, SpecialOffer::TicketsPack3, SpecialOffer::TicketsPack2, "$19.99"}};
    for (const auto& [moreTickets, offered, notOffered, price] : cases) {
        StartYard();
        RunOutOfTickets(moreTickets);
        ASSERT_TRUE(OfferWindow()) << moreTickets;
        EXPECT_TRUE(WidgetQuery::FindByText(price)) << moreTickets;
        EXPECT_TRUE(Offers().CanShowInUI(offered)) << moreTickets;
        EXPECT_FALSE(Offers().CanShowInUI(notOffered)) << moreTickets;
        EXPECT_FALSE(Offers().CanShowInUI(SpecialOffer::TicketsPack1)) << moreTickets;
        EndGame();
        // Deleted after the game has ended, so that nothing written by the ending is left. The
        // next case has to begin without no-ads.
        Store().DeleteAll();
    }
}

TEST_F(SpecialOffersTest, AnOfferThatCantBeShownIsCountedAsShownAndNeverOpens)
{
    // The offer loses its settings before the start, so it can be triggered but has nothing to
    // show.
    WriteContent("settings/special-offers.json", R"({"specialOffers": []})");
    AllowErrors("has no settings");
    StartYard();
    EndInterstitial();
    RunSeconds(1.5f);
    EXPECT_FALSE(OfferWindow());
    EXPECT_FALSE(Game::IsPaused());
    // Still empty because the game hasn't saved yet. The value appears after the restart.
    EXPECT_EQ(Saved("SpecialOffersShownPrefix_", SpecialOffer::NoAds), "");
    RestartGame();
    EXPECT_EQ(Saved("SpecialOffersShownPrefix_", SpecialOffer::NoAds), "1");
}

TEST_F(SpecialOffersTest, ATicketsPackWithoutPackSettingsIsNeverOffered)
{
    Configure(R"({"resourcePacks": "{}"})");
    StartYard();
    RunOutOfTickets(0);
    EXPECT_FALSE(OfferWindow());
    EXPECT_FALSE(Offers().CanShowInUI(SpecialOffer::TicketsPack2));
    EXPECT_EQ(Offers().GetSpecialOfferInfo(SpecialOffer::TicketsPack2)->GetResourcesPack(), nullptr);
    // The other ticket packs have lost their settings too and add errors of their own, so the test
    // looks for one message among several.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors,
        testing::Contains("The special offer TicketsPack2 has no resources pack settings, so it is never offered."));
}

}
