#pragma once

#include "audio/Sounds.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {

/// The sounds of items that pop out of the world and land on their counters, spaced out so that a burst of them is a
/// trill and not a bang. It sits on the audio manager's object; while there is none, every call does nothing.
class FlyingCurrencySounds final : public Component {
public:
    /// An item's icon has reached its counter.
    static void CountSound(ItemId item) { Enqueue(&FlyingCurrencySounds::_counts, item); }
    /// A drop has been launched into the world.
    static void SpawnSound(ItemId item) { Enqueue(&FlyingCurrencySounds::_spawns, item); }
    static void PlayCountSoundDirectly(ItemId item) { PlayDirectly(&Sounds::FlyingResourceSounds::count, item); }
    static void PlaySpawnSoundDirectly(ItemId item) { PlayDirectly(&Sounds::FlyingResourceSounds::spawn, item); }

    void Describe(Fields& fields) override;

private:
    using Kind = Sounds::Effect Sounds::FlyingResourceSounds::*;

    struct Queue {
        Kind kind;
        std::deque<ItemId> items;
        RoutineHandle playing;
    };

    static void Enqueue(Queue FlyingCurrencySounds::*which, ItemId item);
    static void PlayDirectly(Kind kind, ItemId item);

    void OnStart() override;
    Routine PlayAll(Queue* queue);

    float _delayBetweenSounds = 0.02f;
    /// Beyond this, the oldest requests are dropped.
    int _maxQueueSize = 10;
    Queue _counts{&Sounds::FlyingResourceSounds::count};
    Queue _spawns{&Sounds::FlyingResourceSounds::spawn};
};

}
