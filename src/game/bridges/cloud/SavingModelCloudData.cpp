/*
 * Loads the two session tokens from the credential store and writes changed ones back when the
 * group is saved. Each token is held twice, as the current value and as the value last known to be
 * stored, and Store compares the two. DataLoaded also takes over tokens found among the loaded
 * values and then removes them from the key-value store.
 */
#include "game/bridges/cloud/SavingModelCloudData.h"

#include "engine/platform/KeyValueStore.h"

namespace Dustreach {

SavingModelCloudData::SavingModelCloudData(std::string authTokenKey, std::string refreshTokenKey)
    : ModelDataBase(DataGroup::SavingModelCloudStorage)
    , _credentials(Application::Current().Options().dataFolder)
{
    // The order matters: the other methods find the access token's key at index 0 and the refresh
    // token's at index 1.
    AddKey(std::move(authTokenKey));
    AddKey(std::move(refreshTokenKey));
}

void SavingModelCloudData::UpdateTokens(std::string authToken, std::string refreshToken)
{
    _authToken = std::move(authToken);
    _refreshToken = std::move(refreshToken);
}

void SavingModelCloudData::DataLoaded(const SavedValues& values)
{
    const std::string& authKey = SaveFieldsKeys()[0];
    const std::string& refreshKey = SaveFieldsKeys()[1];
    _authToken = _storedAuthToken = _credentials.Read(authKey);
    _refreshToken = _storedRefreshToken = _credentials.Read(refreshKey);

    const std::string leftAuth = GetString(values, authKey);
    const std::string leftRefresh = GetString(values, refreshKey);
    if (leftAuth.empty() && leftRefresh.empty()) {
        return;
    }
    // Tokens in the credential store win; leftovers are adopted only when it has neither.
    if (!_authToken && !_refreshToken) {
        _authToken = leftAuth;
        _refreshToken = leftRefresh;
        PrepareUpdatesToSave();
    }
    auto& store = KeyValueStore::Instance();
    store.DeleteKey(authKey);
    store.DeleteKey(refreshKey);
    store.Flush();
}

void SavingModelCloudData::PrepareUpdatesToSave()
{
    // Nothing is added to the updates: they go to the key-value store and into the cloud save.
    Store(SaveFieldsKeys()[0], _authToken, _storedAuthToken);
    Store(SaveFieldsKeys()[1], _refreshToken, _storedRefreshToken);
}

void SavingModelCloudData::Store(
    const std::string& key, const std::optional<std::string>& token, std::optional<std::string>& stored)
{
    if (!token || token == stored) {
        return;
    }
    if (token->empty()) {
        _credentials.Delete(key);
        stored = std::nullopt;
    } else if (_credentials.Write(key, *token)) {
        // Recorded only after a successful write, so a failed one still differs and is tried again
        // at the next save.
        stored = token;
    }
}

}
