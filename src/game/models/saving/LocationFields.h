#pragma once

#include "game/flow/Scene.h"

#include <string_view>

/// What each location keeps for itself begins with one of these prefixes and the location's name, as
/// "Destructible_FarmScene_barrel-1". A save holds these fields only for its current location.
namespace Dustreach::LocationFields {

inline constexpr std::string_view Destructible = "Destructible_";
inline constexpr std::string_view Collectable = "Collectable_";
inline constexpr std::string_view SingleEnterTrigger = "SingleET_";
inline constexpr std::string_view Fixable = "Fixable_";
inline constexpr std::string_view Workshop = "Workshop_";
inline constexpr std::string_view Crafted = "Crafted_";
inline constexpr std::string_view EnemyKills = "EnemyData_";

inline constexpr std::string_view All[] = {
    Destructible, Collectable, SingleEnterTrigger, Fixable, Workshop, Crafted, EnemyKills};

/// "Fixable_LumberYardScene_": the start of that location's keys of that kind.
[[nodiscard]] inline std::string Prefix(std::string_view kind, Scene scene)
{
    return fmt::format("{}{}_", kind, scene);
}

}
