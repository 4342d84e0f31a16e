/*
 * Holds the GLSL text of the programs that draw meshes and of those that fill the screen. The mesh
 * pair is cut into variants by macros such as SKINNED, UNLIT or SHADOW_TAPS, which have to be
 * defined ahead of the text, alike for both stages, together with the array sizes MOST_LAMPS and
 * MOST_JOINTS. ScreenVertex reads no attributes: a draw of three vertices gives corners at -1 and
 * 3, so that vPlace runs from 0 to 1 across the visible part, and the sky, edge and copy shaders
 * all start from it.
 */
#pragma once

// Faces are flat and their colours lie in the vertices, so the vertex shader works out the finished colour twice, in
// the sun and in the shade, and the fragment shader only chooses between them. That is what keeps a software renderer
// fast. Colours are made linear by squaring them.
namespace Engine::ShaderSources {

// Each copy's transform comes as three rows, after any skinning. Sway applies in every variant, so
// shadows and silhouettes move with the mesh: the wave spans -0.5 to 0.5, and a sway of 1 in a
// wind of 0.2 shifts x by up to 0.1. A lamp's w is its reach: at half of it nearness is about
// 0.75, cubed 0.42, and beyond it zero. Lamp light belongs to the shade, so shadows never remove
// it. Finish undoes the squaring by a root: 0.49 shows as 0.7, while 1.0, above the knee, shows as
// 0.95. The two ends of uHazeRange must differ, as their difference is a divisor.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aSwayAndEmission;
layout(location = 5) in vec4 aRowX;
layout(location = 6) in vec4 aRowY;
layout(location = 7) in vec4 aRowZ;
layout(location = 8) in vec4 aBaseColor;
layout(location = 9) in vec4 aBlend;

uniform mat4 uViewProjection;
uniform mat4 uShadowLookup;
uniform vec3 uEye;
uniform vec3 uEyeForward;
uniform vec3 uTowardSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uBounce;
uniform vec3 uHaze;
uniform vec3 uTint;
uniform vec2 uHazeRange;
uniform float uTime;
uniform float uWind;
uniform float uSaturation;
uniform float uShadowOffset;
uniform float uSilhouetteLead;
uniform int uLampCount;
uniform vec4 uLampPlaces[MOST_LAMPS];
uniform vec4 uLampColors[MOST_LAMPS];

#if defined(SKINNED)
layout(location = 10) in uvec4 aJoints;
layout(location = 11) in vec4 aWeights;
// Three rows to a joint.
uniform vec4 uJoints[MOST_JOINTS * 3];

vec4 BlendedRow(int row)
{
    return uJoints[int(aJoints.x) * 3 + row] * aWeights.x + uJoints[int(aJoints.y) * 3 + row] * aWeights.y
        + uJoints[int(aJoints.z) * 3 + row] * aWeights.z + uJoints[int(aJoints.w) * 3 + row] * aWeights.w;
}
#endif

out vec4 vLit;
out vec3 vShaded;
out vec3 vShadowPlace;
out vec2 vUv;
out vec2 vGround;

vec3 WorldPosition(vec3 position)
{
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local));
    float wave = abs(fract(uTime * 0.27 + world.x * 0.06 + world.z * 0.04) * 2.0 - 1.0);
    world.xz += vec2(1.0, 0.5) * (smoothstep(0.0, 1.0, wave) - 0.5) * aSwayAndEmission.x * uWind;
    return world;
}

// By the cofactors, which keep a normal upright under an uneven scale.
vec3 WorldNormal(vec3 local)
{
    vec3 x = aRowX.xyz, y = aRowY.xyz, z = aRowZ.xyz;
    vec3 normal = vec3(dot(cross(y, z), local), dot(cross(z, x), local), dot(cross(x, y), local));
    return normalize(normal) * sign(dot(x, cross(y, z)));
}

vec3 LampLight(vec3 world, vec3 normal)
{
    vec3 light = vec3(0.0);
    for (int lamp = 0; lamp < uLampCount; ++lamp) {
        vec3 toLamp = (uLampPlaces[lamp].xyz - world) / uLampPlaces[lamp].w;
        float distanceSquared = dot(toLamp, toLamp) + 1e-4;
        float nearness = max(1.0 - distanceSquared, 0.0);
        float facing = max(dot(normal, toLamp) * inversesqrt(distanceSquared) * 0.6 + 0.4, 0.0);
        light += uLampColors[lamp].rgb * nearness * nearness * nearness * facing;
    }
    return light;
}

vec3 Finish(vec3 linear, float haze)
{
    // Bright colours roll off toward white in place of clipping.
    const float knee = 0.7;
    vec3 over = max(linear - knee, 0.0);
    vec3 shown = sqrt(linear - over + over / (1.0 + over * 1.6));
    return mix(mix(min(shown, 1.0), uHaze, haze), aBlend.rgb, aBlend.a);
}

void main()
{
#if defined(SKINNED)
    vec4 rowX = BlendedRow(0), rowY = BlendedRow(1), rowZ = BlendedRow(2);
    vec4 rest = vec4(aPosition, 1.0), restNormal = vec4(aNormal, 0.0);
    vec3 position = vec3(dot(rowX, rest), dot(rowY, rest), dot(rowZ, rest));
    vec3 localNormal = vec3(dot(rowX, restNormal), dot(rowY, restNormal), dot(rowZ, restNormal));
#else
    vec3 position = aPosition;
    vec3 localNormal = aNormal;
#endif
    vec3 world = WorldPosition(position);
#if defined(SILHOUETTE)
    world += normalize(uEye - world) * uSilhouetteLead;
    vLit = vec4(1.0, 0.94, 0.78, 0.6);
#elif defined(UNLIT)
    vLit = aColor * aBaseColor;
    vLit.rgb = mix(vLit.rgb, aBlend.rgb, aBlend.a);
#elif !defined(DEPTH_ONLY)
    vec3 normal = WorldNormal(localNormal);
    vec4 color = aColor * aBaseColor;
    vec3 albedo = color.rgb * color.rgb;
    float emission = aSwayAndEmission.y;
    // A little more light from the eye's side keeps the faces in the shade apart.
    float fill = 0.9 + 0.16 * dot(normal, -uEyeForward);
    vec3 ambient = mix(uBounce, uSky, normal.y * 0.5 + 0.5) * fill;
    vec3 faded = mix(vec3(dot(albedo, vec3(0.3, 0.5, 0.2))), albedo, uSaturation) * uTint;
    vec3 shade = mix(faded * ambient + albedo * LampLight(world, normal), albedo * 1.15, emission);
    float facing = max(dot(normal, uTowardSun), 0.0);
    vec3 sun = faded * uSun * mix(facing, sqrt(facing), 0.35) * (1.0 - emission);
    float haze = clamp((dot(world - uEye, uEyeForward) - uHazeRange.x) / (uHazeRange.y - uHazeRange.x), 0.0, 1.0);
    vLit = vec4(Finish(shade + sun, haze), color.a);
#if defined(SHADOW_TAPS)
    vShaded = Finish(shade, haze);
    vShadowPlace = (uShadowLookup * vec4(world + normal * uShadowOffset, 1.0)).xyz;
#endif
#endif
    vUv = aUv;
    vGround = world.xz;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The shadow lookup returns the lit share from 0 to 1, which blends the vertex shader's two
// colours; any SHADOW_TAPS other than 1 averages three lookups, offset in texels. Shadow comes
// first, so texture, decal and water work on the colour already chosen. A decal's alpha factor is
// 1 at vUv.x 0, 0.38 between 0.035 and 0.26, and 0 from 0.3 on. Water takes vUv.x as the way from
// the shore: foam is 0.8 up to 0.12 and gone by 0.17, and the strongest of foam, ring and ripple
// wins, so they never add up. DEPTH_ONLY writes no colour at all.
inline constexpr const char* MeshFragment = R"(
uniform sampler2DShadow uShadowMap;
uniform sampler2D uTexture;
uniform float uShadowTexel;
uniform float uTime;

in vec4 vLit;
in vec3 vShaded;
in vec3 vShadowPlace;
in vec2 vUv;
in vec2 vGround;
out vec4 oColor;

float SunAt(float x, float y)
{
    return texture(uShadowMap, vShadowPlace + vec3(x, y, 0.0) * uShadowTexel);
}

// How much lighter the water is here: foam along the shore, and ripples that drift.
float WaterGlint()
{
    float swell = sin(vGround.x * 1.3 + uTime * 0.9) + sin(vGround.y * 1.7 - uTime * 0.7);
    float shore = vUv.x + swell * 0.05;
    float foam = 0.8 - 0.8 * smoothstep(0.12, 0.17, shore);
    float ring = 1.0 - smoothstep(0.02, 0.06, abs(shore - 0.42 - 0.1 * sin(uTime * 0.8)));
    float ripple = sin(vGround.y * 6.5 + swell * 1.3) * sin(vGround.x * 1.5 + vGround.y * 0.9 + uTime * 0.5);
    return max(foam, max(ring * 0.3, smoothstep(0.84, 0.9, ripple) * 0.22));
}

void main()
{
#if !defined(DEPTH_ONLY)
    vec4 color = vLit;
#if defined(SHADOW_TAPS)
#if SHADOW_TAPS == 1
    float sun = SunAt(0.0, 0.0);
#else
    float sun = (SunAt(-0.7, -0.5) + SunAt(0.8, -0.35) + SunAt(-0.1, 0.85)) / 3.0;
#endif
    color.rgb = mix(vShaded, color.rgb, sun);
#endif
#if defined(TEXTURED)
    color *= texture(uTexture, vUv);
#endif
#if defined(DECAL)
    // A crisp edge, and a faint rim around it.
    color.a *= 1.0 - 0.62 * smoothstep(0.0, 0.035, vUv.x) - 0.38 * smoothstep(0.26, 0.3, vUv.x);
#endif
#if defined(WATER)
    color.rgb = mix(color.rgb, vec3(min(dot(color.rgb, vec3(0.55)), 0.97)), WaterGlint());
#endif
    oColor = color;
#endif
}
)";

/// One triangle that covers the screen.
inline constexpr const char* ScreenVertex = R"(
out vec2 vPlace;

void main()
{
    vPlace = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vPlace * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The rise is given for the bottom and the top edge of the screen and interpolated between them.
// At zero or below the sky is pure haze, from a third on pure zenith, and the root makes it change
// fastest just above the horizon: a rise of 1/12 is already halfway. The clamp has to come before
// the root, which is undefined for negative numbers.
inline constexpr const char* SkyFragment = R"(
uniform vec3 uHaze;
uniform vec3 uZenith;
uniform vec2 uRiseAtEdges;

in vec2 vPlace;
out vec4 oColor;

void main()
{
    float rise = mix(uRiseAtEdges.x, uRiseAtEdges.y, vPlace.y);
    oColor = vec4(mix(uHaze, uZenith, sqrt(clamp(rise * 3.0, 0.0, 1.0))), 1.0);
}
)";

/// Finds the direction of an edge from the brightness around a pixel, and blurs along it.
inline constexpr const char* SmoothEdgesFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uTexel;

in vec2 vPlace;
out vec4 oColor;

vec3 ColorAt(vec2 offset)
{
    return texture(uTexture, vPlace + offset * uTexel).rgb;
}

void main()
{
    const vec3 brightness = vec3(0.3, 0.55, 0.15);
    float rising = dot(ColorAt(vec2(0.5, 0.5)) - ColorAt(vec2(-0.5, -0.5)), brightness);
    float falling = dot(ColorAt(vec2(0.5, -0.5)) - ColorAt(vec2(-0.5, 0.5)), brightness);
    vec2 along = vec2(falling - rising, rising + falling);
    // Where there is hardly an edge the step shrinks to nothing, and the pixel stays as it is.
    vec2 step = along / (length(along) + 0.04) * 0.75;
    oColor = vec4((ColorAt(step) + ColorAt(-step)) * 0.5, 1.0);
}
)";

// Passes alpha through, where the sky and edge shaders write 1, so blending, if on, takes effect
// here. The whole texture is stretched over the viewport, by the texture's own filter.
inline constexpr const char* CopyFragment = R"(
uniform sampler2D uTexture;

in vec2 vPlace;
out vec4 oColor;

void main()
{
    oColor = texture(uTexture, vPlace);
}
)";

}
