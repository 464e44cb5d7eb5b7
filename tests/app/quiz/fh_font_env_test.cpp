// The word renderer on the installation's fonts (Gentium Plus and Ezra SIL, copied
// from Debian's packages into the build tree's font folder).
#include "fh_font_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kGentium = std::string(FONT_DIR) + "/GentiumPlus-R.ttf";
const std::string kEzra = std::string(FONT_DIR) + "/SILEOT.ttf";
const RGBAColour kBlack(0, 0, 0, 255);
const RGBAColour kWhite(255, 255, 255, 255);

// A renderer as the application sets one up: both fonts, black on white.
std::unique_ptr<FHFontEnv> makeRenderer(double scale = 1.0) {
  auto renderer = std::make_unique<FHFontEnv>(96, 96, scale);
  EXPECT_TRUE(renderer->loadFontFile(kGentium));
  EXPECT_TRUE(renderer->loadFontFile(kEzra));
  renderer->setTextColour(kBlack);
  renderer->setBackgroundColour(kWhite);
  return renderer;
}

bool rowIsBackground(const IFXBitmap& bitmap, int32_t y) {
  for (int32_t x = 0; x < bitmap.width(); ++x) {
    if (!(bitmap.pixel(x, y) == kWhite)) return false;
  }
  return true;
}

bool rowHasDarkInk(const IFXBitmap& bitmap, int32_t y) {
  for (int32_t x = 0; x < bitmap.width(); ++x) {
    if (bitmap.pixel(x, y).red < 64) return true;
  }
  return false;
}

std::vector<unsigned char> pixelsOf(const IFXBitmap& bitmap) {
  return std::vector<unsigned char>(bitmap.pixels(),
                                    bitmap.pixels() + bitmap.stride() * bitmap.height());
}

TEST(FHFontEnvTest, RegistersFacesByPostScriptName) {
  FHFontEnv renderer(96, 96, 1.0);
  EXPECT_TRUE(renderer.loadFontFile(kGentium));
  EXPECT_TRUE(renderer.loadFontFile(kEzra));
  const FontInfo gentium = renderer.getFontInfo("GentiumPlus");
  EXPECT_EQ(gentium.path, kGentium);
  EXPECT_EQ(gentium.postscriptName, "GentiumPlus");
  EXPECT_EQ(gentium.index, 0);
  EXPECT_EQ(renderer.getFontInfo("EzraSIL").path, kEzra);

  const FontInfo unknown = renderer.getFontInfo("Gentium");
  EXPECT_EQ(unknown.path, "");
  EXPECT_EQ(unknown.postscriptName, "");
  EXPECT_EQ(unknown.index, -1);

  EXPECT_FALSE(renderer.loadFontFile(std::string(FONT_DIR) + "/missing.ttf"));
  EXPECT_FALSE(renderer.loadFontFile(__FILE__));

  EXPECT_TRUE(renderer.setFont("GentiumPlus", 46.0, "lat"));
  EXPECT_FALSE(renderer.setFont("GentiumPlus-Regular", 20.0, "lat"));
}

// A collection file with two faces registers both; a face whose name is present
// already keeps the first registration.
TEST(FHFontEnvTest, CollectionFilesRegisterEachFaceOnce) {
  const std::string collection = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  if (!std::filesystem::exists(collection)) {
    GTEST_SKIP() << collection << " is not installed (Debian package fonts-wqy-microhei)";
  }
  FHFontEnv renderer(96, 96, 1.0);
  ASSERT_TRUE(renderer.loadFontFile(collection));
  EXPECT_EQ(renderer.getFontInfo("WenQuanYiMicroHei").index, 0);
  EXPECT_EQ(renderer.getFontInfo("WenQuanYiMicroHeiMono").index, 1);
  EXPECT_EQ(renderer.getFontInfo("WenQuanYiMicroHeiMono").path, collection);

  renderer.addFont(FontInfo{"/elsewhere.ttc", "WenQuanYiMicroHei", 3});
  EXPECT_EQ(renderer.getFontInfo("WenQuanYiMicroHei").path, collection);
  EXPECT_EQ(renderer.getFontInfo("WenQuanYiMicroHei").index, 0);
}

TEST(FHFontEnvTest, PointsToPixels) {
  FHFontEnv at96(96, 96, 1.0);
  FHFontEnv at72(72, 120, 2.0);
  EXPECT_EQ(at96.pointsToPixels(12.0), 16);
  EXPECT_EQ(at96.pointsToPixels(7.0), 9);
  EXPECT_EQ(at96.pointsToPixels(-7.0), -9);
  EXPECT_EQ(at72.pointsToPixels(12.0), 20);  // dpi y, and the scale plays no part
  EXPECT_EQ(at72.getDPIx(), 72);
  EXPECT_EQ(at72.getDPIy(), 120);
}

TEST(FHFontEnvTest, EmptyTextAndNoFontGiveBackgroundSquares) {
  auto renderer = makeRenderer();
  ASSERT_TRUE(renderer->setFont("GentiumPlus", 46.0, "lat"));
  ShapedText empty;
  renderer->shape("", empty);
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
  EXPECT_EQ(empty.ascent, 0);
  EXPECT_EQ(empty.descent, 0);
  std::unique_ptr<IFXBitmap> square = renderer->makeImage("", kByteOrderRGBA, 6, false);
  ASSERT_TRUE(square);
  EXPECT_EQ(square->width(), 12);
  EXPECT_EQ(square->height(), 12);
  for (int32_t y = 0; y < 12; ++y) EXPECT_TRUE(rowIsBackground(*square, y));

  // Without any font set there is no face: 2 x margin - 1 on each side.
  auto fontless = makeRenderer();
  EXPECT_FALSE(fontless->setFont("NoSuchFont", 46.0, "lat"));
  EXPECT_EQ(fontless->getFace(), nullptr);
  std::unique_ptr<IFXBitmap> small = fontless->makeImage("sum", kByteOrderRGBA, 6, false);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width(), 11);
  EXPECT_EQ(small->height(), 11);
  for (int32_t y = 0; y < 11; ++y) EXPECT_TRUE(rowIsBackground(*small, y));
}

TEST(FHFontEnvTest, AbstractRendererDrawsNothing) {
  FontEnv base(96, 96, 1.0);
  EXPECT_FALSE(base.loadFontFile(kGentium));
  EXPECT_FALSE(base.setFont("GentiumPlus", 46.0, "lat"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(base.makeImage("sum", kByteOrderRGBA, 6, false), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "QX200: Error: FontEnv::makeImage() called.\n");
}

// The ink lies inside the margins: the margin rows are pure background, the first
// and last rows inside them hold ink, dark in the middle of the strokes.
TEST(FHFontEnvTest, MarginsFrameTheInk) {
  auto renderer = makeRenderer();
  for (const double size : {46.0, 20.0}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(renderer->setFont("GentiumPlus", size, "lat"));
    ShapedText shaped;
    renderer->shape("sum", shaped);
    std::unique_ptr<IFXBitmap> word = renderer->makeImage("sum", kByteOrderRGBA, 6, false);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->width(), shaped.width + 12);
    EXPECT_EQ(word->height(), shaped.height + 12);
    EXPECT_GT(shaped.width, renderer->pointsToPixels(size));
    EXPECT_EQ(shaped.ascent + shaped.descent, shaped.height);
    for (int32_t y = 0; y < 6; ++y) EXPECT_TRUE(rowIsBackground(*word, y)) << y;
    for (int32_t y = word->height() - 5; y < word->height(); ++y) {
      EXPECT_TRUE(rowIsBackground(*word, y)) << y;
    }
    EXPECT_FALSE(rowIsBackground(*word, 6));
    EXPECT_FALSE(rowIsBackground(*word, word->height() - 6));
    EXPECT_TRUE(rowHasDarkInk(*word, word->height() / 2));
  }
}

// Hebrew is shaped right to left in Hebrew script: the glyphs come out in visual
// order (the last letter first) and the pen moves to the right.
TEST(FHFontEnvTest, HebrewIsShapedRightToLeft) {
  auto renderer = makeRenderer();
  const std::string shalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // shin lamed vav final-mem
  const FT_ULong letters[] = {0x05E9, 0x05DC, 0x05D5, 0x05DD};
  ASSERT_TRUE(renderer->setFont("EzraSIL", 46.0, "heb"));
  EXPECT_EQ(renderer->getScript(), HB_SCRIPT_HEBREW);
  FT_Face face = renderer->getFace();
  ASSERT_NE(face, nullptr);
  ShapedText shaped;
  renderer->shape(shalom, shaped);
  EXPECT_TRUE(shaped.rightToLeft);
  ASSERT_EQ(shaped.glyphs.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shaped.glyphs[i].index, FT_Get_Char_Index(face, letters[3 - i])) << i;
    if (i > 0) {
      EXPECT_GT(shaped.glyphs[i].x, shaped.glyphs[i - 1].x);
    }
  }
  std::unique_ptr<IFXBitmap> word = renderer->makeImage(shalom, kByteOrderRGBA, 6, false);
  ASSERT_TRUE(word);
  EXPECT_TRUE(rowHasDarkInk(*word, word->height() / 2));

  // The same letters as Latin-script text keep their written order.
  ASSERT_TRUE(renderer->setFont("EzraSIL", 46.0, "lat"));
  EXPECT_EQ(renderer->getScript(), HB_SCRIPT_LATIN);
  ShapedText logical;
  renderer->shape(shalom, logical);
  EXPECT_FALSE(logical.rightToLeft);
  ASSERT_EQ(logical.glyphs.size(), 4u);
  EXPECT_EQ(logical.glyphs[0].index, FT_Get_Char_Index(face, letters[0]));
}

// The character height is the size times the scale; the hi-DPI flag changes nothing.
TEST(FHFontEnvTest, ScaleSetsTheCharacterHeight) {
  auto doubled = makeRenderer(2.0);
  ASSERT_TRUE(doubled->setFont("GentiumPlus", 46.0, "lat"));
  FT_Face face = doubled->getFace();
  ASSERT_NE(face, nullptr);
  // 46 x 64 x 2 = 5888 in 1/64 points at 96 dpi: 122.67 pixels per em, rounded.
  EXPECT_EQ(face->size->metrics.y_ppem, 123);
  std::unique_ptr<IFXBitmap> plain = doubled->makeImage("amō", kByteOrderRGBA, 6, false);
  std::unique_ptr<IFXBitmap> hi_dpi = doubled->makeImage("amō", kByteOrderRGBA, 6, true);

  auto single = makeRenderer(1.0);
  ASSERT_TRUE(single->setFont("GentiumPlus", 92.0, "lat"));
  std::unique_ptr<IFXBitmap> large = single->makeImage("amō", kByteOrderRGBA, 6, false);
  ASSERT_TRUE(plain && hi_dpi && large);
  EXPECT_EQ(plain->width(), large->width());
  EXPECT_EQ(plain->height(), large->height());
  EXPECT_EQ(pixelsOf(*plain), pixelsOf(*large));
  EXPECT_EQ(pixelsOf(*plain), pixelsOf(*hi_dpi));
}

// The text colour's own alpha gives way to each span's coverage; the byte order is
// the bitmap's.
TEST(FHFontEnvTest, InkIsTheTextColourInTheBitmapsByteOrder) {
  auto renderer = makeRenderer();
  renderer->setTextColour(RGBAColour(200, 0, 0, 7));
  renderer->setBackgroundColour(RGBAColour(0, 0, 255, 255));
  ASSERT_TRUE(renderer->setFont("GentiumPlus", 46.0, "lat"));
  std::unique_ptr<IFXBitmap> rgba = renderer->makeImage("l", kByteOrderRGBA, 6, false);
  std::unique_ptr<IFXBitmap> bgra = renderer->makeImage("l", kByteOrderBGRA, 6, false);
  ASSERT_TRUE(rgba && bgra);
  bool solid = false;
  for (int32_t x = 0; x < rgba->width(); ++x) {
    const RGBAColour pixel = rgba->pixel(x, rgba->height() / 2);
    EXPECT_EQ(pixel, bgra->pixel(x, bgra->height() / 2));
    solid = solid || pixel == RGBAColour(200, 0, 0, 255);
  }
  EXPECT_TRUE(solid);
  EXPECT_EQ(rgba->pixels()[2], 255);  // blue background, red first
  EXPECT_EQ(bgra->pixels()[0], 255);  // blue first
}

// Ink left of the pen origin by more than the margin is dropped, not piled onto
// the first column: with margin 0 the first column equals the column of the pen
// origin in a picture with a wide margin.
TEST(FHFontEnvTest, InkOutsideTheBitmapIsClipped) {
  auto renderer = makeRenderer();
  ASSERT_TRUE(renderer->setFont("GentiumPlus", 46.0, "lat"));
  const std::string text = "j";
  ShapedText shaped;
  renderer->shape(text, shaped);
  ASSERT_FALSE(shaped.spans.empty());
  int32_t min_x = 0;
  for (const InkSpan& span : shaped.spans) min_x = std::min(min_x, span.x);
  ASSERT_LT(min_x, 0) << "the glyph must reach left of its origin";
  const int32_t wide = 20;
  std::unique_ptr<IFXBitmap> clipped = renderer->makeImage(text, kByteOrderRGBA, 0, false);
  std::unique_ptr<IFXBitmap> framed = renderer->makeImage(text, kByteOrderRGBA, wide, false);
  ASSERT_TRUE(clipped && framed);
  for (int32_t y = 0; y < clipped->height(); ++y) {
    EXPECT_EQ(clipped->pixel(0, y), framed->pixel(wide, y + wide)) << y;
  }
}

// The picture bounds act before the work: a text of more characters than a
// picture has pixels on a side is refused unshaped, and a shorter one whose ink
// passes 16,384 pixels is measured only up to the glyph that passes them. Each
// glyph's ink is recorded once, however often the text uses it.
TEST(FHFontEnvTest, TextsBeyondThePictureBoundsAreRefusedBeforeTheWork) {
  auto renderer = makeRenderer();
  ASSERT_TRUE(renderer->setFont("GentiumPlus", 46.0, "lat"));
  const std::string word = "laudāvissēmus";  // 13 characters
  ShapedText once;
  renderer->shape(word, once);
  ASSERT_GT(once.width, 0);

  std::string too_many;  // 19,500 characters
  for (int i = 0; i < 1500; ++i) too_many += word;
  ShapedText unshaped;
  renderer->shape(too_many, unshaped);
  EXPECT_TRUE(unshaped.glyphs.empty());
  EXPECT_TRUE(unshaped.spans.empty());
  EXPECT_EQ(unshaped.width, -1);
  EXPECT_EQ(renderer->makeImage(too_many, kByteOrderRGBA, 6, false), nullptr);

  std::string too_wide;  // 13,000 characters, some 20 pixels each
  for (int i = 0; i < 1000; ++i) too_wide += word;
  ShapedText stopped;
  renderer->shape(too_wide, stopped);
  EXPECT_EQ(stopped.width, -1);
  EXPECT_EQ(stopped.height, -1);
  EXPECT_LT(stopped.glyphs.size(), 16384u / 8);
  EXPECT_GT(stopped.glyphs.size(), word.size());
  EXPECT_EQ(stopped.spans.size(), once.spans.size());
  EXPECT_EQ(renderer->makeImage(too_wide, kByteOrderRGBA, 6, false), nullptr);
}

// The bound counts the characters HarfBuzz reads: a stray continuation byte is one
// of them, and so is a letter of two bytes.
TEST(FHFontEnvTest, TheBoundCountsTheCharactersTheShaperReads) {
  auto renderer = makeRenderer();
  ASSERT_TRUE(renderer->setFont("GentiumPlus", 46.0, "lat"));
  std::string macrons;
  for (int i = 0; i < 16384; ++i) macrons += "\xc4\x81";  // "ā"
  const struct {
    std::string text;
    bool shaped;
  } cases[] = {
      {"a" + std::string(16383, '\x80'), true},
      {"a" + std::string(16384, '\x80'), false},
      {macrons, true},
      {macrons + "\xc4\x81", false},
  };
  for (const auto& c : cases) {
    ShapedText shaped;
    renderer->shape(c.text, shaped);
    EXPECT_EQ(shaped.glyphs.empty(), !c.shaped) << c.text.size() << " bytes";
    EXPECT_EQ(shaped.width, -1) << c.text.size() << " bytes";  // none fits a picture
    EXPECT_EQ(renderer->makeImage(c.text, kByteOrderRGBA, 6, false), nullptr);
  }
}

}  // namespace
