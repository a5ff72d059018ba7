#pragma once
// The renderer's GLSL sources.

namespace engine::glsl {

// Meshes, trails, particles and text: vertex colour × material colour × texture, lit by
// the sun and the ambient light unless unlit, plus the emissive colour.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;

// One triangle over the whole target, with texture coordinates 0..1.
extern const char* const kFullScreenVertex;
extern const char* const kGlowAddFragment;
// The scene with its glow added.
extern const char* const kCompositeFragment;
// What is brighter than the threshold, at a quarter of the size.
extern const char* const kBrightFragment;
// A nine-tap Gaussian blur along one direction.
extern const char* const kBlurFragment;

// The UI pass: quads in the game area's pixels, a texture read as premultiplied colour or
// as coverage, tinted by the straight vertex colour; blended as premultiplied.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::glsl
