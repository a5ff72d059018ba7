/*
 * Draws a UI command list over the game's area of the window. Draw first turns every command into
 * textured quads in the batcher, fetching or uploading textures on the way, then streams the
 * vertices and issues one draw call per batch. Sprite textures are kept by id until Destroy, while
 * text lines share a limited cache whose entries are reused by age. Since the GL draws come after
 * all commands are batched, a texture already used in the current frame must not be overwritten.
 * Init has to succeed before Draw does anything.
 */
#include "engine/render/gl/GlUiPass.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/UiPictures.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/text/TextRaster.h"

namespace engine {
namespace {

// Sprites sit four texels apart in their atlas: two mip levels below the full one still
// keep neighbours apart.
constexpr int kAtlasMipLevels = 2;

}  // namespace

// Starts from a clean slate, so it can be called again. If the shaders do not build, ready_ stays
// false and Draw returns early.
bool GlUiPass::Init() {
  Destroy();
  if (!program_.Build("ui", glsl::kUiVertex, glsl::kUiFragment)) return false;
  uArea_ = program_.Uniform("uArea");
  uTexture_ = program_.Uniform("uTexture");
  uMode_ = program_.Uniform("uMode");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  // The vertex array records the attribute layout together with vbo_, so Draw only needs to bind
  // vao_.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, colour)));
  glBindVertexArray(0);
  white_ = GlTextureCache::Upload(*BuiltinImage("White"), false);
  glyphs_ = GlTextureCache::Upload(*BuiltinImage("Glyphs"), false);
  pictures_.reserve(8);
  // The cache never grows past this size, so adding an entry does not move the others.
  texts_.reserve(kTextCacheSize);
  batcher_.Reserve(2048);
  ready_ = true;
  return true;
}

// A missing picture is remembered under white_'s name, so that name can be deleted more than once
// here; OpenGL ignores names no longer in use.
void GlUiPass::Destroy() {
  for (const Picture& p : pictures_) glDeleteTextures(1, &p.texture);
  pictures_.clear();
  for (const TextEntry& t : texts_) glDeleteTextures(1, &t.texture);
  texts_.clear();
  if (white_) glDeleteTextures(1, &white_);
  if (glyphs_) glDeleteTextures(1, &glyphs_);
  white_ = glyphs_ = 0;
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vbo_ = vao_ = 0;
  capacity_ = 0;
  program_.Destroy();
  ready_ = false;
}

// Id 0 means no picture: the white texture leaves the sprite's own colour. Other ids are looked up
// at the source once and then served from pictures_.
unsigned GlUiPass::SpriteTexture(uint32_t id) {
  if (id == 0) return white_;
  for (const Picture& p : pictures_) {
    if (p.id == id) return p.texture;
  }
  UiPictureSource* source = GetUiPictureSource();
  const Image* image = source ? source->Picture(id) : nullptr;
  unsigned texture = white_;
  if (image && image->width > 0 && image->height > 0) {
    texture = GlTextureCache::Upload(*image, false, kAtlasMipLevels);
    source->Uploaded(id);
  } else {
    Log::Error("ui: no picture for sprite texture " + std::to_string(id) + "; it shows plain colour");
  }
  // Remembered either way, so a missing picture is reported once.
  pictures_.push_back({id, texture});
  return texture;
}

// Null tells Draw to build the line from the glyph atlas, and nothing_ stands for a line that
// yielded no picture. Otherwise the result is a cache entry whose texture holds the line,
// rasterized at its size in window pixels.
const GlUiPass::TextEntry* GlUiPass::TextTexture(const DrawCmd& cmd, float pixelsPerUnit) {
  TextRaster* raster = GetTextRaster();
  if (!raster) return nullptr;
  // Asked every frame: the raster finds a line it has drawn before without drawing it
  // again, and its key also changes when the font behind a line does (a new language).
  TextImage img;
  if (!raster->Render(cmd.text, cmd.font, cmd.fontSize * pixelsPerUnit, img) || !img.alpha || img.width <= 0 ||
      img.height <= 0) {
    return &nothing_;
  }
  TextEntry* slot = nullptr;
  for (TextEntry& t : texts_) {
    if (t.key == img.key) {
      t.lastFrame = frame_;
      return &t;
    }
    // Remembers the entry unused for longest, passing over those of this frame because waiting
    // batches refer to their textures. In frame 10, entries last used in 10, 7 and 9 offer the one
    // from 7.
    if (t.lastFrame != frame_ && (!slot || t.lastFrame < slot->lastFrame)) slot = &t;
  }
  // A free place is preferred to evicting. Filtering and wrapping belong to the texture object, so
  // a reused entry keeps them.
  if (texts_.size() < kTextCacheSize) {
    slot = &texts_.emplace_back();
    glGenTextures(1, &slot->texture);
    glBindTexture(GL_TEXTURE_2D, slot->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Every line of this frame is still needed: this one falls back to the glyphs.
  if (!slot) return nullptr;
  slot->key = img.key;
  slot->lastFrame = frame_;
  slot->drawn = true;
  glBindTexture(GL_TEXTURE_2D, slot->texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, img.width, img.height, 0, GL_RED, GL_UNSIGNED_BYTE, img.alpha);
  return slot;
}

void GlUiPass::Draw(const DrawList& list, const PixelArea& area, int windowWidth, int windowHeight) {
  (void)windowWidth;
  drawCalls_ = 0;
  fullScreenSprites_ = 0;
  spriteCoverage_ = 0.0f;
  if (!ready_ || list.cmds.empty() || area.width <= 0 || area.height <= 0) return;
  const glm::vec2 canvas = list.canvasSize;
  const float canvasArea = canvas.x > 0.0f && canvas.y > 0.0f ? canvas.x * canvas.y : 1.0f;
  // Advanced before any text is looked up, which frees the entries of earlier frames for reuse.
  ++frame_;
  // An area 1500 pixels wide over a canvas of 750 units gives 2 pixels per unit. Width alone sets
  // the scale.
  const float ppu = static_cast<float>(area.width) / (list.canvasSize.x > 0.0f ? list.canvasSize.x : 750.0f);
  batcher_.Begin(ppu);
  for (const DrawCmd& cmd : list.cmds) {
    if (cmd.kind == DrawKind::Sprite) {
      // Coverage uses the sprite's bounding box cut to the canvas, so a rotated sprite counts for
      // more than it fills and cmd.clip is not considered. Overlapping sprites add up, and the sum
      // can exceed 1.
      const glm::vec2 lo = glm::max(glm::min(glm::min(cmd.pos[0], cmd.pos[1]), glm::min(cmd.pos[2], cmd.pos[3])), glm::vec2(0.0f));
      const glm::vec2 hi = glm::min(glm::max(glm::max(cmd.pos[0], cmd.pos[1]), glm::max(cmd.pos[2], cmd.pos[3])), canvas);
      if (hi.x > lo.x && hi.y > lo.y) spriteCoverage_ += (hi.x - lo.x) * (hi.y - lo.y) / canvasArea;
      // One unit of slack on each side still counts a sprite as full-screen.
      if (lo.x <= 1.0f && lo.y <= 1.0f && hi.x >= canvas.x - 1.0f && hi.y >= canvas.y - 1.0f) ++fullScreenSprites_;
      batcher_.Quad(cmd.pos, cmd.uv, cmd.colour, SpriteTexture(cmd.texture), UiTexMode::Rgba, cmd.clip);
      continue;
    }
    const TextEntry* line = TextTexture(cmd, ppu);
    if (!line) {
      AddGlyphText(batcher_, cmd, glyphs_);
    } else if (line->drawn) {
      // The line's picture has its first row at the top; the quad's v runs upwards.
      const glm::vec2 uv[4] = {{cmd.uv[0].x, 1.0f - cmd.uv[0].y}, {cmd.uv[1].x, 1.0f - cmd.uv[1].y},
                               {cmd.uv[2].x, 1.0f - cmd.uv[2].y}, {cmd.uv[3].x, 1.0f - cmd.uv[3].y}};
      batcher_.Quad(cmd.pos, uv, cmd.colour, line->texture, UiTexMode::Coverage, cmd.clip);
    }
  }
  const std::vector<UiVertex>& vertices = batcher_.vertices();
  if (vertices.empty()) return;

  const size_t bytes = vertices.size() * sizeof(UiVertex);
  Stream(vbo_, capacity_, vertices.data(), bytes);

  // The window counts rows from the top, OpenGL from the bottom.
  const int areaY = windowHeight - area.y - area.height;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(area.x, areaY, area.width, area.height);
  // Quads are layered purely by list order, so neither depth nor winding may reject them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Matches the premultiplied output of kUiFragment; a source factor of alpha would apply
  // transparency twice.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(uArea_, static_cast<float>(area.width), static_cast<float>(area.height));
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  // These starting values make the first batch set its texture and mode. Scissoring is taken to be
  // off on entry, since only changes are sent.
  unsigned boundTexture = 0;
  int mode = -1;
  bool scissor = false;
  for (const UiBatch& b : batcher_.batches()) {
    if (b.texture != boundTexture) {
      glBindTexture(GL_TEXTURE_2D, b.texture);
      boundTexture = b.texture;
    }
    if (static_cast<int>(b.mode) != mode) {
      mode = static_cast<int>(b.mode);
      glUniform1i(uMode_, mode);
    }
    if (b.clipped != scissor) {
      if (b.clipped) {
        glEnable(GL_SCISSOR_TEST);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      scissor = b.clipped;
    }
    // Scissor boxes are in window pixels and ignore the viewport, so the area's corner is added to
    // a clip counted from its lower left.
    if (b.clipped) glScissor(area.x + b.clip[0], areaY + b.clip[1], b.clip[2], b.clip[3]);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // The last batch may have been clipped, and a scissor left on would also cut later clears and
  // blits.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace engine
