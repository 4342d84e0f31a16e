#pragma once

#include "framework/pools/PooledCopies.h"
#include "game/world/enemies/EnemyType.h"

namespace Dustreach::Gameplay {

class Enemy;

/// Reuses enemies by type. Content lists their templates, each of which says what type it is.
class EnemiesPool final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An active enemy; null, and logged, when no template is of that type.
    [[nodiscard]] Enemy* TryGet(EnemyType type);
    void Release(Enemy& enemy);

private:
    [[nodiscard]] Orvo::PooledCopies* FindCopies(EnemyType type);

    std::vector<Asset<Template>> _templates;
    std::map<EnemyType, Orvo::PooledCopies> _copiesByType;
};

}
