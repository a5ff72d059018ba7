#include "engine/ui/ImageMesh.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// A quad from two corners, position and uv alike.
LocalQuad Box(glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1) {
  return {{p0, {p1.x, p0.y}, p1, {p0.x, p1.y}}, {t0, {t1.x, t0.y}, t1, {t0.x, t1.y}}};
}

int Simple(const UiRect& r, const SpriteInfo& s, LocalQuad* out) {
  out[0] = Box(r.min, r.max, {s.uv.x, s.uv.y}, {s.uv.z, s.uv.w});
  return 1;
}

int Sliced(const UiRect& r, const SpriteInfo& s, bool fillCenter, LocalQuad* out) {
  glm::vec2 size = r.size();
  float l = s.border.x, b = s.border.y, rt = s.border.z, t = s.border.w;
  // A rectangle smaller than its borders shrinks them in proportion, so they never cross.
  if (l + rt > size.x && l + rt > 0) {
    const float k = size.x / (l + rt);
    l *= k;
    rt *= k;
  }
  if (b + t > size.y && b + t > 0) {
    const float k = size.y / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {r.min.x, r.min.x + l, r.max.x - rt, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + b, r.max.y - t, r.max.y};
  const glm::vec2 uvSize{s.uv.z - s.uv.x, s.uv.w - s.uv.y};
  const glm::vec2 ss = glm::max(s.size, glm::vec2(1e-6f));
  const float us[4] = {s.uv.x, s.uv.x + s.border.x / ss.x * uvSize.x, s.uv.z - s.border.z / ss.x * uvSize.x, s.uv.z};
  const float vs[4] = {s.uv.y, s.uv.y + s.border.y / ss.y * uvSize.y, s.uv.w - s.border.w / ss.y * uvSize.y, s.uv.w};
  int n = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      out[n++] = Box({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]});
    }
  }
  return n;
}

int Linear(const UiRect& r, const SpriteInfo& s, bool horizontal, int origin, float amount, LocalQuad* out) {
  glm::vec2 p0 = r.min, p1 = r.max;
  glm::vec2 t0{s.uv.x, s.uv.y}, t1{s.uv.z, s.uv.w};
  const int axis = horizontal ? 0 : 1;
  if (origin == 0) {
    p1[axis] = p0[axis] + (r.max[axis] - r.min[axis]) * amount;
    t1[axis] = t0[axis] + (t1[axis] - t0[axis]) * amount;
  } else {
    p0[axis] = p1[axis] - (r.max[axis] - r.min[axis]) * amount;
    t0[axis] = t1[axis] - (t1[axis] - t0[axis]) * amount;
  }
  out[0] = Box(p0, p1, t0, t1);
  return 1;
}

// Each quarter is the square between the centre (0, 0), the side the sweep comes from (a
// axis) and the side it goes to (b axis), in fractions of the half size; angles are taken
// in those fractions, so a corner is always at 45 degrees whatever the rectangle's shape.
int Radial(const UiRect& r, const SpriteInfo& s, int origin, bool clockwise, float amount, LocalQuad* out) {
  static const glm::vec2 kStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const glm::vec2 centre = r.center(), half = r.size() * 0.5f;
  const glm::vec2 uvCentre{(s.uv.x + s.uv.z) * 0.5f, (s.uv.y + s.uv.w) * 0.5f};
  const glm::vec2 uvHalf{(s.uv.z - s.uv.x) * 0.5f, (s.uv.w - s.uv.y) * 0.5f};
  // Clockwise seen on screen (y up): down, left, up, right.
  auto turn = [clockwise](glm::vec2 d) { return clockwise ? glm::vec2(d.y, -d.x) : glm::vec2(-d.y, d.x); };
  glm::vec2 a = kStart[origin & 3];
  const float sweep = amount * 360.0f;
  int n = 0;
  for (int q = 0; q < 4; ++q, a = turn(a)) {
    const glm::vec2 b = turn(a);
    const float deg = std::fmin(std::fmax(sweep - 90.0f * static_cast<float>(q), 0.0f), 90.0f);
    if (deg <= 0.0f) break;
    glm::vec2 k[4];  // corners in (a, b) fractions
    k[0] = {0, 0};
    k[1] = {1, 0};
    if (deg >= 90.0f) {
      k[2] = {1, 1};
      k[3] = {0, 1};
    } else if (deg <= 45.0f) {
      k[2] = {1, std::tan(deg * kPi / 180.0f)};
      k[3] = k[2];
    } else {
      k[2] = {1, 1};
      k[3] = {std::tan((90.0f - deg) * kPi / 180.0f), 1};
    }
    LocalQuad& quad = out[n++];
    for (int i = 0; i < 4; ++i) {
      quad.pos[i] = centre + (a * k[i].x + b * k[i].y) * half;
      quad.uv[i] = uvCentre + (a * k[i].x + b * k[i].y) * uvHalf;
    }
  }
  return n;
}

}  // namespace

int BuildImageQuads(const ImageShape& shape, const UiRect& rect, const SpriteInfo& sprite,
                    LocalQuad (&out)[kMaxImageQuads]) {
  switch (shape.type) {
    case ImageType::Simple:
      return Simple(rect, sprite, out);
    case ImageType::Sliced:
      if (sprite.border == glm::vec4(0.0f)) return Simple(rect, sprite, out);
      return Sliced(rect, sprite, shape.fillCenter, out);
    case ImageType::Filled: {
      float amount = shape.amount;
      if (!(amount > 0.0f)) return 0;  // also NaN
      if (amount > 1.0f) amount = 1.0f;
      switch (shape.method) {
        case FillMethod::Horizontal: return Linear(rect, sprite, true, shape.origin & 1, amount, out);
        case FillMethod::Vertical: return Linear(rect, sprite, false, shape.origin & 1, amount, out);
        case FillMethod::Radial360: return Radial(rect, sprite, shape.origin, shape.clockwise, amount, out);
      }
      return 0;
    }
  }
  return 0;
}

}  // namespace engine
