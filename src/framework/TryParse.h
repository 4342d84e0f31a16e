#pragma once

#include "engine/core/Codecs.h"
#include "framework/NumberText.h"
#include "framework/OrvoLogger.h"

namespace Orvo::TryParse {

/// Reads a JSON text leniently into a fresh value. Text that is no JSON, or no object where a record is wanted, is
/// logged and leaves the fresh value.
template <class T>
bool Json(std::string_view text, T& result)
{
    result = T{};
    const auto json = Engine::Json::Parse(text);
    if (!json || (Engine::Described<T> && !json->IsObject())) {
        OrvoLogger::LogError("Json {} parsing failed.", text);
        return false;
    }
    Engine::FromJson(*json, result);
    return true;
}

}
