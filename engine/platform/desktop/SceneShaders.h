#pragma once
// GLSL sources of the 3D pass: lit primitives, their shadow depth, and the
// sky gradient. Attribute locations match PrimitiveBuffers.
namespace Corvel::Desktop::SceneShaders {

// Lighting is worked out per vertex: tiles are flat boxes, so their faces
// come out the same as per pixel, and the software rasterizer of build
// machines pays per pixel only for the shadow look-up. Hemispheric ambient
// (a little brighter from above, darker from below, which reads as soft
// occlusion under things) plus one directional light; each vertex carries
// its colour in full light and in shadow.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in float aReceive;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform int uShadows;
out vec4 vLit;
out vec3 vShaded;
out vec3 vShadow;
out float vReceive;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  float diffuse = max(dot(n, uToLight), 0.0);
  vec3 ambient = uAmbient * mix(0.7, 1.1, n.y * 0.5 + 0.5);
  vec3 direct = uLightColor * diffuse;
  vLit = vec4(min(aColor.rgb * (ambient + direct), vec3(1.0)), aColor.a);
  vShaded = min(aColor.rgb * (ambient + direct * (1.0 - uShadowStrength)), vec3(1.0));
  // Faces turned from the light are as dark as shadow already.
  vReceive = (uShadows == 1 && diffuse > 0.0) ? aReceive : 0.0;
  vShadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

// Each shader source follows this line; the renderer may put defines between.
inline constexpr const char* kVersion = "#version 330 core\n";

// One shadow look-up per pixel. On graphics cards (SOFT_SHADOWS) four
// filtered taps soften the edges; a software rasterizer pays several
// milliseconds a frame for that, so there one unfiltered tap is taken.
inline constexpr const char* kMeshFragment = R"(
in vec4 vLit;
in vec3 vShaded;
in vec3 vShadow;
in float vReceive;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
void main() {
  if (vReceive < 0.5 || vShadow.z >= 1.0) {
    fragColor = vLit;
    return;
  }
#ifdef SOFT_SHADOWS
  float lit = 0.0;
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(-0.75, -0.25) * uShadowTexel, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(0.25, -0.75) * uShadowTexel, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(0.75, 0.25) * uShadowTexel, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(-0.25, 0.75) * uShadowTexel, vShadow.z));
  lit *= 0.25;
#else
  float lit = texture(uShadowMap, vShadow);
#endif
  fragColor = vec4(mix(vShaded, vLit.rgb, lit), vLit.a);
}
)";

// Meshes that take no shadow (a wide ground) only show their lit colour.
inline constexpr const char* kMeshPlainFragment = R"(#version 330 core
in vec4 vLit;
out vec4 fragColor;
void main() { fragColor = vLit; }
)";

inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// A grid over the whole viewport on the far plane. The view direction is
// linear across the screen (forward plus the screen's right and up scaled to
// the field of view); each grid vertex blends the sky by the elevation of
// its direction as SkyMaterial::Sample does, and pixels only take the
// colour between, which keeps the sky nearly free to draw.
inline constexpr const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aNdc;
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 vColor;
void main() {
  vec3 direction = uForward + uRight * aNdc.x + uUp * aNdc.y;
  float e = clamp(normalize(direction).y, -1.0, 1.0);
  vColor = e >= 0.0 ? mix(uHorizon, uTop, sqrt(e)) : mix(uHorizon, uBottom, sqrt(-e));
  gl_Position = vec4(aNdc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

} // namespace Corvel::Desktop::SceneShaders
