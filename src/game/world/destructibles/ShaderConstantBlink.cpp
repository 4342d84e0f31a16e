/*
 * Repeats a blink for as long as the component is enabled: the end of one blink, or a hit,
 * schedules the next, and the object's destruction disables the component.
 */
#include "game/world/destructibles/ShaderConstantBlink.h"

#include "game/graphics/ShaderBlink.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach {

namespace {
constexpr int BlinkCycles = 4;
constexpr float DamageReceivedBlinkDelay = 3.0f;
}

void ShaderConstantBlink::OnEnable()
{
    StartBlink();
    if (auto* destructible = Host().Find<Gameplay::DestructibleObject>()) {
        destructible->DamageReceived.Subscribe(this, [this] { BlinkAgainIn(DamageReceivedBlinkDelay); });
        destructible->Destroyed.Subscribe(this, [this] { SetEnabled(false); });
    }
}

void ShaderConstantBlink::OnDisable()
{
    // The killing hit raises DamageReceived after Destroyed; a subscription left over would
    // schedule another blink.
    EndSubscriptions();
    EndActivities();
}

void ShaderConstantBlink::StartBlink()
{
    ShaderBlink& blink = Host().GetOrAdd<ShaderBlink>();
    blink.Blink(BlinkCycles);
    blink.BlinkEnded.Subscribe(this, [this] { BlinkAgainIn(_cooldown); });
}

void ShaderConstantBlink::BlinkAgainIn(float seconds)
{
    // Keeps a blink that is still running from replacing the hit's 3 second wait with the cooldown
    // when it ends.
    Host().Get<ShaderBlink>().BlinkEnded.Unsubscribe(this);
    EndActivities();
    CallAfter(this, seconds, [this] { StartBlink(); });
}

}
