#pragma once

#include "engine/widgets/Text.h"
#include "game/Prelude.h"

namespace Dustreach::UI {

/// A template with one label in it, such as a list's header.
class TextView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("title", _title); }
    void UpdateText(std::string_view text) { _title->SetText(text); }

private:
    Handle<Text> _title;
};

}
