/*
 * Feeds two queues of item sounds, one for counts and one for spawns. Each queue is drained by a
 * single routine that plays the front entry, removes it and waits. Requests find the component
 * anew through the audio manager's host, while direct plays skip the queues.
 */
#include "game/items/FlyingCurrencySounds.h"

#include "audio/AudioManager.h"

namespace Dustreach {

void FlyingCurrencySounds::Describe(Fields& fields)
{
    fields.Optional("delayBetweenSounds", _delayBetweenSounds).AtLeast(0.0);
    fields.Optional("maxQueueSize", _maxQueueSize).AtLeast(1.0);
}

void FlyingCurrencySounds::Enqueue(Queue FlyingCurrencySounds::*which, ItemId item)
{
    const AudioManager* manager = AudioManager::Instance();
    FlyingCurrencySounds* self = manager ? manager->Host().Find<FlyingCurrencySounds>() : nullptr;
    if (!self) {
        return;
    }
    Queue& queue = self->*which;
    // Makes room before the push, so the queue stays within its limit: with 10 of 10 waiting, the
    // oldest goes and the newest joins.
    if (std::ssize(queue.items) >= self->_maxQueueSize) {
        queue.items.pop_front();
    }
    queue.items.push_back(item);
    // A running routine reaches the new entry by itself; a second one would break the spacing.
    if (!queue.playing.IsRunning()) {
        queue.playing = StartRoutine(self, self->PlayAll(&queue));
    }
}

void FlyingCurrencySounds::PlayDirectly(Kind kind, ItemId item)
{
    if (const Sounds* sounds = Sounds::Current()) {
        const auto own = sounds->flyingResourceMappings.find(EnumName(item));
        Play((own != sounds->flyingResourceMappings.end() ? own->second : sounds->defaultsSounds).*kind);
    }
}

void FlyingCurrencySounds::OnStart()
{
    // The audio library knows no items, so their names are checked here.
    for (const auto& [name, pair] : Host().Get<AudioManager>().GetSounds().flyingResourceMappings) {
        if (!ParseEnum<ItemId>(name)) {
            throw ContentError(fmt::format("flyingResourceMappings: expected an item, found \"{}\"", name));
        }
    }
}

Routine FlyingCurrencySounds::PlayAll(Queue* queue)
{
    while (!queue->items.empty()) {
        PlayDirectly(queue->kind, queue->items.front());
        queue->items.pop_front();
        // The wait also follows the last sound, so a request that arrives during it still keeps
        // its distance.
        co_await Seconds(_delayBetweenSounds);
    }
}

}
