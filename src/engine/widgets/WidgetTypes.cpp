/*
 * Registers the engine's widget components with `Types`, in one call.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VirtualList.h"

namespace Engine {

void RegisterWidgetTypes()
{
    // A new widget type has to be added here, or below if its registered name differs from its
    // class name.
    Types::Register<Canvas, CanvasGroup, Image, LayoutElement, Mask, ScrollView, Slider, Text, VirtualList>();
    Types::RegisterAs<RectTransform>("Rect");
    Types::RegisterAs<RowLayout>("Row");
    Types::RegisterAs<ColumnLayout>("Column");
    Types::RegisterAs<GridLayout>("Grid");
}

}
