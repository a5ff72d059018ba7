#pragma once
// The shipped font list, opened, with a helper for lists of our own making.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/ttf/FontList.h"
#include "engine/render/ttf/FontSystem.h"

namespace lapyard::testing {

inline constexpr const char* kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kThaiFile = "/usr/share/fonts/truetype/tlwg/Loma.ttf";

class ShippedFonts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fonts.Open(engine::LoadFontList())) << "the font packages are installed"; }
  engine::FontSystem fonts;
};

inline engine::FontList ListOf(const char* json) { return engine::ParseFontList(nlohmann::json::parse(json)); }

}  // namespace lapyard::testing
