/*
 * Runs the blink, flash and constant blink effects on bare materials and reads the blend they
 * leave, then does the same for the scene-wide tint and its shader keyword. The effects write to
 * materials in their cache, so a test fills that cache first, starts the effect and samples alpha
 * at chosen times.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "game/graphics/GlobalTintSettings.h"
#include "game/graphics/SceneGraphicsModel.h"
#include "game/graphics/ShaderBlink.h"
#include "game/graphics/ShaderFlash.h"
#include "game/world/destructibles/ShaderConstantBlink.h"
#include "support/EngineTest.h"

namespace Dustreach {
namespace {

class ColorBlendEffectTest : public EngineTest {
protected:
    template <class Effect>
    Effect& MakeEffect()
    {
        // Two materials share one effect, so a test can tell whether both are driven or only one.
        auto& effect = SceneObject::Create("Rock").Add<Effect>();
        effect.AddMaterialToCache(&_first);
        effect.AddMaterialToCache(&_second);
        return effect;
    }

    Material _first;
    Material _second;
};

TEST_F(ColorBlendEffectTest, ABlinkPeaksAndEndsOnceForEachMaterial)
{
    auto& blink = MakeEffect<ShaderBlink>();
    int ends = 0;
    blink.BlinkEnded.Subscribe(&_owner, [&] { ++ends; });
    blink.Blink(4);
    RunSeconds(0.3f);
    // Time moves in whole frames, so the peak is met only to within 0.01.
    EXPECT_NEAR(_second.Blend().a, 0.8f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_EQ(_first.Blend().a, 0.0f);
    // One end for each of the two materials from a single call, so a listener has to expect
    // several.
    EXPECT_EQ(ends, 2);
}

TEST_F(ColorBlendEffectTest, ASecondFlashStartsOverAndDisablingClearsIt)
{
    auto& flash = MakeEffect<ShaderFlash>();
    flash.Flash(Color::White());
    RunSeconds(0.15f);
    flash.Flash(Color::Red());
    // Read with no frame in between: the new colour must be in place at once, at alpha 0.9.
    EXPECT_EQ(_second.Blend(), Color::Red().WithAlpha(0.9f));
    RunSeconds(0.1f);
    EXPECT_GT(_first.Blend().a, 0.5f);

    flash.Host().SetActive(false);
    // Clearing may take until the next frame after the object is switched off.
    RunFrames();
    EXPECT_EQ(_first.Blend().a, 0.0f);
}

TEST_F(ColorBlendEffectTest, AConstantBlinkWaitsItsCooldownAfterTheFirstMaterialEnds)
{
    SceneObject& rock = SceneObject::Create("Rock");
    // Kept inactive until both materials are cached, so that the constant blink doesn't start on
    // an empty cache.
    rock.SetActive(false);
    auto& blink = rock.Add<ShaderBlink>();
    blink.AddMaterialToCache(&_first);
    blink.AddMaterialToCache(&_second);
    rock.Add<ShaderConstantBlink>();
    rock.SetActive(true);

    RunSeconds(0.3f);
    EXPECT_NEAR(_first.Blend().a, 0.8f, 0.01f);
    // At 1.6 seconds the first blink is over and the pause is on. At 2.4 the next has begun, since
    // alpha is above zero again.
    RunSeconds(1.3f);
    EXPECT_EQ(_first.Blend().a, 0.0f);
    RunSeconds(0.8f);
    EXPECT_GT(_first.Blend().a, 0.1f);
}

TEST_F(ColorBlendEffectTest, ASceneIsTintedOnlyWhenListedAndByItsFirstEntry)
{
    // The scene is listed twice on purpose, and the red entry wins because it comes first.
    const GlobalTintSettings tints{{{Scene::FarmScene, Color::Red()}, {Scene::FarmScene, Color::White()}}};
    SceneGraphicsModel::TrySetupTint(tints.Get(Scene::FarmScene));
    EXPECT_TRUE(Graphics::IsKeywordEnabled(GraphicsName::UseGlobalTintKeyword));
    EXPECT_EQ(Graphics::GlobalColor(GraphicsName::GlobalTintColor), Color::Red());

    SceneGraphicsModel::TrySetupTint(tints.Get(Scene::PrisonScene));
    EXPECT_FALSE(Graphics::IsKeywordEnabled(GraphicsName::UseGlobalTintKeyword));
    // An unlisted scene only turns the keyword off. The red stays behind, so the colour alone
    // doesn't tell whether a scene is tinted.
    EXPECT_EQ(Graphics::GlobalColor(GraphicsName::GlobalTintColor), Color::Red());
}

}
}
