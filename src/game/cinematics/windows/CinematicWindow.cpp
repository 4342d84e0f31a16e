/*
 * Fills the header label on `Init` and empties it again when the window is disabled or hidden, so
 * that a later showing without `Init` has no old text.
 */
#include "game/cinematics/windows/CinematicWindow.h"

#include "engine/widgets/Text.h"

namespace Dustreach {

void CinematicWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("headerLabel", _headerLabel);
}

void CinematicWindow::Init(const ICinematicWindowViewModel& viewModel)
{
    _headerLabel->SetText(viewModel.Header());
}

void CinematicWindow::OnDisable()
{
    UIEntity::OnDisable();
    ClearHeader();
}

void CinematicWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    ClearHeader();
}

void CinematicWindow::ClearHeader()
{
    // The window can be disabled while the label's handle is empty, so it is tested here, whereas
    // `Init` requires the label.
    if (_headerLabel) {
        _headerLabel->SetText("");
    }
}

}
