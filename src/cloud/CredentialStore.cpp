/*
 * Keeps named secrets in the desktop keyring when one answers, and otherwise in a JSON file in the
 * store's folder. The constructor decides once whether to use the keyring; after that, a read or
 * write whose keyring call fails still falls back to the file. A change to the file reads it
 * whole, alters one entry and replaces it whole.
 */
#include "cloud/CredentialStore.h"

#include <fcntl.h>
#include <fstream>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Varnek::Nimbrel {

namespace {

const SecretSchema* Schema()
{
    // The null name ends the list of attributes. Stored items are found by the schema's name and
    // these attributes, so renaming any of them would leave existing items unfound.
    static const SecretSchema schema = {"org.dustreach.Credentials", SECRET_SCHEMA_NONE,
        {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &schema;
}

/// Whether the keyring answered; its error, if any, is dropped.
bool Answered(GError* error)
{
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

/// Asking the keyring starts a session bus when there is none; without one, there is nobody to ask.
bool HasSessionBus()
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
}

}

CredentialStore::CredentialStore(std::filesystem::path folder, bool useKeyring)
    : _folder(std::move(folder))
{
    if (useKeyring && HasSessionBus()) {
        GError* error = nullptr;
        // A trial lookup of which only the error matters: finding nothing gives null without an
        // error, and still counts as an answer.
        gchar* probe =
            secret_password_lookup_sync(Schema(), nullptr, &error, "folder", _folder.c_str(), "name", "", nullptr);
        secret_password_free(probe);
        _usesKeyring = Answered(error);
    }
}

std::optional<std::string> CredentialStore::Read(std::string_view name) const
{
    const std::string key(name);
    if (_usesKeyring) {
        GError* error = nullptr;
        gchar* value = secret_password_lookup_sync(
            Schema(), nullptr, &error, "folder", _folder.c_str(), "name", key.c_str(), nullptr);
        std::optional<std::string> found = value ? std::optional<std::string>(value) : std::nullopt;
        // The optional holds its own copy by now, so the keyring's buffer can go.
        secret_password_free(value);
        // An entry missing from the keyring leads on to the file just as an error does, since
        // Write may have put it there while the keyring was failing.
        if (Answered(error) && found) {
            return found;
        }
    }
    const Json entries = ReadFile();
    const Json* entry = entries.Find(name);
    return entry && entry->IsString() ? std::optional(entry->AsString()) : std::nullopt;
}

bool CredentialStore::Write(std::string_view name, std::string_view value)
{
    const std::string key(name);
    const std::string text(value);
    if (_usesKeyring) {
        GError* error = nullptr;
        const std::string label = "Dustreach " + key;
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr, &error,
            "folder", _folder.c_str(), "name", key.c_str(), nullptr);
        if (Answered(error)) {
            return true;
        }
    }
    Json entries = ReadFile();
    if (!entries.IsObject()) {
        entries = Json::MakeObject();
    }
    entries.Set(name, text);
    return WriteFile(entries);
}

void CredentialStore::Delete(std::string_view name)
{
    const std::string key(name);
    if (_usesKeyring) {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "folder", _folder.c_str(), "name", key.c_str(), nullptr);
        // Called for its freeing of the error. The file is gone through whatever the keyring
        // answered, since Read would otherwise fall back to an entry left there.
        Answered(error);
    }
    const Json entries = ReadFile();
    if (entries.Find(name)) {
        Json kept = Json::MakeObject();
        for (const Json::Member& member : entries.Members()) {
            if (member.key != name) {
                kept.Set(member.key, member.value);
            }
        }
        WriteFile(kept);
    }
}

// A missing file, broken JSON and JSON that is not an object all read as no entries, so callers
// get an object in every case.
Json CredentialStore::ReadFile() const
{
    std::ifstream stream(_folder / FileName);
    if (!stream) {
        return Json::MakeObject();
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::optional<Json> entries = Json::Parse(text);
    return entries && entries->IsObject() ? *entries : Json::MakeObject();
}

bool CredentialStore::WriteFile(const Json& entries) const
{
    // Made owner-only before anything is in it, and put in place in one step.
    const std::filesystem::path file = _folder / FileName;
    const std::filesystem::path written = _folder / (std::string(FileName) + ".new");
    std::error_code error;
    // Errors of this step and the next are not looked at on their own: without a folder, or with
    // the old file still in the way, the open below fails and is reported.
    std::filesystem::create_directories(_folder, error);
    // O_EXCL refuses a file that exists, so a leftover from an interrupted write has to go first.
    // The file is then always a new one, and open applies the owner-only mode only to a file it
    // creates.
    std::filesystem::remove(written, error);
    const int descriptor = ::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        Log::Error("The credentials cannot be written to {}", file.string());
        return false;
    }
    const std::string text = entries.ToString();
    // A short write counts as a failure. The fsync comes before the rename, so that the final name
    // does not come to stand for contents that have not reached the disk.
    const bool ok =
        ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(descriptor) == 0;
    // Kept apart from the check above, so that the descriptor is closed even when the write
    // failed.
    const bool closed = ::close(descriptor) == 0;
    // The rename is reached only when all before it went well; a failure at any step leaves the
    // former credentials in place and removes the new file.
    if (!ok || !closed || ::rename(written.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(written, error);
        Log::Error("The credentials cannot be written to {}", file.string());
        return false;
    }
    return true;
}

}
