/*
 * Holds the configured level and texts of each companion, on top of the common NPC settings, and
 * looks them up by type.
 */
#pragma once

#include "game/items/crafting/ICrafterNPC.h"

namespace Dustreach {

ENGINE_ENUM(CompanionType, Unknown, GreyWolf, Mailman, Scientist);

struct CompanionSetting : NpcSettings {
    int level = 1;
    std::string title;
    std::string information;
    std::string quote;

    void Describe(Fields& fields)
    {
        // The base fields have to be described here too, because this method hides the base one.
        NpcSettings::Describe(fields);
        fields.Optional("level", level);
        fields.Add("title", title);
        fields.Add("information", information);
        fields.Add("quote", quote);
    }
};

struct CompanionsSettings {
    std::map<CompanionType, CompanionSetting> companions;

    void Describe(Fields& fields) { fields.Add("companions", companions); }

    /// Null, with an error in the log, for one that is not listed.
    [[nodiscard]] const CompanionSetting* Get(CompanionType type) const
    {
        // The pointer leads into the map itself, so it stays valid only while that entry and these
        // settings exist. Callers must check for null.
        if (const auto found = companions.find(type); found != companions.end()) {
            return &found->second;
        }
        OrvoLogger::LogError("Settings for companion type {} are not found.", type);
        return nullptr;
    }
};

}
