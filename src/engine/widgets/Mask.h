#pragma once

#include "engine/widgets/RectTransform.h"

namespace Engine {

/// Cuts its descendants' pictures and input off at its rectangle, whose corners may be rounded as far as a circle.
class Mask final : public Widget {
public:
    void Describe(Fields& fields) override { fields.Optional("radius", _cornerRadius).AtLeast(0.0); }
    [[nodiscard]] float CornerRadius() const { return _cornerRadius; }

private:
    float _cornerRadius = 0.0f;
};

}
