#pragma once
// Makes the render components nameable in object templates. Fields (all optional):
//   Camera:           fieldOfView, near, far, orthographic, orthographicSize, clearColour,
//                     clear ("colour" | "depth" | "nothing"), depth, cullingMask, main
//   Glow:             strength, threshold, radius, enabled
//   DirectionalLight: colour, intensity, ambient
//   MeshRenderer:     mesh (a name, see MeshLibrary, or an inline description), material, layer
//   TrailRenderer:    time, minVertexDistance, maxLength, startWidth, endWidth, startColour,
//                     endColour, alignment ("view" | "flat"), emitting, capacity, material, layer
//   ParticleSystem:   duration, loop, playOnAwake, lifetime, speed, size ([min, max] or one
//                     number), startColour, endColour, endSize, gravity, rate,
//                     bursts [{ "time", "count" }], shape ("point" | "sphere" | "cone"),
//                     radius, angle, worldSpace, capacity, seed, material, layer
//   TextMesh:         text, characterSize, colour, alignment ("left" | "centre" | "right"),
//                     faceCamera, layer
// Colours are [r, g, b(, a)] in 0..1 or "RRGGBB(AA)".

namespace engine {

// Once at start-up (with RegisterPhysicsComponents); calling it again changes nothing.
void RegisterRenderComponents();

}  // namespace engine
