/*
 * Declares a window with one header label and the small interface that supplies its text.
 */
#pragma once

#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Text;
}

namespace Dustreach {

class ICinematicWindowViewModel {
public:
    virtual ~ICinematicWindowViewModel() = default;
    // Read once, inside `Init`; the window keeps no reference to the view model, and later changes
    // to the header do not reach the label.
    [[nodiscard]] virtual const std::string& Header() const = 0;
};

/// The letterbox. Its header is empty unless `Init` is called.
class CinematicWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(const ICinematicWindowViewModel& viewModel);

private:
    void OnDisable() override;
    void OnHidingCompleted() override;
    void ClearHeader();

    Handle<Text> _headerLabel;
};

}
