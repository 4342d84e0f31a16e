#pragma once

#include "game/expeditions/ExpeditionSettings.h"

namespace Dustreach {

/// One level of the mines' cycle: the chunks that it is assembled from, laid in order, and its goals.
struct AlienMinesExpeditionSettings final : ExpeditionSettings {
    std::vector<LazyAsset<Template>> chunks;

    void Describe(Fields& fields) override;
};

/// The designers' list of mines levels, which the ladder repeats while its difficulty keeps rising.
class AlienMinesSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    /// Level n uses entry n modulo the count.
    [[nodiscard]] const AlienMinesExpeditionSettings& Get(int index) const;
    [[nodiscard]] int Count() const { return static_cast<int>(_settings.size()); }
    [[nodiscard]] const LazyAsset<Template>& ChestTemplate() const { return _chestTemplate; }
    [[nodiscard]] const LazyAsset<Sprite>& Icon() const { return _icon; }
    /// Placed between every two chunks.
    [[nodiscard]] const LazyAsset<Template>& JointChunkTemplate() const { return _jointChunkTemplate; }

private:
    std::vector<Ref<AlienMinesExpeditionSettings>> _settings;
    LazyAsset<Template> _chestTemplate;
    LazyAsset<Sprite> _icon;
    LazyAsset<Template> _jointChunkTemplate;
};

}
