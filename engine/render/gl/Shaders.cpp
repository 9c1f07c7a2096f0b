/*
 * Keeps the GLSL text of six programs as `Source` values, with the pieces that several of them
 * need factored into shared strings. Matte and Polished both light a surface and then apply the
 * emission, flash, fog and haze that `Veil` folds into one multiply and one add. Matte does it all
 * at the vertices, while Polished carries the normal to the fragment stage for a rim and a
 * highlight. Depth repeats their position arithmetic so that its depths match. Sky and Shadow take
 * no vertex data and build their corners from gl_VertexID.
 */
#include "engine/render/gl/Shaders.h"

namespace Engine::Shaders {

namespace {

// A `glow` of 1 turns the light plain white, so the paint shows unlit. `Over` scales the kept
// share in `a` and blends the added colour in `rgb`, so layers chain in the order of the calls: a
// flash of 0.25 and then fog of 0.5 take `a` from 1 to 0.75 to 0.375. An exponential density of
// 0.01 alone gives fog 0.5 at range 100, as exp2(-1) is 0.5. Fog and haze paint black when
// blending.y is 0, so an additive surface fades with distance instead of adding the fog's colour.
constexpr const char* Surface = R"(
uniform mat4 viewProjection;
uniform vec3 toKey, keyColor, toFill, fillColor, ambientSky, ambientGround, rimColor;
// xyz is the way to an orthographic camera, and w is 1 for a perspective one.
uniform vec4 eye;
// Linear start and slope, then exponential and squared density.
uniform vec4 fogShape;
uniform vec3 fogColor;
uniform vec4 hazeColor;
uniform vec2 hazeShape;

uniform vec4 flash;
uniform vec3 emission;
uniform float glow, rim, gloss, fogShare, twoSided;
// How much the vertices' alpha counts, and 0 to add to the picture in place of covering it.
uniform vec2 blending;

vec3 Light(vec3 normal) {
    float facing = dot(normal, toKey);
    float ramp = 0.6 * smoothstep(-0.05, 0.4, facing) + 0.4 * max(facing, 0.0);
    vec3 light = mix(ambientGround, ambientSky, normal.y * 0.5 + 0.5) + keyColor * ramp +
                 fillColor * max(dot(normal, toFill), 0.0);
    return mix(light, vec3(1.0), glow);
}

vec3 ToEye(vec3 place) {
    return normalize(eye.xyz - place * eye.w);
}

vec4 Over(vec4 below, vec3 paint, float amount) {
    return vec4(mix(below.rgb, paint, amount), below.a * (1.0 - amount));
}

// All that comes after lighting, as "multiply by a, then add rgb".
vec4 Veil(vec3 place) {
    float range = length(place);
    float fog = 1.0 - exp2(-range * (fogShape.z + range * fogShape.w)) +
                clamp((range - fogShape.x) * fogShape.y, 0.0, 1.0);
    float haze = hazeColor.a * clamp((-place.y - hazeShape.x) * hazeShape.y, 0.0, 1.0);
    vec4 veil = Over(vec4(emission, 1.0), flash.rgb, flash.a);
    veil = Over(veil, fogColor * blending.y, fog * fogShare);
    return Over(veil, hazeColor.rgb * blending.y, haze * fogShare);
}
)";

// One drawing of a mesh, of many that share its vertices: where it stands relative to the
// camera, and the material's colour times its tint.
constexpr const char* Instance = R"(
layout(location = 3) in mat4 toView;
layout(location = 7) in mat3 normalToView;
layout(location = 10) in vec4 color;
)";

// With `twoSided` at 0 the product is never negative and the normal stays as it is; at 1 a normal
// that points away from the eye is flipped. Just the sign of the dot product counts, so `toEye`
// may have any length.
constexpr const char* LitInstance = R"(
vec3 FacingNormal(vec3 normal, vec3 toEye) {
    vec3 turned = normalize(normalToView * normal);
    return twoSided * dot(turned, toEye) < 0.0 ? -turned : turned;
}

float Opacity(float vertexAlpha) {
    return color.a * mix(1.0, vertexAlpha, blending.x);
}
)";

} // namespace

// The colour leaves already multiplied by its opacity, for a blend of one and one minus source
// alpha. An opacity of 0.5 gives alpha 0.5 when blending.y is 1, but alpha 0 when it is 0, which
// adds to the picture and hides nothing. The expression for gl_Position has to stay the same as in
// Polished and Depth, or their depths may differ.
const Source Matte{Surface,
                   {Instance, LitInstance},
                   R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
out vec4 shade;
invariant gl_Position;

void main() {
    vec4 place = toView * vec4(position, 1.0);
    vec3 lit = paint.rgb * color.rgb * Light(FacingNormal(normal, eye.xyz - place.xyz * eye.w));
    vec4 veil = Veil(place.xyz);
    shade = vec4(lit * veil.a + veil.rgb, blending.y) * Opacity(paint.a);
    gl_Position = viewProjection * place;
}
)",
                   R"(
in vec4 shade;
out vec4 result;

void main() {
    result = shade;
}
)"};

// Interpolation shortens the normal, so the fragment stage makes it a unit vector again before
// lighting. The rim starts where the normal is 60 degrees from the eye, as 1 - 0.5 is 0.5, and is
// stronger on surfaces that face up. The highlight compares the normal with the direction halfway
// between key light and eye. `Veil` comes last, so fog covers rim and highlight too.
const Source Polished{Surface,
                      {Instance, LitInstance},
                      R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
out vec4 albedo, veil;
out vec3 facing, toEye;
invariant gl_Position;

void main() {
    vec4 place = toView * vec4(position, 1.0);
    toEye = ToEye(place.xyz);
    facing = FacingNormal(normal, toEye);
    albedo = vec4(paint.rgb * color.rgb, Opacity(paint.a));
    veil = Veil(place.xyz);
    gl_Position = viewProjection * place;
}
)",
                      R"(
in vec4 albedo, veil;
in vec3 facing, toEye;
out vec4 result;

void main() {
    vec3 normal = normalize(facing);
    vec3 lit = albedo.rgb * Light(normal);

    float edge = smoothstep(0.5, 0.95, 1.0 - dot(normal, toEye));
    lit += rimColor * (0.4 + 0.6 * albedo.rgb) * (rim * edge * (0.7 + 0.3 * normal.y));

    float highlight = smoothstep(0.93, 0.99, dot(normal, normalize(toKey + toEye)));
    lit = mix(lit, rimColor, gloss * highlight * highlight);

    result = vec4(lit * veil.a + veil.rgb, blending.y) * albedo.a;
}
)"};

// Places a surface exactly where the two lit programs do, which the invariance guarantees, and
// computes nothing else.
const Source Depth{"",
                   {Instance, ""},
                   R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
invariant gl_Position;

void main() {
    vec4 place = toView * vec4(position, 1.0);
    gl_Position = viewProjection * place;
}
)",
                   R"(
out vec4 result;

void main() {
    result = vec4(0.0);
}
)"};

// Positions go straight through `viewProjection` with no instance matrix, and the vertex colour
// multiplies the texture, alpha included.
const Source Quads{"",
                   {"", ""},
                   R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
out vec2 uv;
out vec4 tint;

void main() {
    uv = corner;
    tint = paint;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)",
                   R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
    result = texture(picture, uv) * tint;
}
)"};

// Needs six vertices for each cell, so 1536 for a grid of 16 by 16. Vertex 100 is then in cell 16,
// the first of the second row, and takes corner 4, which gives grid point (1, 2) and screen point
// (-0.875, -0.75). Having z equal to w puts the sky at the far end of the depth range. The `min`
// keeps rounding from pushing the cosine past 1, where acos is undefined.
const Source Sky{"",
                 {"", ""},
                 R"(
// Turns (x, y, 1) of the screen into a direction in the world.
uniform mat3 toDirection;
uniform vec3 top, horizon, bottom, toSun;
uniform vec4 sunGlow;
uniform float cells, spread, sunSize;
out vec3 shade;

void main() {
    const vec2 corners[6] =
        vec2[](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
    int cell = gl_VertexID / 6;
    vec2 grid = vec2(cell % int(cells), cell / int(cells)) + corners[gl_VertexID % 6];
    vec2 point = grid / cells * 2.0 - 1.0;
    vec3 direction = normalize(toDirection * vec3(point, 1.0));

    float height = clamp(asin(direction.y) / spread, -1.0, 1.0);
    shade = mix(horizon, height > 0.0 ? top : bottom, smoothstep(0.0, 1.0, abs(height)));
    float fromSun = acos(min(dot(direction, toSun), 1.0)) / sunSize;
    shade += (1.0 - shade) * sunGlow.rgb * (sunGlow.a * exp(-3.0 * fromSun * fromSun));
    gl_Position = vec4(point, 1.0, 1.0);
}
)",
                 R"(
in vec3 shade;
out vec4 result;

void main() {
    result = vec4(shade, 1.0);
}
)"};

// Vertices 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), the order of a triangle strip.
// `gap` is the distance to the nearest capsule's edge, negative inside it, so overlapping capsules
// merge and do not darken twice. At the edge itself the shadow has half its strength. `count` must
// not exceed 12, the size of the arrays.
const Source Shadow{"",
                    {"", ""},
                    R"(
uniform mat4 viewProjection;
uniform vec3 origin, right, up;
// The smallest and the largest corner.
uniform vec4 area;
out vec2 place;

void main() {
    place = mix(area.xy, area.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = viewProjection * vec4(origin + right * place.x + up * place.y, 1.0);
}
)",
                    R"(
// The start of each capsule and the way to its end; its radius and one over its length squared.
uniform vec4 segments[12];
uniform vec2 sizes[12];
uniform int count;
uniform float softness;
uniform vec4 color;
in vec2 place;
out vec4 result;

void main() {
    float gap = 1e3;
    for (int i = 0; i < count; ++i) {
        vec2 offset = place - segments[i].xy;
        float along = clamp(dot(offset, segments[i].zw) * sizes[i].y, 0.0, 1.0);
        gap = min(gap, length(offset - segments[i].zw * along) - sizes[i].x);
    }
    result = vec4(color.rgb, 1.0) * (color.a * (1.0 - smoothstep(-softness, softness, gap)));
}
)"};

} // namespace Engine::Shaders
