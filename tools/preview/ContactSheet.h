#pragma once

#include "engine/render/Bitmap.h"

namespace Preview {

/// Pictures in rows, each with its label.
class ContactSheet {
public:
    void Add(Engine::Bitmap picture, std::string label);
    /// A single picture is returned as it is.
    [[nodiscard]] Engine::Bitmap Compose(int columns) const;

private:
    std::vector<std::pair<Engine::Bitmap, std::string>> _cells;
};

}
