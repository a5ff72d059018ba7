#include "engine/render/mesh/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::meshes {
namespace {

constexpr float kPi = glm::pi<float>();

int Segments(int n) { return std::clamp(n, 3, 128); }
int Rings(int n) { return std::clamp(n, 1, 64); }
float Size(float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; }

// One face direction of a box: normal n with in-face axes u, v where u × v = n, so
// corners walked -u-v, +u-v, +u+v, -u+v run counter-clockwise seen from the front.
struct Face {
  glm::vec3 n, u, v;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

void Quad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Coordinates along one axis of a rounded box: from -h to h, with `segments` steps over
// each rounded end whose angles are evenly spread over the half of the rounding that
// this face covers (the neighbouring face covers the other half).
void RoundedSamples(float h, float r, int segments, std::vector<float>& out) {
  out.clear();
  const float inner = h - r;
  for (int k = segments; k >= 0; --k) out.push_back(-inner - r * std::tan(kPi * 0.25f * float(k) / float(segments)));
  for (int k = 0; k <= segments; ++k) out.push_back(inner + r * std::tan(kPi * 0.25f * float(k) / float(segments)));
}

}  // namespace

Mesh Box(const glm::vec3& size, const glm::vec4& colour) {
  const glm::vec3 h = glm::vec3(Size(size.x), Size(size.y), Size(size.z)) * 0.5f;
  Mesh m;
  m.vertices.reserve(24);
  m.indices.reserve(36);
  for (const Face& f : kFaces) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      Vertex v;
      v.position = (f.n + f.u * c[0] + f.v * c[1]) * h;
      v.normal = f.n;
      v.colour = colour;
      v.uv = {c[0] * 0.5f + 0.5f, c[1] * 0.5f + 0.5f};
      m.vertices.push_back(v);
    }
    Quad(m, base, base + 1, base + 2, base + 3);
  }
  m.Commit();
  return m;
}

Mesh RoundedBox(const glm::vec3& size, float radius, int segments, const glm::vec4& colour) {
  const glm::vec3 h = glm::vec3(Size(size.x), Size(size.y), Size(size.z)) * 0.5f;
  const float r = std::min(Size(radius), std::min({h.x, h.y, h.z}));
  if (!(r > 0.0f)) return Box(size, colour);
  segments = std::clamp(segments, 1, 32);
  const glm::vec3 inner = h - glm::vec3(r);
  Mesh m;
  std::vector<float> su, sv;
  for (const Face& f : kFaces) {
    const float hu = glm::dot(glm::abs(f.u), h), hv = glm::dot(glm::abs(f.v), h), hn = glm::dot(glm::abs(f.n), h);
    RoundedSamples(hu, r, segments, su);
    RoundedSamples(hv, r, segments, sv);
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const uint32_t columns = static_cast<uint32_t>(su.size());
    for (float b : sv) {
      for (float a : su) {
        const glm::vec3 p = f.n * hn + f.u * a + f.v * b;
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        const glm::vec3 n = glm::normalize(p - core);
        Vertex v;
        v.position = core + n * r;
        v.normal = n;
        v.colour = colour;
        v.uv = {a / hu * 0.5f + 0.5f, b / hv * 0.5f + 0.5f};
        m.vertices.push_back(v);
      }
    }
    for (uint32_t j = 0; j + 1 < sv.size(); ++j) {
      for (uint32_t i = 0; i + 1 < columns; ++i) {
        const uint32_t a = base + j * columns + i;
        Quad(m, a, a + 1, a + 1 + columns, a + columns);
      }
    }
  }
  // Where the flat part of a side has no width (radius = half the side) its two rows
  // meet, and their quads have no area.
  std::vector<uint32_t> kept;
  kept.reserve(m.indices.size());
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const glm::vec3& a = m.vertices[m.indices[t]].position;
    const glm::vec3& b = m.vertices[m.indices[t + 1]].position;
    const glm::vec3& c = m.vertices[m.indices[t + 2]].position;
    if (glm::length(glm::cross(b - a, c - a)) <= 1e-10f) continue;
    kept.insert(kept.end(), {m.indices[t], m.indices[t + 1], m.indices[t + 2]});
  }
  m.indices = std::move(kept);
  m.Commit();
  return m;
}

Mesh Cylinder(float radius, float height, int segments, const glm::vec4& colour, bool capped) {
  const float r = Size(radius), hh = Size(height) * 0.5f;
  segments = Segments(segments);
  Mesh m;
  // Side: one extra column closes the seam with its own texture coordinate.
  for (int k = 0; k <= segments; ++k) {
    const float a = 2.0f * kPi * float(k) / float(segments);
    const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
    for (int row = 0; row < 2; ++row) {
      Vertex v;
      v.position = dir * r + glm::vec3(0, row ? hh : -hh, 0);
      v.normal = dir;
      v.colour = colour;
      v.uv = {float(k) / float(segments), float(row)};
      m.vertices.push_back(v);
    }
  }
  for (uint32_t k = 0; k < static_cast<uint32_t>(segments); ++k) {
    const uint32_t b = k * 2;
    Quad(m, b, b + 2, b + 3, b + 1);
  }
  if (capped) {
    for (int side = 0; side < 2; ++side) {
      const float y = side ? hh : -hh;
      const glm::vec3 n(0, side ? 1.0f : -1.0f, 0);
      const uint32_t centre = static_cast<uint32_t>(m.vertices.size());
      m.vertices.push_back({{0, y, 0}, n, colour, {0.5f, 0.5f}});
      for (int k = 0; k < segments; ++k) {
        const float a = 2.0f * kPi * float(k) / float(segments);
        const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
        m.vertices.push_back({dir * r + glm::vec3(0, y, 0), n, colour, {dir.x * 0.5f + 0.5f, dir.z * 0.5f + 0.5f}});
      }
      for (uint32_t k = 0; k < static_cast<uint32_t>(segments); ++k) {
        const uint32_t p = centre + 1 + k;
        const uint32_t q = centre + 1 + (k + 1) % static_cast<uint32_t>(segments);
        if (side) {
          m.indices.insert(m.indices.end(), {centre, p, q});
        } else {
          m.indices.insert(m.indices.end(), {centre, q, p});
        }
      }
    }
  }
  m.Commit();
  return m;
}

namespace {

// Rows of a sphere-like surface from the top pole down; each row has a radius, a height
// and a normal's vertical part. Rows at a pole (radius 0) get fan triangles only.
struct Row {
  float ringRadius, y;
  float normalY, normalXZ;
};

Mesh Revolve(const std::vector<Row>& rows, int segments, const glm::vec4& colour) {
  Mesh m;
  const uint32_t columns = static_cast<uint32_t>(segments) + 1;
  for (size_t j = 0; j < rows.size(); ++j) {
    const Row& row = rows[j];
    for (int k = 0; k <= segments; ++k) {
      const float a = 2.0f * kPi * float(k) / float(segments);
      const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
      Vertex v;
      v.position = dir * row.ringRadius + glm::vec3(0, row.y, 0);
      v.normal = glm::normalize(dir * row.normalXZ + glm::vec3(0, row.normalY, 0));
      v.colour = colour;
      v.uv = {float(k) / float(segments), 1.0f - float(j) / float(rows.size() - 1)};
      m.vertices.push_back(v);
    }
  }
  for (uint32_t j = 0; j + 1 < rows.size(); ++j) {
    const bool topPole = rows[j].ringRadius <= 0.0f;
    const bool bottomPole = rows[j + 1].ringRadius <= 0.0f;
    for (uint32_t k = 0; k < static_cast<uint32_t>(segments); ++k) {
      const uint32_t tl = j * columns + k, tr = tl + 1, bl = tl + columns, br = bl + 1;
      if (!bottomPole) m.indices.insert(m.indices.end(), {bl, br, tr});
      if (!topPole) m.indices.insert(m.indices.end(), {bl, tr, tl});
    }
  }
  m.Commit();
  return m;
}

void Hemisphere(std::vector<Row>& rows, float r, float centreY, int rings, bool top) {
  for (int j = 0; j <= rings; ++j) {
    // Top: from the pole to the equator; bottom: from the equator to the pole.
    const float phi = top ? 0.5f * kPi * float(j) / float(rings) : 0.5f * kPi * (1.0f + float(j) / float(rings));
    const float c = std::cos(phi), s = std::sin(phi);
    rows.push_back({(top && j == 0) || (!top && j == rings) ? 0.0f : s * r, centreY + c * r, c, s});
  }
}

}  // namespace

Mesh Sphere(float radius, int segments, int rings, const glm::vec4& colour) {
  const float r = Size(radius);
  segments = Segments(segments);
  rings = std::max(2, Rings(rings));
  std::vector<Row> rows;
  for (int j = 0; j <= rings; ++j) {
    const float phi = kPi * float(j) / float(rings);
    const float c = std::cos(phi), s = std::sin(phi);
    rows.push_back({j == 0 || j == rings ? 0.0f : s * r, c * r, c, s});
  }
  return Revolve(rows, segments, colour);
}

Mesh Capsule(float radius, float height, int segments, int rings, const glm::vec4& colour) {
  const float r = Size(radius);
  const float half = std::max(Size(height) * 0.5f - r, 0.0f);
  segments = Segments(segments);
  rings = Rings(rings);
  // Without a straight part the two equators would meet in a band of no height.
  if (!(half > 0.0f)) return Sphere(r, segments, 2 * rings, colour);
  std::vector<Row> rows;
  Hemisphere(rows, r, half, rings, true);
  Hemisphere(rows, r, -half, rings, false);
  return Revolve(rows, segments, colour);
}

namespace {

// A flat polygon of n corners in the YZ plane at x, facing +x or -x, with a facet edge
// lying flat at the bottom; a fan from one corner, as a convex polygon needs no centre.
void SidePolygon(Mesh& m, float x, float circumradius, int n, float facing, const glm::vec4& colour) {
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  const glm::vec3 normal(facing, 0.0f, 0.0f);
  for (int k = 0; k < n; ++k) {
    const float a = 2.0f * kPi * (float(k) + 0.5f) / float(n);
    const glm::vec2 p(-std::cos(a), std::sin(a));
    const glm::vec2 uv(p.y * 0.5f + 0.5f, p.x * 0.5f + 0.5f);
    m.vertices.push_back({{x, p.x * circumradius, p.y * circumradius}, normal, colour, uv});
  }
  for (uint32_t k = 1; k + 1 < static_cast<uint32_t>(n); ++k) {
    if (facing > 0.0f) {
      m.indices.insert(m.indices.end(), {base, base + k + 1, base + k});
    } else {
      m.indices.insert(m.indices.end(), {base, base + k, base + k + 1});
    }
  }
}

Mesh OneSidedWheel(float r, float w, int segments, const glm::vec4& tyre, const glm::vec4& hub, float side) {
  const int n = segments;
  const float corner = r / std::cos(kPi / float(n));
  Mesh m;
  // The tread: one flat facet per side, each with its own normal so the facets read as such.
  for (int k = 0; k < n; ++k) {
    const float a0 = 2.0f * kPi * (float(k) + 0.5f) / float(n), a1 = 2.0f * kPi * (float(k) + 1.5f) / float(n);
    const float mid = 2.0f * kPi * (float(k) + 1.0f) / float(n);
    const glm::vec3 normal(0.0f, -std::cos(mid), std::sin(mid));
    const uint32_t b = static_cast<uint32_t>(m.vertices.size());
    for (float a : {a0, a1}) {
      const glm::vec3 rim(0.0f, -std::cos(a) * corner, std::sin(a) * corner);
      m.vertices.push_back({rim + glm::vec3(-0.5f * w, 0, 0), normal, tyre, {0.0f, 0.0f}});
      m.vertices.push_back({rim + glm::vec3(0.5f * w, 0, 0), normal, tyre, {1.0f, 0.0f}});
    }
    // Corners b, b+1 at a0 (-x, +x) and b+2, b+3 at a1: counter-clockwise seen from outside.
    Quad(m, b, b + 1, b + 3, b + 2);
  }
  SidePolygon(m, 0.5f * w * side, corner, n, side, tyre);
  // The hub stands a little proud of the tyre's face so the two never fight for a pixel.
  SidePolygon(m, 0.53f * w * side, corner * 0.6f, n, side, hub);
  m.Commit();
  return m;
}

}  // namespace

Mesh Wheel(float radius, float width, int segments, const glm::vec4& tyre, const glm::vec4& hub, int outerSide) {
  const float r = Size(radius), w = Size(width);
  if (outerSide != 0) return OneSidedWheel(r, w, Segments(segments), tyre, hub, outerSide > 0 ? 1.0f : -1.0f);
  // The cylinders stand on Y; a quarter turn about Z lays them along X.
  const glm::mat4 toX = glm::rotate(glm::mat4(1.0f), -0.5f * kPi, glm::vec3(0, 0, 1));
  Mesh m;
  m.Append(Cylinder(r, w, segments, tyre), toX);
  // The hub stands a little proud of the tyre's sides so the two never fight for a pixel.
  m.Append(Cylinder(r * 0.6f, w * 1.06f, segments, hub), toX);
  return m;
}

Mesh Plane(float sizeX, float sizeZ, int divisionsX, int divisionsZ, const glm::vec4& colour) {
  const float hx = Size(sizeX) * 0.5f, hz = Size(sizeZ) * 0.5f;
  const int nx = std::clamp(divisionsX, 1, 512), nz = std::clamp(divisionsZ, 1, 512);
  Mesh m;
  m.vertices.reserve(static_cast<size_t>((nx + 1) * (nz + 1)));
  for (int j = 0; j <= nz; ++j) {
    for (int i = 0; i <= nx; ++i) {
      const float u = float(i) / float(nx), v = float(j) / float(nz);
      // Rows run towards -Z, so each quad is counter-clockwise seen from above.
      m.vertices.push_back({{-hx + 2.0f * hx * u, 0.0f, hz - 2.0f * hz * v}, {0, 1, 0}, colour, {u, v}});
    }
  }
  const uint32_t columns = static_cast<uint32_t>(nx) + 1;
  for (uint32_t j = 0; j < static_cast<uint32_t>(nz); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(nx); ++i) {
      const uint32_t a = j * columns + i;
      Quad(m, a, a + 1, a + 1 + columns, a + columns);
    }
  }
  m.Commit();
  return m;
}

Mesh Dome(float radius, int segments, int rings, const glm::vec4& colour) {
  std::vector<Row> rows;
  Hemisphere(rows, Size(radius), 0.0f, Rings(rings), true);
  return Revolve(rows, Segments(segments), colour);
}

}  // namespace engine::meshes
