#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "playtest/GameProbe.h"
#include "playtest/Hands.h"
#include "playtest/story/RunLoot.h"
#include "playtest/story/Walker.h"

namespace Dustreach {
class Expedition;
class ExpeditionGoal;
class Workshop;
}

namespace Dustreach::Gameplay {
class DestructibleObject;
class Task;
}

namespace Playtest {

/// Plays the story as a plain player would. It knows tasks by their kind, and keeps no plan: each move is decided
/// afresh from the world, so it can take over from any save.
class StoryPlayer {
public:
    StoryPlayer(GameRun& run, Hands& hands, const GameProbe& probe)
        : _run(run)
        , _hands(hands)
        , _probe(probe)
    {
    }

    /// The goal is asked only while the player has control.
    void PlayUntil(const std::function<bool()>& isReached);
    /// Plays until a cinematic begins, and leaves it playing.
    void PlayToCinematic();
    void GoTo(std::string_view objectName);
    /// Meets the goals of the run that is on, and leaves it.
    void PlayRun();
    /// Meets the goals of the run that is on, and stops as the last is met, before its results come.
    void PlayGoals();

private:
    void Play(const std::function<bool()>& isReached, bool needsControl);
    void Advance(Gameplay::Task& task);
    void CloseWhatPoppedUp();
    /// False when the window on top is none of a run's.
    bool AnswerRunWindow();
    /// False when the window on top is not the cloud's question of which save to play.
    bool KeepThisDevicesSave();
    [[nodiscard]] const Expedition* RunInPlay() const;
    /// Its goals are met, or no run is on.
    [[nodiscard]] bool IsRunWon() const;
    void AdvanceRun(const Expedition& run);
    /// Taps the Start of the run that the hero sets out on for an item.
    void StartRunForItem();
    void ForgetTheRunForAnItem();
    void MeetGoal(const ExpeditionGoal& goal);
    void EnterExpedition(const SceneObject& entrance);
    void LeaveByTheExit();
    [[nodiscard]] bool IsInterrupted() const;

    /// Each of these makes one move toward its end.
    bool Approach(const SceneObject& object);
    void Break(Gameplay::DestructibleObject& object);
    void Obtain(ItemId id);
    /// False when nothing in the scene gives it, or nothing that is in reach now.
    bool ObtainHere(ItemId id);
    /// Sets out on a run of the location that gives the item, as a player goes where it can still be had once the
    /// scene has none left; false when no open run gives it.
    bool GoOnARunFor(ItemId id);
    /// Whether anything in the scene gives the item, whether or not it can be reached from here.
    [[nodiscard]] bool CanBeHadHere(ItemId id) const;
    void Craft(Workshop& workshop, ItemId product);
    void UpgradeTool();
    void Repair(const SceneObject& object);
    /// Every button of that name, uncovering them first when something that a player opened lies over them.
    void TapEvery(std::string_view name);
    void Fight(const SceneObject& enemy);
    void PutOnSpareGear();
    /// False when nothing is missing.
    bool ObtainMissing(const ItemAmounts& needed);

    [[nodiscard]] int ToolLevel() const;
    /// The one nearest to a point of those that can be broken now and reached.
    [[nodiscard]] Gameplay::DestructibleObject* FindBreakable(
        Vec3 near, const std::function<bool(const Gameplay::DestructibleObject&)>& isWanted);
    /// Those that can be broken now, reached or not.
    [[nodiscard]] std::vector<Gameplay::DestructibleObject*> Breakables(
        const std::function<bool(const Gameplay::DestructibleObject&)>& isWanted) const;
    [[nodiscard]] Walker::Path PathTo(const SceneObject& object);

    GameRun& _run;
    Hands& _hands;
    const GameProbe& _probe;
    Walker _walker{_run};
    RunLoot _loot;
    /// While the task lasts: the item that the hero set out on a run for, and the run's place in the location's list
    /// until it has begun.
    ItemId _itemFromRun = ItemId::Undefined;
    int _runForItem = -1;
    int _task = -1;
    std::size_t _cellsTried = 0;
    std::size_t _gearVisits = 0;
    /// Something has been broken since the map was made.
    bool _isMapStale = false;
    /// Spent waiting for what only time brings back, which a task's time doesn't count.
    float _secondsWaited = 0.0f;
    /// While `play goals` runs, a won run ends whatever the hero was doing.
    bool _isStoppingAtGoals = false;
    /// When the map was made, in game time.
    float _mapMadeAt = 0.0f;
    /// What the last move was for, to explain a failure.
    std::string _intent;
};

}
