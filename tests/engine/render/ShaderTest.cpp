/*
 * Runs a tiny shader program and asks the driver, not the Shader object, which program is current
 * and what its uniform holds. Values are repeated, alternated between programs and given again
 * after a restart, which are the cases where skipping a value as already sent would go wrong.
 */
#include "engine/render/Shader.h"
#include "engine/platform/GlContext.h"
#include "engine/render/Gl.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr const char* VertexSource = R"(
uniform vec4 uOffset;
void main() { gl_Position = uOffset; }
)";

constexpr const char* FragmentSource = R"(
uniform float uShade;
out vec4 fragment;
void main() { fragment = vec4(uShade); }
)";

// The last name is in neither source, so the program has no place for it, though it has an index
// like the others.
constexpr std::array Uniforms{"uShade", "uOffset", "uNotInTheProgram"};
constexpr std::size_t Shade = UniformIn(Uniforms, "uShade");
constexpr std::size_t NotInTheProgram = UniformIn(Uniforms, "uNotInTheProgram");

class ShaderTest : public EngineTest {
protected:
    // The helpers below call GL directly, which needs a current context.
    ShaderTest() { static_cast<void>(GlContext::Current()); }

    [[nodiscard]] static Shader Made() { return {VertexSource, FragmentSource, {}, Uniforms}; }

    [[nodiscard]] static GLuint CurrentProgram()
    {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return static_cast<GLuint>(program);
    }

    /// The shade that the current program holds, as the driver tells it.
    [[nodiscard]] static float HeldShade()
    {
        // No test gives -1, so a read that fails can't pass for a held value.
        float shade = -1.0f;
        glGetUniformfv(CurrentProgram(), glGetUniformLocation(CurrentProgram(), "uShade"), &shade);
        return shade;
    }
};

TEST_F(ShaderTest, HoldsTheLastValueThatItWasGiven)
{
    // A uniform starts at 0 in a new program, so the last case begins with the value already held
    // and must still come back to 0 after 0.75.
    const struct {
        std::vector<float> given;
        float held;
    } cases[] = {{{0.5f}, 0.5f}, {{0.5f, 0.5f}, 0.5f}, {{0.5f, 0.25f}, 0.25f}, {{0.5f, 0.25f, 0.5f}, 0.5f},
        {{0.0f, 0.75f, 0.75f, 0.0f}, 0.0f}};
    for (const auto& [given, held] : cases) {
        Shader shader = Made();
        shader.Use();
        for (const float shade : given) {
            shader.Set(Shade, shade);
        }
        // Setting a uniform that the program lacks must leave the shade as it is.
        shader.Set(NotInTheProgram, 1.0f);
        EXPECT_EQ(HeldShade(), held) << testing::PrintToString(given);
    }
}

TEST_F(ShaderTest, KeepsWhatEachProgramWasGivenApart)
{
    Shader one = Made();
    Shader other = Made();
    one.Use();
    const GLuint oneProgram = CurrentProgram();
    one.Set(Shade, 0.5f);
    other.Use();
    other.Set(Shade, 0.25f);
    EXPECT_EQ(HeldShade(), 0.25f);

    one.Use();
    EXPECT_EQ(CurrentProgram(), oneProgram) << "a switch back is made";
    EXPECT_EQ(HeldShade(), 0.5f);
    one.Set(Shade, 0.25f);
    EXPECT_EQ(HeldShade(), 0.25f) << "the value that the other program holds is sent to this one";
    one.Use();
    EXPECT_EQ(CurrentProgram(), oneProgram);
}

TEST_F(ShaderTest, GivesAProgramMadeAgainWithANewContextAllThatItIsGiven)
{
    Shader shader = Made();
    shader.Use();
    shader.Set(Shade, 0.5f);
    RestartEngine();
    static_cast<void>(GlContext::Current());

    shader.Use();
    EXPECT_NE(CurrentProgram(), 0U);
    // The same value as before the restart: a shader that still took 0.5 as sent would leave the
    // new program at 0.
    shader.Set(Shade, 0.5f);
    EXPECT_EQ(HeldShade(), 0.5f);
}

}
