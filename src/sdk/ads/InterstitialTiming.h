#pragma once

namespace Plexora {

class PlexoraRemoteConfig;

/// The pauses that keep interstitials away from the start of a run, from each other and from rewarded videos. They
/// count game time, which stands still while the game is paused.
class InterstitialTiming {
public:
    explicit InterstitialTiming(const PlexoraRemoteConfig& remoteConfig);

    void Start();
    [[nodiscard]] bool CheckingInterstitalTimeIntervals() const;

    void InterstitialStarted();
    /// The pause runs from the last moment at which the interstitial was seen.
    void InterstitialSeen();
    void RewardedStarted();
    void RewardedClosed();

private:
    [[nodiscard]] int TimeAfterStart() const;
    [[nodiscard]] int BetweenInterstitials() const;
    void LeaveStartRule();

    const PlexoraRemoteConfig& _remoteConfig;
    float _gameStartTime = 0.0f;
    float _lastInterstitialTime = 0.0f;
    float _lastRewardedTime = 0.0f;
    int _interstitalCounter = 0;
    bool _skipStartInterstitialAds = false;
};

}
