#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// The ring on the ground that shows the gun's reach. It draws with the `LineRenderer` beside it.
class RangeIndicator final : public Component {
public:
    static constexpr Color EnemyInRangeColor{0.957f, 0.318f, 0.318f, 1.0f};
    static constexpr Color EnemyOutOfRangeColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Describe(Fields& fields) override;

    void Show(bool isVisible);
    void SetEnemyStatus(bool isEnemyInRange);
    void SetRange(float range) { _range = range; }

private:
    void Update() override;
    void UpdateColor();
    void Redraw();

    float _range = 1.0f;
    float _width = 0.1f;
    /// Puts the ring's outer edge on the range, rather than its middle.
    bool _compensateWidth = false;
    /// Degrees a second.
    float _rotationSpeed = 15.0f;
    int _resolution = 60;

    float _drawnRange = 0.0f;
    float _angle = 0.0f;
    Color _targetColor{1.0f, 1.0f, 1.0f, 0.0f};
    Color _drawnColor = _targetColor;
    float _blendSeconds = 0.0f;
    bool _isEnemyInRange = false;
    bool _isVisible = false;
};

}
