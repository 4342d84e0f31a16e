#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws the renderers that code gives it as one mesh, built anew for each view from what each of them shows then, so
/// that many small things that move and change in every frame (the strands of one body) cost one call rather than
/// one each. It draws them with its own material and settings, not theirs, and as one thing: culled by the box around
/// all of them. While it is disabled, its members are not drawn either.
class MeshJoiner final : public Renderer {
public:
    ~MeshJoiner() override;

    /// From now on it draws that renderer, which is no longer drawn alone, until it leaves or goes.
    void Join(Renderer& member);
    void Leave(Renderer& member);

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(IMeshSink& sink) override;

private:
    class JoiningSink;

    /// A mesh that a member shows, kept until every member has shown its own.
    struct Shown {
        Mesh* mesh;
        Mat4 transform;
        /// What a skinned member's pose made, which lives only as long as this.
        Ref<Mesh> posed;

        /// Whether it comes as its mesh stands, so that where its triangles went may be kept.
        [[nodiscard]] bool IsAsStored() const { return !posed && transform == Mat4(1.0f); }
    };
    /// Where one part of a member's mesh went in the joined mesh.
    struct Piece {
        const Mesh* source;
        Surface surface;
        const Texture* texture;
        uint32_t firstIndex;
        uint32_t indexCount;
        /// The member's vertices that the part uses, and where the first of them went.
        uint32_t vertexBegin;
        uint32_t vertexEnd;
        uint32_t joinedVertex;
        /// Where its triangles as the member had them begin in `_pieceIndices`.
        uint32_t sourceIndex;
    };

    /// Whether what the members show now has the triangles that the joined mesh was built from, in the same order.
    [[nodiscard]] bool KeepsPieces() const;
    /// Writes the members' vertices again into the joined mesh, whose triangles stay.
    void CopyVertices();
    /// Builds the joined mesh anew from what the members show.
    void BuildAnew();

    std::vector<Handle<Renderer>> _members;
    Ref<Mesh> _mesh;
    std::vector<Shown> _shown;
    std::vector<Piece> _pieces;
    std::vector<uint32_t> _pieceIndices;
    /// False while the joined mesh holds what was moved or posed on its way in.
    bool _mayKeepPieces = true;
};

}
