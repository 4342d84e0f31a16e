#pragma once

#include "game/Prelude.h"

namespace Dustreach {

ENGINE_ENUM(Rarity, Unset = -1, Common, Uncommon, Rare, Epic, Legendary, Mythical);
ENGINE_ENUM(Grade, GradeI, GradeII, GradeIII, GradeIV);

/// Their order is the balance table's, so they only compare for equality.
struct RarityGrade {
    Rarity rarity = Rarity::Common;
    Grade grade = Grade::GradeI;

    /// "Common" or "Epic III", which is also how content writes it.
    [[nodiscard]] std::string ToString() const;
    bool operator==(const RarityGrade&) const = default;
};

}

template <>
struct Engine::Codec<Dustreach::RarityGrade> {
    static void Read(Dustreach::RarityGrade& value, const Json& json, Reader& reader);
    static Json Write(const Dustreach::RarityGrade& value) { return value.ToString(); }
};
