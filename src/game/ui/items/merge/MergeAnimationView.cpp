#include "game/ui/items/merge/MergeAnimationView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float IngredientStagger = 0.15f;
constexpr float RevealSeconds = 0.25f;
constexpr float WindUpDistance = 50.0f;

}

void MergeAnimationView::Copy::Describe(Fields& fields)
{
    fields.Add("view", view);
    fields.Add("original", original);
}

void MergeAnimationView::Copy::Show(const MergeGridItemViewModel& cell, IReactivePropertyObserver& observer) const
{
    SceneObject& object = view->Host();
    object.SetActive(static_cast<bool>(cell.item));
    if (cell.item) {
        view->Init(cell.item, observer, false);
        object.SetPosition(original->Position());
        object.SetRotation(original->Rotation());
        object.SetLocalScale(1.0f);
    }
}

void MergeAnimationView::Describe(Fields& fields)
{
    fields.Add("selected", _selected);
    fields.Add("result", _result);
    fields.Add("ingredients", _ingredients);
    fields.Add("shakes", _shakes);
    fields.Add("hit", _hit);
    fields.Add("spark", _spark);
    fields.Add("paper", _paper);
    fields.Add("resultPanel", _resultPanel);
    fields.Add("resultCell", _resultCell);
    fields.Add("resultName", _resultName);
    fields.Add("levelRow", _levelRow);
    fields.Add("statRow", _statRow);
    fields.Add("claimButton", _claimButton);
}

void MergeAnimationView::OnCreate()
{
    _claimButton->OnClick.Subscribe(this, [this] { _viewModel->HandleClaimButtonClick(); });
}

void MergeAnimationView::OnDisable()
{
    _timeline.Kill();
}

void MergeAnimationView::Play(MergeWindowViewModel& viewModel, IReactivePropertyObserver& observer)
{
    _viewModel = viewModel;
    const MergeRecipeViewModel& recipe = viewModel.Recipe();
    _resultName->SetText(recipe.itemName);
    _levelRow->Init(recipe.levelIncrease);
    _statRow->Init(recipe.statIncrease);
    _resultPanel->SetOpacity(0.0f);
    _claimButton->Host().SetActive(false);
    _hit.Hide();
    _spark.Hide();
    _selected.Show(recipe.item, observer);
    _result.Show(recipe.result, observer);
    _result.original->SetActive(false);

    _timeline = Tweens::Sequence(this);
    for (std::size_t index = 0; index < _ingredients.size(); ++index) {
        const bool isUsed = index < recipe.ingredients.size();
        _shakes.at(index).Hide();
        _ingredients[index].Show(isUsed ? recipe.ingredients[index] : MergeGridItemViewModel{}, observer);
        if (isUsed) {
            _timeline.Insert(static_cast<float>(index) * IngredientStagger, FeedIngredient(index));
        }
    }
    AppendTransformation();
    _timeline.AppendCallback([this, &observer] { Reveal(observer); });
}

Tween MergeAnimationView::FeedIngredient(std::size_t index)
{
    SceneObject& copy = _ingredients[index].view->Host();
    SceneObject& target = _selected.view->Host();
    const Vec3 tilt{0.0f, 0.0f, -static_cast<float>(Random::Range(15, 30))};
    return Tweens::Sequence(this)
        .AppendCallback([this, index, &copy] { _shakes[index].PlayAt(copy); })
        .Append(
            Tweens::Shake(this, Tweens::LocalPositionOf(copy), Vec2(5.0f), 0.4f, {.vibrato = 20, .fadesOut = false}))
        .Append(Tweens::Rotate(this, copy, tilt, 0.125f).Eased(Ease::InOutSine))
        .Join(Tweens::Move(this, copy, target.Position(), 0.25f).Eased(Ease::InQuint))
        .AppendCallback([this, index, &copy, &target] {
            copy.SetActive(false);
            _hit.PlayAt(target);
            VarnekAudio::StopAll(_shakes[index].sound);
        })
        .Append(Swell(target, 0.1f));
}

void MergeAnimationView::AppendTransformation()
{
    SceneObject& selected = _selected.view->Host();
    SceneObject& result = _result.view->Host();
    _timeline
        .Append(Tweens::MoveLocal(this, selected, {0.0f, -WindUpDistance, 0.0f}, 0.2f).Relative().Eased(Ease::OutSine))
        .AppendInterval(0.1f)
        .Append(Tweens::Move(this, selected, result.Position(), 0.15f).Eased(Ease::InExpo))
        .AppendCallback([&selected] { selected.SetActive(false); })
        .Append(Swell(result, 0.05f))
        .Append(Tweens::Move(this, result, _resultCell->Host().Position(), 0.35f).Eased(Ease::InOutSine))
        .Join(Tweens::Fade(this, _paper, 0.0f, 0.15f))
        .Append(Tweens::Scale(this, result, 1.2f, 0.15f))
        .AppendCallback([this, &result] { _spark.PlayAt(result); })
        .Append(Tweens::Scale(this, result, 1.0f, 0.15f))
        .AppendInterval(0.2f);
}

Tween MergeAnimationView::Swell(SceneObject& cell, float seconds)
{
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(this, cell, 1.1f, seconds))
        .Append(Tweens::Scale(this, cell, 1.0f, seconds));
}

void MergeAnimationView::Reveal(IReactivePropertyObserver& observer)
{
    _result.view->Host().SetActive(false);
    _resultCell->Init(_viewModel->HandleFinalizeMerge(), observer, false);
    _claimButton->Host().SetActive(true);
    Tweens::Scale(this, _claimButton->Host(), 1.0f, RevealSeconds).From(0.0f).Eased(Ease::OutBack);
    Tweens::Fade(this, _resultPanel, 1.0f, RevealSeconds);
}

}
