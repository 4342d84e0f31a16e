/*
 * Ties the fields of a sound recipe to their names in JSON and to the ranges they may have. Fields
 * given with Add are the required ones; the rest keep the defaults of their structs.
 */
#include "bake/sound/SoundRecipe.h"

namespace Bake {

using namespace Engine;

void SoundScatter::Describe(Fields& fields)
{
    fields.Add("count", count).AtLeast(1.0);
    fields.Add("over", over).AtLeast(0.0);
    // At the limit of 0.9, a copy still keeps at least a tenth of its pitch.
    fields.Optional("pitch", pitch).AtLeast(0.0).AtMost(0.9);
    fields.Optional("fade", fade);
    fields.Optional("even", even);
}

void SoundLayerRecipe::Describe(Fields& fields)
{
    fields.Optional("tone", tone);
    fields.Optional("buzz", buzz);
    fields.Optional("noise", noise);
    fields.Optional("ring", ring);
    fields.Optional("notes", notes);
    fields.Optional("use", use);
    fields.Optional("vibrato", vibrato);
    fields.Optional("q", q).AtLeast(0.1);
    fields.Optional("instrument", instrument).AtLeast(0.0).AtMost(127.0);
    fields.Optional("tempo", tempo).AtLeast(1.0);
    fields.Optional("length", length).AtLeast(0.001);
    fields.Optional("attack", attack).AtLeast(0.0001);
    fields.Optional("hold", hold).AtLeast(0.0);
    fields.Optional("sox", sox);
    fields.Optional("scatter", scatter);
    fields.Optional("at", at).AtLeast(0.0);
    fields.Optional("gain", gain);
}

// Checks what no single field can show, so it needs a layer whose fields have all been read.
void SoundLayerRecipe::AfterRead() const
{
    // Each filled source counts as one: a layer with both tone and use adds up to 2 and is
    // refused, as is an empty one with 0.
    const int generated = !tone.empty() + !buzz.empty() + !noise.empty() + !ring.empty();
    if (generated + !notes.empty() + !use.empty() != 1) {
        throw ContentError("expected exactly one of tone, buzz, noise, ring, notes and use");
    }
    // The generators must be told how many seconds to make.
    if (generated == 1 && !length) {
        throw ContentError("expected a length");
    }
}

void SoundRecipe::Describe(Fields& fields)
{
    fields.Add("layers", layers);
    fields.Optional("takes", takes).AtLeast(1.0);
    fields.Optional("vary", vary).AtLeast(0.0).AtMost(0.9);
    fields.Optional("sox", sox);
    fields.Optional("loop", loop).AtLeast(0.1);
}

}
