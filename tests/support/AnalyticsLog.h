#pragma once

#include "engine/Engine.h"

/// What the running game has written to `analytics.jsonl`.
namespace AnalyticsLog {

/// Whole lines, with their "name" and their "event".
[[nodiscard]] std::vector<Engine::Json> Lines(std::string_view name);
[[nodiscard]] std::vector<std::string> Names();
[[nodiscard]] std::vector<std::string> Contexts(std::string_view name);
/// The record of the last event of that name; null when there is none.
[[nodiscard]] Engine::Json Last(std::string_view name);
void Clear();

}
