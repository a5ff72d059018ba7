/*
 * GLSL 3.30 sources held as string constants for scene surfaces, full-screen picture passes and
 * the UI. The surface pair shades geometry into a picture; the picture passes share one vertex
 * stage, and the bright pass's output is meant to be blurred and then added to the scene. Vertex
 * inputs have fixed layout locations and uniforms have plain names, so a change to either must be
 * matched in the code that sets up the draw.
 */
#include "engine/render/gl/GlShaders.h"

namespace engine::glsl {

// A matrix input takes one location per column, so a further input could start at 11 at the
// earliest. Normals get their own matrix because uneven scaling in aModel would tilt them.
const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;         // per instance, locations 4 to 7
layout(location = 8) in mat3 aNormalMatrix;  // per instance, locations 8 to 10
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColour;
out vec2 vUv;
void main() {
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
  vNormal = aNormalMatrix * aNormal;
  vColour = aColour;
  vUv = aUv;
}
)";

// Light direction points away from the sun, hence the minus sign, and must have unit length. The
// sky factor runs from 1.0 for a normal pointing straight up to 0.7 for one pointing down.
// Emissive is added after lighting, so shade does not dim it.
const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;
uniform vec4 uColour;
uniform vec3 uEmissive;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  vec4 albedo = texture(uTexture, vUv) * vColour * uColour;
  vec3 rgb = albedo.rgb;
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, -uLightDirection), 0.0);
    // A little more ambient from the sky than from the ground keeps shapes readable.
    float sky = 0.85 + 0.15 * n.y;
    rgb *= uAmbient * sky + uLightColour * sun;
  }
  fragColour = vec4(rgb + uEmissive, albedo.a);
}
)";

// Vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence corners (-1,-1), (3,-1) and (-1,3);
// clipping leaves exactly the target. No vertex buffer is read.
const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform float uGlowStrength;
out vec4 fragColour;
void main() {
  vec3 c = texture(uScene, vUv).rgb + texture(uGlow, vUv).rgb * uGlowStrength;
  fragColour = vec4(c, 1.0);
}
)";

// The glow alone, added over a picture already in the window: the composite's sum without
// reading the picture back.
const char* const kGlowAddFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uGlow;
uniform float uGlowStrength;
out vec4 fragColour;
void main() {
  fragColour = vec4(texture(uGlow, vUv).rgb * uGlowStrength, 0.0);
}
)";

// With a threshold of 0.8, a brightness of 0.9 keeps half the colour. The 0.001 avoids dividing by
// zero at a threshold of 1.
const char* const kBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
out vec4 fragColour;
void main() {
  // Four filtered taps average the 4 × 4 full-size pixels under this quarter-size one.
  vec3 c = 0.25 * (texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb +
                   texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb);
  // By luminance, so white and yellow glow but a deep saturated blue does not.
  float brightness = dot(c, vec3(0.2126, 0.7152, 0.0722));
  float keep = clamp((brightness - uThreshold) / max(1.0 - uThreshold, 0.001), 0.0, 1.0);
  fragColour = vec4(c * keep, 1.0);
}
)";

// The centre weight plus twice the other two makes 1, so blurring keeps overall brightness. The
// in-between offsets need a linearly filtered source.
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColour;
// Nine Gaussian taps in five fetches: each off-centre fetch lands between two texels so
// the filtering weighs both.
const float offset[3] = float[](0.0, 1.3846153846, 3.2307692308);
const float weight[3] = float[](0.2270270270, 0.3162162162, 0.0702702703);
void main() {
  vec3 c = texture(uSource, vUv).rgb * weight[0];
  for (int i = 1; i < 3; ++i) {
    c += texture(uSource, vUv + uStep * offset[i]).rgb * weight[i];
    c += texture(uSource, vUv - uStep * offset[i]).rgb * weight[i];
  }
  fragColour = vec4(c, 1.0);
}
)";

// Positions count from the area's lower left corner: in an 800 pixel wide area, x = 200 lands at
// -0.5.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uArea;
out vec2 vUv;
out vec4 vColour;
void main() {
  gl_Position = vec4(aPosition / uArea * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColour = aColour;
}
)";

// Multiplying the vertex colour by its own alpha makes the output premultiplied: half-transparent
// red over a coverage of 0.5 gives (0.25, 0, 0, 0.25).
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColour;
void main() {
  vec4 t = texture(uTexture, vUv);
  vec4 texel = uMode == 0 ? t : vec4(uMode == 1 ? t.r : t.a);
  fragColour = texel * vec4(vColour.rgb * vColour.a, vColour.a);
}
)";

}  // namespace engine::glsl
