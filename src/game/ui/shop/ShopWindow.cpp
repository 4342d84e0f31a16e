/*
 * Fills the shop's sections with cards, lays them out and scrolls to the category that was asked
 * for. Init stores the category, OnBound fills the sections and starts a layout pass, and the
 * scroll waits until the window is fully shown. Layout groups run only during a pass and are then
 * switched off, so code that changes the number of cards or shows or hides a block must call
 * StartLayoutPass. Daily deals and special offers are refreshed by subscriptions while the window
 * is bound. Hiding the window ends running movement and resets the scroll.
 */
#include "game/ui/shop/ShopWindow.h"

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "framework/screen/ScrollRectExtensions.h"
#include "game/ui/PartBinder.h"
#include "game/ui/hud/resources/DynamicResourcesFlightDestinationComponent.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "game/ui/shop/boosters/CPBoostersView.h"
#include "game/ui/shop/cards/ShopItemView.h"
#include "game/ui/shop/chests/ShopChestView.h"
#include "game/ui/shop/offers/ShopSpecialOfferView.h"

namespace Dustreach::UI {

namespace {

constexpr float ScrollSpeed = 0.35f;
constexpr float LongestScroll = 1.0f;

}

void ShopWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backButton", _backButton);
    fields.Add("windowRect", _windowRect);
    fields.Add("scrollView", _scrollView);
    fields.Add("firstTimeBonusRect", _firstTimeBonusRect);
    fields.Add("noGemsTextRect", _noGemsTextRect);
    fields.Add("noTicketsTextRect", _noTicketsTextRect);
    fields.Add("dailyDealsRemainingTimeText", _dailyDealsRemainingTimeText);
    fields.Add("cpBoostersRemainingTimeText", _cpBoostersRemainingTimeText);
    fields.Add("resourcePanelView", _resourcePanelView);
    fields.Add("dynamicResourceFlightDestination", _dynamicResourceFlightDestination);
    fields.Add("shopItemTemplate", _shopItemTemplate);
    fields.Add("shopChestTemplate", _shopChestTemplate);
    fields.Add("shopSpecialOfferTemplate", _shopSpecialOfferTemplate);
    fields.Add("gemContainer", _gemContainer);
    fields.Add("coinContainer", _coinContainer);
    fields.Add("chestContainer", _chestContainer);
    fields.Add("specialOfferContainer", _specialOfferContainer);
    fields.Add("dailyDealsContainer", _dailyDealsContainer);
    fields.Add("ticketsContainer", _ticketsContainer);
    fields.Add("cpBoostersContainer", _cpBoostersContainer);
    fields.Add("cpBoostersView", _cpBoostersView);
}

void ShopWindow::OnCreate()
{
    UIEntity::OnCreate();
    Forward(_backButton, &ShopWindowViewModel::HandleBackButtonClick);
    FindLayouts();
}

void ShopWindow::FindLayouts()
{
    RectTransform& content = _scrollView->GetContent();
    _parentLayout = Handle<LayoutGroup>(content.Host().Find<LayoutGroup>());
    // The fit is saved now because switching a fitter off overwrites it with None, and the
    // original could not be read back later.
    _parentSizeFitter = {Handle<RectTransform>(&content), content.GetPlacement().fit};
    // Down to the sections' card holders, whose cards come later; the pager of packs lays out its own pages.
    const std::function<void(SceneObject&)> gather = [&](SceneObject& object) {
        for (SceneObject* child : object.Children()) {
            // Skipping here leaves out the pager's whole subtree, as the recursion below is not
            // reached.
            if (child == &_cpBoostersView->Host()) {
                continue;
            }
            if (auto* group = child->Find<LayoutGroup>()) {
                _layouts.emplace_back(group);
            }
            // In a group, a fit is what the member asks of the group; it only sizes a rectangle that stands alone.
            auto* rect = child->Find<RectTransform>();
            if (rect && !object.Find<LayoutGroup>() && rect->GetPlacement().fit != std::array<Fit, 2>{}) {
                _sizeFitters.push_back({Handle<RectTransform>(rect), rect->GetPlacement().fit});
            }
            // Goes on into children with neither a group nor a fit, since either may sit deeper.
            // Groups are listed before the groups inside them.
            gather(*child);
        }
    };
    gather(content.Host());
}

// Puts back the saved fit or clears it, and leaves the saved copy untouched so that it can be
// switched any number of times. An axis saved as None stays None when enabled. A handle without a
// rectangle is passed over.
void ShopWindow::SizeFitter::SetEnabled(bool isEnabled) const
{
    if (rect) {
        rect->SetFit(AxisX, isEnabled ? fit[AxisX] : Fit::None);
        rect->SetFit(AxisY, isEnabled ? fit[AxisY] : Fit::None);
    }
}

// Stops a pass that is still running, so two never switch the same groups in turn. OnBound can ask
// for several in a row, and just the last one runs to its end.
void ShopWindow::StartLayoutPass()
{
    _restartLayoutsRoutine.Stop();
    _restartLayoutsRoutine = StartRoutine(this, RestartLayouts());
}

// Switches on the groups, then the parent, then the fitters, and switches them off in the reverse
// order, with a frame between steps, which makes five frames in all. A pass that is stopped midway
// leaves some of them on; the next pass enables everything again and then finishes the job.
Routine ShopWindow::RestartLayouts()
{
    // Stays false until the last step, so true means that a whole pass has completed.
    _layoutsDisabled = false;
    for (const Handle<LayoutGroup>& group : _layouts) {
        group->SetEnabled(true);
    }
    co_await NextFrame();
    // Comes a frame after the groups, so the sections have had a chance to lay out their own
    // content before the parent arranges them.
    _parentLayout->SetEnabled(true);
    _parentSizeFitter.SetEnabled(true);
    co_await NextFrame();
    for (const SizeFitter& fitter : _sizeFitters) {
        fitter.SetEnabled(true);
    }
    // Rebuilt at this point because groups, parent and fitters are now all enabled together, which
    // is true in no other step.
    _windowRect->RebuildLayout();
    co_await NextFrame();
    for (const SizeFitter& fitter : _sizeFitters) {
        fitter.SetEnabled(false);
    }
    co_await NextFrame();
    _parentLayout->SetEnabled(false);
    _parentSizeFitter.SetEnabled(false);
    co_await NextFrame();
    for (const Handle<LayoutGroup>& group : _layouts) {
        group->SetEnabled(false);
    }
    _layoutsDisabled = true;
}

void ShopWindow::Init(Ref<ShopWindowViewModel> viewModel, ShopCategory category)
{
    // Stored before binding, so the category is in place whenever the scroll reads it.
    _scrollToCategory = category;
    BoundWindow::Init(std::move(viewModel));
}

void ShopWindow::OnBound()
{
    const PartBinder bind(*this, *this);
    bind.Active(_viewModel->ShowNoGemProduct(), *_noGemsTextRect);
    bind.Active(_viewModel->ShowNoTicketProduct(), *_noTicketsTextRect);
    Subscribe(_viewModel->AllFirstTimePurchaseConsumed(), this, [this](bool isConsumed) {
        // The banner needs a bonus that is still open and at least one gem card to refer to. The
        // view model is asked as well as the value that was sent, and either one can hide the
        // banner.
        const bool showsBonus =
            !isConsumed && !_viewModel->AllGemViewModels().empty() && !_viewModel->IsAllFirstTimePurchaseConsumed();
        // The gem section closes up over the banner once the last bonus is gone.
        if (_firstTimeBonusRect->IsActive() != showsBonus) {
            // Reached only on a real change. A repeated notice would otherwise start another pass
            // for nothing.
            _firstTimeBonusRect->SetActive(showsBonus);
            StartLayoutPass();
        }
    });
    bind.Label(_viewModel->RemainingTimeForDailyDealReset(), *_dailyDealsRemainingTimeText);
    bind.Label(_viewModel->RemainingTimeForCPBoostersReset(), *_cpBoostersRemainingTimeText);
    _resourcePanelView->Init(_viewModel->ResourcePanelViewModel(), *this);

    FillSection(_gemViewInstances, _viewModel->AllGemViewModels(), *_gemContainer);
    FillSection(_coinViewInstances, _viewModel->AllCoinViewModels(), *_coinContainer);
    FillSection(_ticketViewInstances, _viewModel->AllTicketViewModels(), *_ticketsContainer);
    // Chests have their own view type and template, so they cannot go through FillSection, which
    // works on ShopItemView.
    const auto& chests = _viewModel->AllChestViewModels();
    _chestContainer->SetActive(!chests.empty());
    _chestViewInstances.Show(chests, *_shopChestTemplate, *_chestContainer->FindDescendant("Cards"),
        [this](
            ShopChestView& view, const Ref<ShopChestViewModel>& chest) { view.Init(chest, _scrollView.Get(), *this); });
    // The no-products texts stand in their sections.
    _gemContainer->SetActive(!_viewModel->AllGemViewModels().empty() || _viewModel->ShowNoGemProduct().Value());
    // Overrides what FillSection decided. With no ticket cards but the notice due, the section
    // must stay active, or the text inside it would be hidden with it. This is worked out once per
    // binding.
    _ticketsContainer->SetActive(
        !_viewModel->AllTicketViewModels().empty() || _viewModel->ShowNoTicketProduct().Value());
    Subscribe(_viewModel->AllDailyDealViewModels(), this, [this](const ShopWindowViewModel::Cards& deals) {
        // Counted before the section is refilled, to be compared afterwards. Going from 3 deals to
        // 4 makes the counts differ and starts a pass. Going from 3 to 2 starts one through the
        // second test, 3 > 2, even if the list still holds 3 views.
        const std::size_t kept = _dailyDealViewInstances.Views().size();
        FillSection(_dailyDealViewInstances, deals, *_dailyDealsContainer);
        // The same deals renewed keep their places; a slot that filled or emptied moves the others.
        if (_dailyDealViewInstances.Views().size() != kept || kept > deals.size()) {
            StartLayoutPass();
        }
    });
    Subscribe(
        _viewModel->AllSpecialOfferViewModels(), this, [this](const std::vector<Ref<SpecialOfferViewModel>>& offers) {
            // Taken before Show for the same comparison as with the daily deals.
            const std::size_t kept = _specialOfferViewInstances.Views().size();
            _specialOfferContainer->SetActive(!offers.empty());
            _specialOfferViewInstances.Show(offers, *_shopSpecialOfferTemplate,
                *_specialOfferContainer->FindDescendant("Cards"),
                [this](ShopSpecialOfferView& view, const Ref<SpecialOfferViewModel>& offer) {
                    view.Init(offer, *this, _scrollView.Get(), _resourcePanelView.Get(), _windowRect.Get());
                });
            if (_specialOfferViewInstances.Views().size() != kept || kept > offers.size()) {
                StartLayoutPass();
            }
        });
    // Read once per binding. Without packs the section is hidden and its view is not initialised.
    const bool hasPacks = !_viewModel->CPBoosters()->BoostersViewModels().empty();
    _cpBoostersContainer->SetActive(hasPacks);
    if (hasPacks) {
        _cpBoostersView->Init(_viewModel->CPBoosters(), *this, _scrollView.Get(),
            Handle<IDynamicResourcesFlightDestination>(_dynamicResourceFlightDestination.Get()));
    }
    // Asked for in any case, because the gem, coin, ticket and chest sections were filled above
    // without starting a pass.
    StartLayoutPass();
}

// Shared by gems, coins, tickets and daily deals, which use one card template. Hides the container
// when there are no cards. The container must have a descendant named "Cards", as the result of
// the search is used without a test.
void ShopWindow::FillSection(
    ViewList<ShopItemView>& views, const ShopWindowViewModel::Cards& cards, SceneObject& container)
{
    container.SetActive(!cards.empty());
    SceneObject& holder = *container.FindDescendant("Cards");
    const ShopCardDestinations destinations{
        _windowRect.Get(), _resourcePanelView.Get(), _dynamicResourceFlightDestination.Get()};
    // The lambda refers to the local destinations, so it may be called only while Show is running
    // and must not be kept.
    views.Show(cards, *_shopItemTemplate, holder, [&](ShopItemView& view, const Ref<ShopItemViewModel>& card) {
        view.Init(card, _scrollView.Get(), *this, destinations);
    });
}

// The scroll starts here and not in OnBound, where the layout pass has only just begun and the
// sections may not have their places yet.
void ShopWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    ScrollToCategory();
}

void ShopWindow::ScrollToCategory()
{
    // Ends an earlier scroll first, so that two tweens do not move the same view.
    _scrollTween.Kill();
    SceneObject* container = ContainerOf(_scrollToCategory);
    // A category without a section gives null, and a section with nothing to show is inactive. In
    // both cases the view stays where it is.
    if (!container || !container->IsActive()) {
        return;
    }
    _scrollTween = FocusOnItemAsync(*_scrollView, container->Get<RectTransform>(), ScrollSpeed, LongestScroll, true);
}

// The handles are looked up on each call, so a category added to the enum scrolls nowhere until it
// gets a case here.
SceneObject* ShopWindow::ContainerOf(ShopCategory category) const
{
    switch (category) {
    case ShopCategory::Gems: return _gemContainer.Get();
    case ShopCategory::Coins: return _coinContainer.Get();
    case ShopCategory::Chests: return _chestContainer.Get();
    case ShopCategory::SpecialOffers: return _specialOfferContainer.Get();
    case ShopCategory::DailyDeals: return _dailyDealsContainer.Get();
    case ShopCategory::Tickets: return _ticketsContainer.Get();
    case ShopCategory::CPBoosters: return _cpBoostersContainer.Get();
    default: return nullptr;
    }
}

void ShopWindow::OnDisable()
{
    UIEntity::OnDisable();
    // Resets the vertical position alone; OnHidingCompleted resets both axes.
    _scrollView->SetNormalizedPosition(AxisY, 1.0f);
}

void ShopWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    // The window can be hidden without ever having been bound.
    if (_viewModel) {
        // Resources still in flight move inside this window's rectangle, so they are finished
        // before it goes away.
        _viewModel->ForceFinishRemainingFlyingResources();
    }
    // The tween must end before the reset below, or it would carry on and move the view off the
    // position just set.
    _scrollTween.Kill();
    _scrollView->SetNormalizedPosition(Vec2(1.0f, 1.0f));
}

// Every item flies to the resources panel, so the item id is not used.
IResourcesFlightDestination* ShopWindow::GetResourcesFlightDestination(ItemId)
{
    return _resourcePanelView.Get();
}

// The window's rectangle holds the flying pictures whatever the flag says.
RectTransform* ShopWindow::GetFlyingResourcesHolder(bool)
{
    return _windowRect.Get();
}

}
