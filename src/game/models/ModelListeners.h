#pragma once

// A model takes part in the frame and in the application's life by deriving from these. The current game state calls
// its own models and the persistent ones, in the order of their creation.

namespace Dustreach {

/// Called once a frame, from when the model has loaded, but not while the game is paused.
class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;

    virtual void Update() = 0;
};

/// Goes on being called while the game is paused, also late in the frame.
class IUpdateListenerNotPausable : public IUpdateListener {};

class ILateUpdateListener {
public:
    virtual ~ILateUpdateListener() = default;

    virtual void LateUpdate() = 0;
};

/// The system's pause, which has nothing to do with `Game::Pause`.
class IOnApplicationPauseListener {
public:
    virtual ~IOnApplicationPauseListener() = default;

    virtual void OnApplicationPause(bool pause) = 0;
};

class IOnApplicationFocusListener {
public:
    virtual ~IOnApplicationFocusListener() = default;

    virtual void OnApplicationFocus(bool focus) = 0;
};

class IOnApplicationQuitListener {
public:
    virtual ~IOnApplicationQuitListener() = default;

    virtual void OnApplicationQuit() = 0;
};

}
