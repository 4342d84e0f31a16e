/*
 * Checks when a reactive property raises a change, and how long views stay subscribed to their
 * view models. A view binds by registering a view model with an observer and then subscribing to
 * its count, which calls the view at once with the current value. Each call is written to a list,
 * so a 0 in it usually marks a new binding. The tests rebind, lend, deactivate and pool such
 * views, and read the lists and the disposed flags.
 */
#include "framework/pools/IPoolable.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ViewModel.h"
#include "support/EngineTest.h"

namespace Orvo::Reactive {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct CounterViewModel final : ViewModel {
    // Sets its flag after the base has done its own disposal, so tests can see that it was called.
    void Dispose() override
    {
        ViewModel::Dispose();
        isDisposed = true;
    }

    ReactiveProperty<int> count;
    bool isDisposed = false;
};

struct CounterView : ComponentReactiveObserver {
    // The order matters: registering puts the new view model into the viewModel field and ends
    // what hung on the old one, and the next line subscribes through that field. The observer may
    // be another view, which then keeps the subscription for this one.
    void Bind(IReactivePropertyObserver& observer, Ref<CounterViewModel> newViewModel)
    {
        observer.RegisterReactiveSource(viewModel, newViewModel, this);
        observer.Subscribe(viewModel->count, this, &CounterView::Show);
    }

    void Show(int count) { shown.push_back(count); }

    Ref<CounterViewModel> viewModel;
    std::vector<int> shown;
};

// The same view, but marked as poolable, for the case where the object is put away rather than
// destroyed.
struct PooledCounterView final : CounterView, IPoolable {
    void MarkAlive(bool) override {}
};

class ReactiveTest : public EngineTest {
protected:
    template <class Property>
    int ChangesFrom(Property& property, const std::function<void()>& action)
    {
        int changes = 0;
        property.Changed.Subscribe(&_owner, [&] { ++changes; });
        action();
        property.Changed.Unsubscribe(&_owner);
        return changes;
    }

    template <class T>
    int ChangesFromSetting(T before, T after)
    {
        ReactiveProperty<T> property(before);
        return ChangesFrom(property, [&] { property.SetValue(after); });
    }

    Ref<CounterViewModel> _first = Make<CounterViewModel>();
    Ref<CounterViewModel> _second = Make<CounterViewModel>();
    CounterView& _view = SceneObject::Create("View").Add<CounterView>();
};

TEST_F(ReactiveTest, OnlyARealChangeIsRaised)
{
    // Two NaN values count as the same here, though NaN == NaN is false in C++. Otherwise setting
    // NaN again and again would raise each time.
    EXPECT_EQ(ChangesFromSetting(NAN, NAN), 0);
    EXPECT_EQ(ChangesFromSetting(0.0f, -0.0f), 0);
    EXPECT_EQ(ChangesFromSetting(1.0f, NAN), 1);
    EXPECT_EQ(ChangesFromSetting<std::string>("a", "a"), 0);
    EXPECT_EQ(ChangesFromSetting(_first, _first), 0);
    // Not everything that is equal is held back: null over null and a vector with the same content
    // both raise.
    EXPECT_EQ(ChangesFromSetting<Ref<Object>>(nullptr, nullptr), 1);
    EXPECT_EQ(ChangesFromSetting<std::vector<int>>({1}, {1}), 1);

    ReactiveListProperty<int> list;
    // Clearing an empty list and removing what is not there change nothing and stay silent.
    EXPECT_EQ(ChangesFrom(list, [&] { list.Clear(), list.Remove(1); }), 0);
    // These raise even without a difference: an empty list gets empty content, and place 0 gets
    // the 1 it already holds.
    EXPECT_EQ(ChangesFrom(list, [&] { list.UpdateContent({}), list.Add(1), list.Set(0, 1); }), 3);
    // The list holds one item, so index 1 is past the end; it throws before anything is raised.
    EXPECT_EQ(ChangesFrom(list, [&] { EXPECT_THROW(list.RemoveAt(1), std::out_of_range); }), 0);
}

TEST_F(ReactiveTest, RebindingASubViewLeavesTheOthersAndRebindingTheRootEndsAll)
{
    auto& cell = SceneObject::Create("Cell").Add<CounterView>();
    const auto firstCell = Make<CounterViewModel>();
    const auto secondCell = Make<CounterViewModel>();
    _view.Bind(_view, _first);
    // The cell binds through the root view, so the root can end the cell's subscription along with
    // its own.
    cell.Bind(_view, firstCell);
    cell.Bind(_view, secondCell);
    firstCell->count.SetValue(1);
    secondCell->count.SetValue(2);
    _first->count.SetValue(3);
    EXPECT_TRUE(firstCell->isDisposed);
    EXPECT_FALSE(_first->isDisposed);

    // Rebinding the root ends the cell's binding too, so neither the 4 nor the 5 below is heard.
    _view.Bind(_view, _second);
    secondCell->count.SetValue(4);
    _first->count.SetValue(5);
    RunFrames();
    EXPECT_TRUE(secondCell->isDisposed && _first->isDisposed);
    // One 0 for each of the two bindings, then the 2. The 1 went to a view model the cell had
    // already left.
    EXPECT_THAT(cell.shown, ElementsAre(0, 0, 2));
    EXPECT_THAT(_view.shown, ElementsAre(0, 3, 0));
    EXPECT_EQ(_view.viewModel, _second);
}

TEST_F(ReactiveTest, ALentViewModelOutlivesEveryCellThatShowedIt)
{
    auto& cell = SceneObject::Create("Cell").Add<CounterView>();
    // Lending moves the cell's subscription from row to row as registering does, but without the
    // right to dispose the row.
    const auto lend = [&](const Ref<CounterViewModel>& row) {
        _view.LendReactiveSource(cell.viewModel, row, &cell);
        _view.Subscribe(row->count, &cell, &CounterView::Show);
    };
    const auto firstRow = Make<CounterViewModel>();
    const auto secondRow = Make<CounterViewModel>();
    _view.Bind(_view, _first);
    lend(firstRow);
    lend(secondRow);
    firstRow->count.SetValue(1);
    secondRow->count.SetValue(2);
    EXPECT_THAT(cell.shown, ElementsAre(0, 0, 2));
    EXPECT_FALSE(firstRow->isDisposed);

    // Nor does the root's end dispose them: their owner does.
    _view.Bind(_view, _second);
    RunFrames();
    EXPECT_FALSE(firstRow->isDisposed || secondRow->isDisposed);
    EXPECT_TRUE(_first->isDisposed);
}

TEST_F(ReactiveTest, AChangeWhileTheViewIsInactiveEndsItsSubscriptionForGood)
{
    _view.Bind(_view, _first);
    _view.Host().SetActive(false);
    // The view does not hear this change, and it is also what ends the subscription: the 2 is
    // missed although the view is active again.
    _first->count.SetValue(1);
    _view.Host().SetActive(true);
    _first->count.SetValue(2);

    EXPECT_THAT(_view.shown, ElementsAre(0));
}

TEST_F(ReactiveTest, AnImmediateCallMayRebindItsView)
{
    int staleCalls = 0;
    _view.RegisterReactiveSource(_view.viewModel, _first, &_view);
    // Subscribing calls this function at once, before Subscribe has returned, and the call rebinds
    // the view. The subscription being made is then already out of date and must not survive, so
    // the 1 set below does not reach it.
    _view.Subscribe(_first->count, &_view, [&](int) {
        ++staleCalls;
        _view.Bind(_view, _second);
    });
    _first->count.SetValue(1);
    _second->count.SetValue(2);

    EXPECT_EQ(staleCalls, 1);
    // The 0 is the first call from the second view model, the 2 its later change.
    EXPECT_THAT(_view.shown, ElementsAre(0, 2));
}

TEST_F(ReactiveTest, APooledViewDisposesItsViewModelAtOnceAndLetsGoAfterTheFrame)
{
    Event<> tick;
    int ticks = 0;
    auto& view = SceneObject::Create("Bar").Add<PooledCounterView>();
    view.Bind(view, Make<CounterViewModel>());
    // A handle does not keep the view model alive, so it shows when the last reference is dropped.
    const Handle<CounterViewModel> viewModel = view.viewModel;
    // The view model is the owner of this subscription, so disposing it must end the subscription
    // as well.
    tick.Subscribe(viewModel.Get(), [&] { ++ticks; });

    view.Host().SetActive(false);
    view.Host().EndActivitiesInSubtree();
    tick.Raise();
    EXPECT_EQ(ticks, 0);
    // Disposed already but still held by the view, so code running later in the frame can still
    // reach it. The reference goes once the frame is over.
    EXPECT_TRUE(view.viewModel->isDisposed);
    RunFrames();
    EXPECT_FALSE(viewModel);
}

}
}
