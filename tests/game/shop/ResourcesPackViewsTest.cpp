/*
 * Checks the rows of a resources pack card through the window's view model alone, which the
 * fixture builds from the running game's models, so a test lays its remote configuration first,
 * then starts the game and then asks for the window.
 */
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/shop/packs/ResourcesPacksWindow.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using Dustreach::UI::ResourcesPacksWindowViewModel;
using Dustreach::UI::ResourcesPackViewModel;

namespace {

class ResourcesPackViewsTest : public ItemsTest {
protected:
    [[nodiscard]] Ref<ResourcesPacksWindowViewModel> PacksWindow() const
    {
        return Make<ResourcesPacksWindowViewModel>(
            Get<StoreModel>(), Settings(), Inventory(), Get<StatisticsModel>(), Get<UIModel>());
    }

    /// The card's cells, as "DraftTop 10".
    [[nodiscard]] static std::vector<std::string> Cells(const ResourcesPackViewModel& pack)
    {
        std::vector<std::string> cells;
        for (const auto& item : pack.ItemViewModels()) {
            cells.push_back(fmt::format("{} {}", item->GetItemId(), item->Amount()));
        }
        return cells;
    }
};

TEST_F(ResourcesPackViewsTest, ACardSumsItsDraftsUnderOneCellAndPutsTheGoldKeyLast)
{
    // The packs are JSON text held inside JSON, hence the escaped quotes. The expected rows follow
    // from these numbers: 1250 raw coins are shortened to 1.2K, the 40 planks stay 40, the 5
    // drafts share one row, and the single key closes the list.
    Configure(R"({"resourcePacks": "{\"packs\": [{\"productName\": \"ResourcesPack1\", \"resourcesMultiplier\": 1, )"
              R"(\"uniqueResourcesMultiplier\": 0, \"coinsCoefficient\": 1250, \"coinsCalculationStrategy\": \"Raw\", )"
              R"(\"keys\": 1, \"drafts\": 5, \"fixedResources\": [{\"type\": \"Plank\", \"amount\": 40}]}]}"})");
    AllowErrors("has no settings, so it is left out");
    AllowErrors("has no resources pack settings");
    StartGame();
    // Made after the start, since its constructor takes models of the running game.
    const Ref<ResourcesPacksWindowViewModel> window = PacksWindow();
    // Only the pack that has settings is drawn.
    ASSERT_EQ(window->PacksViewModels().size(), 1u);
    const ResourcesPackViewModel& pack = *window->PacksViewModels()[0];
    EXPECT_EQ(pack.Price(), "$0.99");
    EXPECT_THAT(Cells(pack), testing::ElementsAre("Coins 1.2K", "Plank 40", "DraftTop 5", "KeyGold 1"));
}

}
