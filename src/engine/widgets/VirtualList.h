#pragma once

#include "engine/widgets/ScrollView.h"

namespace Engine {

/// Fills the scroll view on its object with any number of equally high rows, from the top down. Only the rows in sight
/// exist: one that leaves is deactivated and bound to another index.
class VirtualList final : public Widget {
public:
    using Binder = std::function<void(int index, SceneObject& row)>;

    void Describe(Fields& fields) override;

    /// Rows are copies of `rowTemplate`: an inactive object of the window, or a template's prototype.
    void Generate(const SceneObject& rowTemplate, int count, Binder bind);
    void Clear();
    /// Brings a row to a place in the viewport, as far as the ends allow: 0 is its top and 1 its bottom.
    void JumpTo(int index, float place = 0.5f);

private:
    void LateUpdate() override { ShowRowsInSight(); }
    void ShowRowsInSight();
    void ShowRow(int index);
    [[nodiscard]] float TopOf(int index) const;
    [[nodiscard]] ScrollView& View() const { return Host().Get<ScrollView>(); }

    float _spacing = 0.0f;
    Insets _padding;
    Handle<const SceneObject> _rowTemplate;
    Binder _bind;
    int _count = 0;
    float _rowHeight = 0.0f;
    std::map<int, Handle<SceneObject>> _shownRows;
    std::vector<Handle<SceneObject>> _spareRows;
};

}
