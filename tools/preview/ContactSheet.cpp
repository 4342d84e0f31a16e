/*
 * Gathers labelled pictures and pastes them, in the order they were added, into a grid whose cells
 * share one size, wide enough for the widest picture and high enough for the tallest.
 */
#include "preview/ContactSheet.h"

#include "preview/Lettering.h"

using namespace Engine;

namespace Preview {

namespace {

constexpr int Gap = 2;

}

void ContactSheet::Add(Bitmap picture, std::string label)
{
    _cells.emplace_back(std::move(picture), std::move(label));
}

Bitmap ContactSheet::Compose(int columns) const
{
    if (_cells.size() == 1) {
        return _cells.front().first;
    }
    glm::ivec2 step;
    for (const auto& [picture, label] : _cells) {
        step = glm::max(step, {picture.Width() + Gap, picture.Height() + LabelHeight});
    }
    const int count = static_cast<int>(_cells.size());
    columns = std::min(columns, count);
    // The last column needs no gap, so one comes off the width. Rows round up: 7 pictures in 3
    // columns take (7 + 2) / 3 = 3 rows.
    Bitmap sheet(step.x * columns - Gap, step.y * ((count + columns - 1) / columns), LabelPaper);
    for (int index = 0; index < count; ++index) {
        const auto& [picture, label] = _cells[index];
        const glm::ivec2 corner = step * glm::ivec2(index % columns, index / columns);
        sheet.Paste(picture, corner.x, corner.y);
        sheet.Paste(DrawLabel(label, picture.Width()), corner.x, corner.y + picture.Height());
    }
    return sheet;
}

}
