/*
 * Swaps the face's sprite between the one it had at creation, kept by `OnCreate`, and the one for
 * an unavailable button.
 */
#include "ui-core/buttons/ButtonLook.h"

#include "engine/widgets/Image.h"

namespace Orvo::UICore {

using namespace Engine;

void ButtonLook::Describe(Fields& fields)
{
    fields.Add("face", _face);
    fields.Add("unavailable", _unavailable);
}

void ButtonLook::OnCreate()
{
    _available = _face->GetSprite();
}

void ButtonLook::SetAvailable(bool isAvailable)
{
    _face->SetSprite(isAvailable ? _available : _unavailable);
}

}
