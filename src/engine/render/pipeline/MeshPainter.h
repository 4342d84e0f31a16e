#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

class ShadowMap;

/// Everything about a pass that is the same for all of its meshes.
struct PassSettings {
    Mat4 eye;
    Mat4 viewProjection;
    LightSettings light;
    Color tint;
    std::vector<const PointLight*> lamps;
    /// How far the tops of trees move, in metres.
    float wind = 0.0f;
    /// None: nothing is in shadow.
    ShadowMap* shadows = nullptr;
    int shadowTaps = 1;
    /// How far toward the eye a figure's silhouette is tested, in metres, so that grass at its feet or a tool in its
    /// hand does not count as an obstacle.
    float silhouetteLead = 1.1f;
};

/// Turns draw items into draw calls, one for each run of copies of a mesh.
class MeshPainter {
public:
    static constexpr size_t MostLamps = 6;

    void DrawShadows(const DrawList& list, const PassSettings& settings);
    /// Draws into the bound target, and leaves depth test, culling and blending off.
    void Draw(const DrawList& list, const PassSettings& settings, bool drawsSilhouettes);

    /// Makes the programs that a figure on the interface is drawn with, posed or still, before a window first needs
    /// them.
    void PrepareInterfaceShaders();
    /// Makes ahead what the driver needs for each kind of item in a survey that no earlier survey had (a program, and
    /// what the driver compiles for it in the state of its pass), so that the frame in which such an item first comes
    /// into view waits for none of it. Each new kind is drawn once, as a triangle that covers no pixel, by the next
    /// `DrawShadows` and `Draw`, in their own passes and with their settings.
    void Foresee(const DrawList& survey, const PassSettings& settings);
    /// Whether foreseen items wait for the next `Draw`.
    [[nodiscard]] bool HasForeseen() const;

    /// What `Draw` has cost since this was last asked.
    [[nodiscard]] FrameStatistics TakeStatistics() { return std::exchange(_statistics, {}); }

private:
    enum class Pass { Depth, Silhouette, Color };

    /// The choices that make a program.
    struct Variant {
        Pass pass;
        bool isUnlit;
        bool isWater;
        bool isDecal;
        bool isTextured;
        bool isSkinned;
        int shadowTaps;

        /// All of them in one number, by which the program is found.
        [[nodiscard]] std::uint32_t Number() const;
    };
    /// What one view draws, list by list.
    struct Lists {
        std::span<const DrawItem> scenery;
        std::span<const DrawItem> bodies;
        std::span<const DrawItem> figures;
        std::span<const DrawItem> blended;
    };
    /// Foreseen items, each of a kind of its own, drawn from a triangle of the same point.
    struct Foreseen {
        std::vector<DrawItem> scenery;
        std::vector<DrawItem> bodies;
        std::vector<DrawItem> figures;
        std::vector<DrawItem> blended;
        std::vector<DrawItem> casters;
        /// Their parts, which keep the surveyed parts' surfaces and textures.
        std::deque<MeshPart> parts;
    };
    /// One kind of item: the foreseen list that it goes to, which decides the pass and its state, the number of its
    /// variant, its surface, its part's own (which decides whether depth is written), and its texture.
    using Kind = std::tuple<const std::vector<DrawItem>*, std::uint32_t, Surface, Surface, const Texture*>;

    void DrawLists(const Lists& lists, const PassSettings& settings, bool drawsSilhouettes);
    /// Draws what `Foresee` left, uncounted.
    void DrawForeseen(const PassSettings& settings, bool drawsSilhouettes);
    /// Draws foreseen lists by `draw`, leaving the statistics as they were, and then lets them go.
    template <class Drawing>
    void DrawForeseenOnce(std::initializer_list<std::vector<DrawItem>*> lists, const Drawing& draw);
    /// Once every foreseen item is drawn.
    void ForgetForeseenParts();
    void ForeseeList(
        std::span<const DrawItem> items, Pass pass, const PassSettings& settings, std::vector<DrawItem>& foreseen);
    void DrawBodies(std::span<const DrawItem> items, const PassSettings& settings);
    void DrawSilhouettes(std::span<const DrawItem> items, const PassSettings& settings, bool hasBodies);
    void DrawItems(std::span<const DrawItem> items, Pass pass, const PassSettings& settings);
    /// Sets a capability, or the like, unless this list has set it so already.
    template <class Setting>
    static void Change(std::optional<bool>& state, bool value, const Setting& set);
    void SetCulling(bool cullsFaces);
    void SetSurfaceState(const DrawItem& item);
    void SetUniforms(Shader& shader, const PassSettings& settings);
    /// Draws a copy for each item of a run, of `indexCount` indices from its first item's part on.
    void DrawRun(std::span<const DrawItem> run, uint32_t indexCount);
    /// Gives the bound mesh the copies of a run, which it sends unless it holds them already.
    void SendCopies(Mesh& mesh, std::span<const DrawItem> run);
    [[nodiscard]] Shader& ShaderFor(const DrawItem& item, Pass pass, const PassSettings& settings);
    [[nodiscard]] static Variant VariantOf(const DrawItem& item, Pass pass, const PassSettings& settings);

    /// By the number of their variant.
    std::map<std::uint32_t, Shader> _shadersByVariant;
    /// The one found last, by the number of its variant.
    std::pair<std::uint32_t, Shader*> _lastShader{0, nullptr};
    Foreseen _foreseen;
    std::set<Kind> _foreseenKinds;
    /// What a foreseen item is drawn from: three corners in one point, still or on a skin.
    Ref<Mesh> _point;
    Ref<Mesh> _skinnedPoint;
    /// A run's copies side by side, kept from run to run with its room.
    std::vector<InstanceData> _runCopies;
    /// What the draws of one list have set of the driver's state so far, so that each sets only what differs from
    /// the draw before it: nothing else sets any of it while a list is drawn. Empty: not set by this list yet.
    struct ListState {
        std::optional<bool> blends;
        std::optional<bool> cullsFaces;
        std::optional<bool> addsLight;
        std::optional<bool> writesDepth;
        std::optional<bool> isMirrored;
        const Texture* texture = nullptr;
        const Mesh* mesh = nullptr;
    } _listState;
    /// A program keeps its uniforms, so it is given a pass's only once: the pass (counted) and its settings that
    /// each program has them for.
    std::map<const Shader*, std::pair<std::uint64_t, const PassSettings*>> _uniformsOf;
    std::uint64_t _passNumber = 0;
    FrameStatistics _statistics;
};

}
