#pragma once

#include "cloud/Prelude.h"

#include <filesystem>

namespace Varnek::Nimbrel {

/// Keeps secrets such as session tokens apart from the game's save: in the desktop's keyring where one answers, and
/// otherwise in `credentials.json` of the given folder, which only its owner may read but which is not encrypted.
/// Entries are kept apart by the folder, so two data folders never share them.
class CredentialStore {
public:
    static constexpr std::string_view FileName = "credentials.json";

    /// `useKeyring` false keeps everything in the file, as when no keyring answers.
    explicit CredentialStore(std::filesystem::path folder, bool useKeyring = true);

    [[nodiscard]] bool UsesKeyring() const { return _usesKeyring; }
    /// None when there is no such entry, or it cannot be read.
    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
    /// False when it could not be kept.
    bool Write(std::string_view name, std::string_view value);
    void Delete(std::string_view name);

private:
    [[nodiscard]] Json ReadFile() const;
    bool WriteFile(const Json& entries) const;

    std::filesystem::path _folder;
    bool _usesKeyring = false;
};

}
