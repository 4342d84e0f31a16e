/*
 * Reads the game's analytics file back as parsed JSON for tests to query. Every query reads the
 * file anew, so it sees what has been written up to that call, and Clear starts over by deleting
 * the file.
 */
#include "support/AnalyticsLog.h"

#include "engine/platform/DataFolder.h"

#include <fstream>

using namespace Engine;

namespace AnalyticsLog {

namespace {

constexpr std::string_view File = "analytics.jsonl";

std::vector<Json> AllLines()
{
    std::vector<Json> lines;
    // A missing file gives no lines rather than an error, so queries right after Clear come back
    // empty.
    std::ifstream file(DataFolder::PathOf(File));
    for (std::string line; std::getline(file, line);) {
        lines.push_back(Json::Parse(line).value());
    }
    return lines;
}

}

std::vector<Json> Lines(std::string_view name)
{
    std::vector<Json> lines = AllLines();
    std::erase_if(lines, [name](const Json& line) { return line["name"].AsString() != name; });
    return lines;
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const Json& line : AllLines()) {
        names.push_back(line["name"].AsString());
    }
    return names;
}

std::vector<std::string> Contexts(std::string_view name)
{
    std::vector<std::string> contexts;
    for (const Json& line : Lines(name)) {
        contexts.push_back(line["event"]["context"].AsString());
    }
    return contexts;
}

Json Last(std::string_view name)
{
    const std::vector<Json> lines = Lines(name);
    return lines.empty() ? Json() : lines.back()["event"];
}

void Clear()
{
    // Removing a file that does not exist is no error.
    std::filesystem::remove(DataFolder::PathOf(File));
}

}
