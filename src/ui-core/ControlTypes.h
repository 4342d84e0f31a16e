#pragma once

namespace Orvo::UI {

/// Buttons, paginators, layouts and the small animations.
void RegisterControlTypes();

}
