#pragma once

#include "cloud/CredentialStore.h"
#include "game/models/ModelDataBase.h"

namespace Dustreach {

/// The game server's session tokens. They are credentials, so they live in the protected credential store alone: never
/// in the key-value store, the cloud save or a log. Tokens that an older game left in the key-value store are moved
/// into it once, and deleted there.
class SavingModelCloudData final : public ModelDataBase {
public:
    /// The keys of the access token and of the refresh token.
    SavingModelCloudData(std::string authTokenKey, std::string refreshTokenKey);

    /// None until loaded or set; empty when there is no session.
    [[nodiscard]] const std::optional<std::string>& AuthToken() const { return _authToken; }
    [[nodiscard]] const std::optional<std::string>& RefreshToken() const { return _refreshToken; }
    /// Kept in memory until the group is next saved.
    void UpdateTokens(std::string authToken, std::string refreshToken);

protected:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

private:
    void Store(const std::string& key, const std::optional<std::string>& token, std::optional<std::string>& stored);

    Varnek::Nimbrel::CredentialStore _credentials;
    std::optional<std::string> _authToken;
    std::optional<std::string> _refreshToken;
    /// What the credential store holds, so that only a change is written to it.
    std::optional<std::string> _storedAuthToken;
    std::optional<std::string> _storedRefreshToken;
};

}
