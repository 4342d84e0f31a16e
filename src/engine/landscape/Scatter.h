#pragma once

#include "engine/landscape/LandscapeRule.h"
#include "engine/render/Gradient.h"
#include "engine/render/ModelAsset.h"

namespace Engine {

/// The base of the rules that set out many copies of a few models. The copies are no objects, only draw instances.
class ModelSpread : public LandscapeRule {
public:
    struct Copy {
        const ModelAsset* model;
        Mat4 transform;
    };

    void Describe(Fields& fields) override;
    void AfterRead() override;
    void Submit(IMeshSink& sink) final;

    [[nodiscard]] const std::vector<Copy>& Copies() const { return _copies; }

protected:
    /// Calls `Put` for each copy.
    virtual void Spread() = 0;
    /// Picks a model and a scale by chance.
    void Put(Vec2 place, float yaw, RandomStream& random);

private:
    void OnCreate() final;
    [[nodiscard]] Bounds LocalBounds() const final { return _bounds; }

    std::vector<Asset<ModelAsset>> _models;
    FloatRange _scale{1.0f, 1.0f};
    float _solidRadius = 0.0f;
    std::vector<Copy> _copies;
    Bounds _bounds;
    /// The copies, in their order.
    CullingBlocks _blocks{TileSize};
};

/// Decoration strewn over an area by chance. It keeps off paths, floors, water, cliffs, fences, clearings and whatever
/// is placed by hand.
class Scatter final : public ModelSpread {
public:
    void Describe(Fields& fields) override;

private:
    void Spread() override;

    float _spacing = 3.0f;
    float _clumping = 0.4f;
    float _margin = 0.5f;
};

/// Models at even steps along a line, each with its +Z along it: telegraph poles, crops, pit props.
class Lineup final : public ModelSpread {
public:
    void Describe(Fields& fields) override;
    void AfterRead() override;

private:
    void Spread() override;

    Polyline _points;
    float _spacing = 2.0f;
    FloatRange _turn;
};

}
