/*
 * Settles what a rectangle asks for on one axis: `MeasureContent` finds the natural size, and
 * `Overrule` lays the values of an enabled element over it.
 */
#include "engine/widgets/LayoutElement.h"

#include "engine/widgets/LayoutGroup.h"

namespace Engine {

void LayoutElement::Describe(Fields& fields)
{
    fields.Optional("ignore", _isIgnored);
    fields.Optional("min", _min);
    fields.Optional("preferred", _preferred);
    fields.Optional("max", _max);
    fields.Optional("flexible", _flexible);
}

void LayoutElement::Set(float& field, float value)
{
    field = value;
    Transform().MarkLayoutDirty();
}

LayoutSize LayoutElement::Overrule(const RectTransform& rect, LayoutAxis axis, LayoutSize size)
{
    const auto* element = rect.Host().Find<LayoutElement>();
    if (!element || !element->IsEnabled()) {
        return size;
    }
    const auto either = [axis](Vec2 own, float fallback) { return own[axis] >= 0.0f ? own[axis] : fallback; };
    const float preferred = either(element->_preferred, size.preferred);
    // A maximum of 200 turns a preferred 300 into 200 and lowers the content's minimum to that as
    // well, but the element's own minimum beats its maximum.
    const float capped = std::min(preferred, either(element->_max, preferred));
    const float min = either(element->_min, std::min(size.min, capped));
    return {min, std::max(min, capped), either(element->_flexible, size.flexible)};
}

LayoutSize MeasureContent(const RectTransform& rect, LayoutAxis axis)
{
    // A group is content too, so it is looked for first, lest an image beside it answer instead.
    const ILayoutContent* content = rect.Host().Find<LayoutGroup>();
    if (!content) {
        content = rect.Host().Find<ILayoutContent>();
    }
    return LayoutElement::Overrule(rect, axis, content ? content->Measure(axis) : LayoutSize{});
}

}
