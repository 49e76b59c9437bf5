/*
 * Holds the GLSL for the lit scene, the shadow depth and the sky, compiled only at run time, so a
 * mistake here surfaces when a program is built. In the scene, the vertex stage passes on world,
 * object and light-space positions with the normal; the fragment stage shades the base colour by
 * pattern, multiplies by ambient, sun and point light, adds emission and highlight, then blends
 * towards the fog colour. SunShadow there compares against the depth that the shadow pair
 * rendered. Names shared by two stages must match, and so must uniform names set from C++: a
 * misspelt one is ignored without an error.
 */
#include "platform/render/ShaderSources.h"

// Kept within GLES 3.0: no geometry stages, no texture gathers, no GL 4 built-ins, precision
// left to the header.

const char* const ShaderSources::SceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec3 vObjectPosition;
out vec4 vLightPosition;

void main()
{
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 basis = mat3(aModel);
    vec3 scaleSquared = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
    // A model matrix is rotation times scale, so its inverse transpose is the same matrix with
    // each axis divided by its scale squared: cheaper than inverse() per vertex.
    vNormal = basis * (aNormal / scaleSquared);
    // Patterns follow the object (a beam's grain moves with the beam) at its real size.
    vObjectPosition = aPosition * sqrt(scaleSquared);
    vWorldPosition = world.xyz;
    vLightPosition = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Built in variants (see SceneShaders): PATTERN picks the surface pattern (0 none, 1 wood,
// 2 stone, 3 grass, 4 water, 5 cloth, 6 metal, 7 thatch), SUN_SHADOWS (0 or 1) whether the sun's
// shadow map is looked at, POINT_LIGHTS how many point lights there are, FOG the fog's mode (0
// none, 1 linear, 2 exponential, 3 exponential squared). Each variant holds only its own lines:
// a software rasteriser runs every line of a shader, branch taken or not.
const char* const ShaderSources::SceneFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec3 vObjectPosition;
in vec4 vLightPosition;

uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec4 uFog;
uniform float uTime;

uniform vec3 uBaseColor;
uniform vec3 uEmissive;
uniform float uPatternScale;

uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;

#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS];  // xyz the light, w its reach
uniform vec3 uPointColor[POINT_LIGHTS];
#endif

out vec4 fragColor;

float Hash(vec3 p)
{
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x)
{
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

// Blocks laid in courses with mortar between them, on whichever plane the surface faces.
float Masonry(vec3 p, vec3 n)
{
    vec2 q = abs(n.y) > 0.7 ? p.xz : vec2(p.x + p.z, p.y);
    q.y *= 2.0;
    q.x += 0.5 * floor(q.y);
    vec2 cell = fract(q);
    float mortar = step(0.06, cell.x) * step(0.08, cell.y);
    float tone = 0.8 + 0.35 * Hash(vec3(floor(q), 3.0));
    return mix(0.45, tone, mortar);
}

// How the pattern shades the base colour (x) and how shiny the surface is (y).
vec2 Pattern(vec3 n)
{
    vec3 o = vObjectPosition * uPatternScale;
    vec3 w = vWorldPosition * uPatternScale;
#if PATTERN == 1
    // Wood: rings round the long axis, streaked along it.
    float rings = fract(length(o.xz) * 6.0 + 2.0 * Noise(o * vec3(1.5, 0.2, 1.5)));
    return vec2(0.75 + 0.3 * smoothstep(0.2, 0.8, rings) * (0.7 + 0.3 * Noise(o * vec3(8, 0.5, 8))), 0.05);
#elif PATTERN == 2
    return vec2(Masonry(w, n) * (0.85 + 0.3 * Noise(w * 4.0)), 0.02);
#elif PATTERN == 3
    return vec2(0.7 + 0.45 * Noise(w * 0.7) * (0.6 + 0.4 * Noise(w * 9.0)), 0.0);
#elif PATTERN == 4
    // Water: slow moving ripples that catch the sun.
    float ripple = Noise(vec3(w.x * 1.5 + uTime * 0.4, uTime * 0.3, w.z * 1.5 - uTime * 0.25));
    return vec2(0.85 + 0.3 * ripple, 0.6);
#elif PATTERN == 5
    // Cloth: a fine weave.
    float weave = sin(o.x * 60.0) * sin(o.y * 60.0 + o.z * 60.0);
    return vec2(0.9 + 0.1 * weave, 0.0);
#elif PATTERN == 6
    return vec2(0.85 + 0.2 * Noise(o * vec3(40.0, 1.0, 1.0)), 0.8);
#elif PATTERN == 7
    // Thatch: straw streaks running down the roof.
    float straw = Noise(vec3(w.x * 12.0 + w.z * 12.0, w.y * 1.5, 0.0));
    return vec2(0.6 + 0.35 * straw, 0.0);
#else
    return vec2(1.0, 0.0);
#endif
}

float SunShadow(vec3 n)
{
#if SUN_SHADOWS
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Surfaces turned away from the sun need more bias to keep from shadowing themselves.
    float slope = 1.0 - clamp(dot(n, -uSunDirection), 0.0, 1.0);
    float depth = p.z - uShadowTexel * (1.5 + 4.0 * slope);
    // Four filtered taps, each a 2x2 comparison: a soft 4x4 edge.
    float lit = 0.0;
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, depth));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, depth));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, depth));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, depth));
    return lit * 0.25;
#else
    return 1.0;
#endif
}

vec3 PointLights(vec3 n)
{
    vec3 sum = vec3(0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uPointPosition[i].xyz - vWorldPosition;
        float gap = length(toLight);
        float reach = gap / uPointPosition[i].w;
        float fade = clamp(1.0 - reach * reach, 0.0, 1.0);
        float facing = max(dot(n, toLight / max(gap, 0.0001)), 0.0);
        sum += uPointColor[i] * facing * fade * fade;
    }
#endif
    return sum;
}

// uFog: y the density, z and w the linear start and end.
float FogVisibility(float range)
{
#if FOG == 1
    return clamp((uFog.w - range) / max(uFog.w - uFog.z, 0.001), 0.0, 1.0);
#elif FOG == 2
    return exp(-uFog.y * range);
#elif FOG == 3
    float d = uFog.y * range;
    return exp(-d * d);
#else
    return 1.0;
#endif
}

void main()
{
    vec3 n = normalize(vNormal);
    vec2 pattern = Pattern(n);
    vec3 albedo = uBaseColor * pattern.x;
    // A little more ambient from above than below, so undersides read as undersides.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    float sunFacing = max(dot(n, -uSunDirection), 0.0);
    float sunLit = sunFacing > 0.0 ? SunShadow(n) : 0.0;
    vec3 light = ambient + uSunColor * sunFacing * sunLit + PointLights(n);
    vec3 color = albedo * light + uEmissive;
    // The shininess is a constant of each pattern, so the dull ones lose this at compile time.
    if (pattern.y > 0.0) {
        vec3 toEye = normalize(uCameraPosition - vWorldPosition);
        vec3 halfway = normalize(toEye - uSunDirection);
        color += uSunColor * pattern.y * pow(max(dot(n, halfway), 0.0), 40.0) * sunLit;
    }
    float visibility = FogVisibility(distance(uCameraPosition, vWorldPosition));
    fragColor = vec4(mix(uFogColor, color, visibility), 1.0);
}
)";

// Places casters exactly as SceneVertex computes vLightPosition, so both programs need the same
// uLightViewProjection; otherwise SunShadow compares depths from two different views. The mat4
// attribute takes four locations, 2 to 5, and location 1, the normal, is left out because depth
// does not need it. SunShadow turns the result into map coordinates with * 0.5 + 0.5: -1 becomes 0
// and 1 becomes 1, and a point on or beyond those side edges counts as lit. Its bias grows from
// 1.5 texels on a surface facing the sun to 5.5 on one edge-on to it.
const char* const ShaderSources::ShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;

uniform mat4 uLightViewProjection;

void main() { gl_Position = uLightViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

// The colour goes nowhere, since ShadowMap sets its framebuffer's draw buffer to none; the depth
// comes from the rasteriser, shifted by the polygon offset of the pass. The stage is still needed,
// because GLES 3.0 does not link a program without a fragment shader and ShaderProgram::Build
// expects both bodies. With no discard and no write to gl_FragDepth, GL can test depth before
// running it, and a caster throws the shadow of its full geometry. A surface with holes would need
// its own test here.
const char* const ShaderSources::ShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One triangle that covers the screen, made from the vertex number: no buffer needed.
const char* const ShaderSources::SkyVertex = R"(
out vec2 vScreen;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vScreen = corner * 2.0 - 1.0;
    gl_Position = vec4(vScreen, 1.0, 1.0);
}
)";

// Turns each pixel back into a view direction by undoing projection and camera turn; the division
// by w is needed because the inverse is a perspective matrix. Powers below 1 make the horizon
// colour give way quickly: at up = 0.1, pow(0.1, 0.6) is about 0.25, already a quarter of the top
// colour. The branch on up and the max on toSun keep pow from a negative base, which GLSL leaves
// undefined. The disc is full within about 1.8 degrees of its centre and gone by 2.6. Haze comes
// last, so it covers sun and stars too: 0.53 at up = 0.1, 0.016 at 0.5.
const char* const ShaderSources::SkyFragment = R"(
in vec2 vScreen;

uniform mat4 uScreenToDirection;
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uStars;
uniform vec3 uFogColor;
uniform float uFogAmount;

out vec4 fragColor;

float Hash(vec3 p)
{
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main()
{
    vec4 farPoint = uScreenToDirection * vec4(vScreen, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w);
    float up = direction.y;
    vec3 sky = up >= 0.0 ? mix(uHorizonColor, uTopColor, pow(up, 0.6))
                         : mix(uHorizonColor, uGroundColor, pow(-up, 0.4));
    // The sun (or moon) as a disc with a soft glow round it, where its light comes from.
    float toSun = dot(direction, -uSunDirection);
    sky += uSunColor * (smoothstep(0.9990, 0.9995, toSun) + 0.15 * pow(max(toSun, 0.0), 64.0));
    if (uStars > 0.0 && up > 0.0) {
        float star = step(0.9985, Hash(floor(direction * 400.0)));
        sky += vec3(uStars * star * smoothstep(0.0, 0.3, up));
    }
    // Fog swallows the horizon the way it swallows distant hills.
    float haze = uFogAmount * pow(1.0 - abs(up), 6.0);
    fragColor = vec4(mix(sky, uFogColor, haze), 1.0);
}
)";
