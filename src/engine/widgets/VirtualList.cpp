/*
 * Shows a long list with just enough row objects to fill the viewport. `Generate` gives the
 * content the height of the whole list, and every late update works out from the scroll position
 * which indices are in sight. Rows that left go to a spare list, from which rows for new indices
 * are taken before the template is cloned. It needs a `ScrollView` on the same object.
 */
#include "engine/widgets/VirtualList.h"

namespace Engine {

void VirtualList::Describe(Fields& fields)
{
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
}

void VirtualList::Generate(const SceneObject& rowTemplate, int count, Binder bind)
{
    // Spare rows are copies of the former template, so they cannot be kept for the new one.
    Clear();
    _rowTemplate = &rowTemplate;
    _rowHeight = rowTemplate.Get<RectTransform>().Height();
    _count = count;
    _bind = std::move(bind);

    RectTransform& content = View().GetContent();
    content.SetFit(AxisY, Fit::None);
    // `TopOf(count)` includes a spacing after the last row, which is taken off. Three rows of 40
    // with spacing 5 and padding 10 give 145 - 5 + 10 = 150.
    content.SetSize(AxisY, TopOf(count) - _spacing + _padding.bottom);
    View().ScrollToTop();
    ShowRowsInSight();
}

void VirtualList::Clear()
{
    for (const auto& [index, row] : std::exchange(_shownRows, {})) {
        row->Destroy();
    }
    for (const Handle<SceneObject>& row : std::exchange(_spareRows, {})) {
        row->Destroy();
    }
    _count = 0;
}

void VirtualList::JumpTo(int index, float place)
{
    const float viewHeight = View().Viewport().Height();
    const float hidden = View().GetContent().Height() - viewHeight;
    // For a row top at 145, a row height of 40, a view of 100 and a place of 0.5, this is 145 - 30
    // = 115. If 200 is hidden, the position becomes 1 - 0.575 = 0.425, as 1 is the top.
    const float scrolled = TopOf(index) - (viewHeight - _rowHeight) * place;
    View().SetNormalizedPosition(AxisY, 1.0f - InverseLerp(0.0f, hidden, scrolled));
    ShowRowsInSight();
}

float VirtualList::TopOf(int index) const
{
    return _padding.top + static_cast<float>(index) * (_rowHeight + _spacing);
}

void VirtualList::ShowRowsInSight()
{
    // Before `Generate`, the row height is still zero and there is no binder to call.
    if (_count == 0) {
        return;
    }
    const RectTransform& content = View().GetContent();
    const Rect view = View().Viewport().LocalRect();
    // Measured from the top of the first row, so it is negative while the top padding is in sight.
    const float scrolled = content.Host().LocalPosition().y + content.LocalRect().max.y - view.max.y - _padding.top;
    const float step = _rowHeight + _spacing;
    // With a step of 45, scrolled by 100 in a view of 100, rows 2 to 4 are in sight.
    const int first = std::max(FloorToInt(scrolled / step), 0);
    const int last = std::min(FloorToInt((scrolled + view.Height()) / step), _count - 1);

    // Leaving rows are collected first, so that the loop below can use them again.
    for (auto shown = _shownRows.begin(); shown != _shownRows.end();) {
        if (shown->first < first || shown->first > last) {
            _spareRows.emplace_back(shown->second)->SetActive(false);
            shown = _shownRows.erase(shown);
        } else {
            ++shown;
        }
    }
    for (int index = first; index <= last; ++index) {
        // A row that stays in sight is not bound again; changed data needs a new `Generate`.
        if (!_shownRows.contains(index)) {
            ShowRow(index);
        }
    }
}

void VirtualList::ShowRow(int index)
{
    RectTransform& content = View().GetContent();
    if (_spareRows.empty()) {
        _spareRows.emplace_back(_rowTemplate->Clone(&content.Host()));
    }
    SceneObject& row = *_spareRows.back();
    _spareRows.pop_back();
    _shownRows[index] = row;

    auto& rect = row.Get<RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Stretched across the content and hung from its top, where y runs upwards: a row whose top is
    // at 55 and whose height is 40 reaches from -95 to -55.
    rect.SetOffsets({_padding.left, -TopOf(index) - _rowHeight}, {-_padding.right, -TopOf(index)});
    row.SetActive(true);
    // A reused row still looks as its former index left it, so the binder has to set everything
    // that differs between rows.
    _bind(index, row);
}

}
