// The generators paint their texts in the faces of the engine's font table; a face that
// fontconfig would only stand in for must not be taken for it.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "engine/font_table.hpp"
#include "tools/font_files.hpp"

namespace brunt::tools {
namespace {

class FontFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FcInit()); }
  void TearDown() override { FcFini(); }
};

TEST_F(FontFilesTest, EveryFaceOfTheTableIsFound) {
  for (const engine::FontFace& face : engine::kFontTable) {
    auto file = fontconfigFile(face);
    if (!file) file = fallbackFile(face);
    ASSERT_TRUE(file) << missingFontMessage(face);
    EXPECT_TRUE(std::filesystem::exists(file->path)) << file->path;
    EXPECT_GE(file->index, 0);
  }
}

TEST_F(FontFilesTest, AnUnknownFaceIsNotSubstituted) {
  const engine::FontFace missing{"Nowhere", "No Such Family Brunt", "Bold", "fonts-nowhere",
                                 "/nonexistent/NoSuchFamily-Bold.ttf"};
  EXPECT_FALSE(fontconfigFile(missing));
  EXPECT_FALSE(fallbackFile(missing));
  const std::string message = missingFontMessage(missing);
  EXPECT_NE(message.find("\"Nowhere\""), std::string::npos) << message;
  EXPECT_NE(message.find("fonts-nowhere"), std::string::npos) << message;
}

TEST_F(FontFilesTest, AKnownFamilyInAnotherStyleIsNotTakenForIt) {
  // The family is there (the table's own), the style is not: fontconfig's nearest face is
  // another style, which would change every text painted with it.
  engine::FontFace wrongStyle = engine::kFontTable[0];
  wrongStyle.style = "Hairline Extra Oblique";
  EXPECT_FALSE(fontconfigFile(wrongStyle));
}

}  // namespace
}  // namespace brunt::tools
