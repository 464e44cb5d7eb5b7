// The bitmap's blending and its BMP file image, byte by byte.
#include "quiz/ifx_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

// Reads four bytes at `at` with the lowest first, so 7A 00 00 00 gives 122. The last byte is
// widened before its shift because a plain int would overflow from 0x80 up. Nothing here checks
// the range, so a caller has to know that at + 3 lies inside the data.
uint32_t u32(const std::vector<unsigned char>& data, size_t at) {
  return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
}

uint16_t u16(const std::vector<unsigned char>& data, size_t at) {
  return static_cast<uint16_t>(data[at] | data[at + 1] << 8);
}

// Uses EXPECT rather than ASSERT because an ASSERT returns without a value and cannot stand in a
// function that returns one. After a failed encoding the caller still gets the vector, which is
// why the tests check its size before they index it.
std::vector<unsigned char> bmpOf(const IFXBitmap& bitmap) {
  std::vector<unsigned char> data;
  EXPECT_TRUE(bitmap.getBMPData(data));
  return data;
}

TEST(IFXBitmapTest, HeaderOfTheBMPImage) {
  IFXBitmap bitmap(3, 2, kByteOrderRGBA, 96, 120);
  const std::vector<unsigned char> data = bmpOf(bitmap);
  // The header's 122 bytes are the 14 of the BMP file header and the 108 of the information header
  // checked at offset 14. With 3 x 2 pixels of four bytes the image comes to 146 bytes. A wrong
  // size has to end the test here, since the reads below go by fixed offsets.
  ASSERT_EQ(data.size(), 122u + 4 * 3 * 2);
  EXPECT_EQ(std::string(data.begin(), data.begin() + 2), "BM");
  EXPECT_EQ(u32(data, 2), data.size());
  EXPECT_EQ(u32(data, 6), 0u);
  EXPECT_EQ(u32(data, 10), 122u);
  EXPECT_EQ(u32(data, 14), 108u);
  EXPECT_EQ(u32(data, 18), 3u);
  EXPECT_EQ(u32(data, 22), 2u);
  EXPECT_EQ(u16(data, 26), 1u);
  EXPECT_EQ(u16(data, 28), 32u);
  // Compression 3 is BI_BITFIELDS: the four masks checked from offset 54 tell a reader where each
  // channel lies in a pixel.
  EXPECT_EQ(u32(data, 30), 3u);
  EXPECT_EQ(u32(data, 34), 24u);
  // Pixels per metre, cut and not rounded: 96 / 0.0254 is 3779.5 and gives 3779, 120 / 0.0254 is
  // 4724.4 and gives 4724.
  EXPECT_EQ(u32(data, 38), 3779u);  // 96 dpi
  EXPECT_EQ(u32(data, 42), 4724u);  // 120 dpi
  EXPECT_EQ(u32(data, 46), 0u);
  EXPECT_EQ(u32(data, 50), 0u);
  // The masks apply to the pixel read as a little-endian number. The file's bytes run alpha, red,
  // green, blue, so red is the second byte, 0x0000FF00, and alpha the lowest, 0x000000FF.
  EXPECT_EQ(u32(data, 54), 0x0000FF00u);
  EXPECT_EQ(u32(data, 58), 0x00FF0000u);
  EXPECT_EQ(u32(data, 62), 0xFF000000u);
  EXPECT_EQ(u32(data, 66), 0x000000FFu);
  EXPECT_EQ(u32(data, 70), 0x73524742u);
  EXPECT_EQ(std::vector<unsigned char>(data.begin() + 74, data.begin() + 122),
            std::vector<unsigned char>(48, 0));
}

TEST(IFXBitmapTest, PixelsAreAlphaRedGreenBlueInEitherByteOrder) {
  for (int32_t order : {kByteOrderRGBA, kByteOrderBGRA}) {
    SCOPED_TRACE(order);
    IFXBitmap bitmap(1, 1, order, 96, 96);
    bitmap.fill(RGBAColour(10, 20, 30, 40));
    // The bitmap's own memory follows the byte order asked for; only the file image has one fixed
    // order.
    const std::vector<unsigned char> stored(bitmap.pixels(), bitmap.pixels() + 4);
    const std::vector<unsigned char> rgba = {10, 20, 30, 40};
    const std::vector<unsigned char> bgra = {30, 20, 10, 40};
    EXPECT_EQ(stored, order == kByteOrderRGBA ? rgba : bgra);
    const std::vector<unsigned char> data = bmpOf(bitmap);
    ASSERT_EQ(data.size(), 126u);
    EXPECT_EQ(std::vector<unsigned char>(data.begin() + 122, data.end()),
              (std::vector<unsigned char>{40, 10, 20, 30}));
  }
}

TEST(IFXBitmapTest, RowsAreStoredBottomRowFirst) {
  IFXBitmap bitmap(2, 2, kByteOrderRGBA, 96, 96);
  bitmap.fill(RGBAColour(255, 255, 255, 255));
  // Drawn after the fill and opaque, so exactly one pixel, the top left one, differs from white.
  bitmap.blendPixel(0, 0, RGBAColour(255, 0, 0, 255));
  const std::vector<unsigned char> data = bmpOf(bitmap);
  const std::vector<unsigned char> white = {255, 255, 255, 255};
  const std::vector<unsigned char> red = {255, 255, 0, 0};
  auto at = [&](size_t offset) {
    return std::vector<unsigned char>(data.begin() + offset, data.begin() + offset + 4);
  };
  // A row takes 2 x 4 = 8 bytes. Offsets 122 to 129 hold the lower row and 130 to 137 the upper
  // one, so the red pixel of row 0 turns up at 130.
  EXPECT_EQ(at(122), white);
  EXPECT_EQ(at(126), white);
  EXPECT_EQ(at(130), red);
  EXPECT_EQ(at(134), white);
}

TEST(IFXBitmapTest, ZeroSizedBitmapsHaveOnlyTheHeaderAndIgnoreDrawing) {
  // A negative side counts like a zero one, and one side of zero is enough to leave no pixels.
  for (auto size : {std::pair<int32_t, int32_t>{0, 0}, {0, 5}, {5, 0}, {-2, 3}}) {
    IFXBitmap bitmap(size.first, size.second, kByteOrderRGBA, 96, 96);
    bitmap.fill(RGBAColour(1, 2, 3, 4));
    // Clamping to the nearest edge has no pixel to land on here, so these calls have to return
    // without writing.
    bitmap.blendPixel(0, 0, RGBAColour(1, 2, 3, 255));
    bitmap.blendPixel(-1, 7, RGBAColour(1, 2, 3, 255));
    const std::vector<unsigned char> data = bmpOf(bitmap);
    ASSERT_EQ(data.size(), 122u);
    EXPECT_EQ(u32(data, 2), 122u);
    EXPECT_EQ(u32(data, 34), 0u);
  }
}

// A side of 16,384 pixels, or 64 MB of pixels, is the most a picture may take; a
// bitmap asked beyond that has no pixels.
TEST(IFXBitmapTest, PicturesBeyondTheBoundsAreNotMade) {
  // The byte bound itself is allowed: 16384 x 1024 x 4 is exactly 67,108,864. One more row or
  // column goes over it, and a side of 16385 fails however small the area. The sizes are 64 bits
  // wide because 21600 x 53950 x 4 is more than 32 bits hold.
  const struct {
    int64_t width;
    int64_t height;
    bool sane;
  } cases[] = {{16384, 1024, true},   {16385, 1, false},       {1, 16385, false},
               {16384, 1025, false},  {4096, 4096, true},      {4097, 4096, false},
               {21600, 53950, false}, {2147483647, 2, false},  {0, 0, true},
               {-1, 5, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(isSanePictureSize(c.width, c.height), c.sane) << c.width << " x " << c.height;
  }
  // Both sides are well under 16,384, but 4200 x 4200 x 4 is 70,560,000 bytes, so it is the area
  // that fails. The bitmap then behaves like a zero-sized one and still encodes to a bare header.
  IFXBitmap big(4200, 4200, kByteOrderRGBA, 96, 96);
  EXPECT_EQ(big.width(), 0);
  EXPECT_EQ(big.height(), 0);
  EXPECT_EQ(bmpOf(big).size(), 122U);
}

// The size of a picture read from its header alone.
TEST(IFXBitmapTest, PictureSizeFromTheHeader) {
  IFXBitmap bitmap(7, 3, kByteOrderRGBA, 96, 96);
  const std::vector<unsigned char> bmp = bmpOf(bitmap);
  // Just enough of a JPEG: the start marker, an APP0 segment of length 4 that has to be stepped
  // over, then the FF C0 frame header. That header gives the height before the width: 0x012C is
  // 300 and 0x0258 is 600.
  const std::vector<unsigned char> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xC0,
                                           0,    17,   8,    0x01, 0x2C, 0x02, 0x58, 3};
  const std::vector<unsigned char> notPicture = {'n', 'o', 'p', 'e'};
  int64_t width = 0;
  int64_t height = 0;
  ASSERT_TRUE(readPictureSize(bmp.data(), bmp.size(), width, height));
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 3);
  ASSERT_TRUE(readPictureSize(jpeg.data(), jpeg.size(), width, height));
  EXPECT_EQ(width, 600);
  EXPECT_EQ(height, 300);
  EXPECT_FALSE(readPictureSize(notPicture.data(), notPicture.size(), width, height));
  // Ten bytes end right after the FF C0 marker, before the size, so the reader has to stop at the
  // given length.
  EXPECT_FALSE(readPictureSize(jpeg.data(), 10, width, height));
}

TEST(RGBAColourTest, Blending) {
  const RGBAColour white(255, 255, 255, 255);
  struct Case {
    RGBAColour destination, source, expected;
  };
  // Over an opaque pixel each channel is a weighted mean: 200 at alpha 51 over black is 200 x 51 /
  // 255 = 40. In the last case the alphas join to 128 + 128 - 128 x 128 / 255 = 191.7, kept as
  // 191, and the colours are weighted by their share of it. A fully transparent result has its
  // colour cleared as well.
  const Case cases[] = {
      // An opaque source replaces the pixel, its alpha included.
      {RGBAColour(1, 2, 3, 4), RGBAColour(9, 8, 7, 255), RGBAColour(9, 8, 7, 255)},
      {white, RGBAColour(0, 0, 0, 128), RGBAColour(127, 127, 127, 255)},
      {white, RGBAColour(0, 0, 0, 0), white},
      {RGBAColour(0, 0, 0, 255), RGBAColour(200, 100, 50, 51), RGBAColour(40, 20, 10, 255)},
      // Over a translucent or transparent destination: source over.
      {RGBAColour(0, 0, 0, 0), RGBAColour(200, 100, 50, 128), RGBAColour(200, 100, 50, 128)},
      {RGBAColour(100, 100, 100, 0), RGBAColour(0, 0, 0, 0), RGBAColour(0, 0, 0, 0)},
      {RGBAColour(255, 0, 0, 128), RGBAColour(0, 0, 255, 128), RGBAColour(84, 0, 170, 191)},
  };
  for (const Case& c : cases) {
    const RGBAColour got = RGBAColour::blend(c.destination, c.source);
    // The channels are cast to int because a stream would print an unsigned char as a character.
    EXPECT_EQ(got, c.expected) << int(got.red) << "," << int(got.green) << "," << int(got.blue)
                               << "," << int(got.alpha);
  }
}

TEST(IFXBitmapTest, BlendPixelClampsToTheNearestEdge) {
  IFXBitmap bitmap(4, 3, kByteOrderBGRA, 96, 96);
  bitmap.fill(RGBAColour(255, 255, 255, 255));
  const RGBAColour ink(10, 20, 30, 255);
  // Each coordinate is clamped by itself: (-5, 2) lands on (0, 2), (1, 6) on (1, 2) and (99, -99)
  // on (3, 0).
  bitmap.blendPixel(-5, 2, ink);
  bitmap.blendPixel(1, 3 + 3, ink);
  bitmap.blendPixel(99, -99, ink);
  // Looks at the whole bitmap, so a write that strayed to another pixel shows up too.
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      const bool inked = (x == 0 && y == 2) || (x == 1 && y == 2) || (x == 3 && y == 0);
      EXPECT_EQ(bitmap.pixel(x, y), inked ? ink : RGBAColour(255, 255, 255, 255)) << x << "," << y;
    }
  }
}

TEST(IFXBitmapTest, UnknownByteOrderWritesNothing) {
  // The third argument, 2, is a byte order the bitmap does not know. The 2 x 1 x 4 = 8 bytes still
  // exist and keep the zeros they start with.
  IFXBitmap bitmap(2, 1, 2, 96, 96);
  bitmap.fill(RGBAColour(1, 2, 3, 4));
  bitmap.blendPixel(0, 0, RGBAColour(1, 2, 3, 255));
  EXPECT_EQ(std::vector<unsigned char>(bitmap.pixels(), bitmap.pixels() + 8),
            std::vector<unsigned char>(8, 0));
}

TEST(IFXBitmapTest, SaveAsBMPFileWritesTheImage) {
  TempFolder folder;
  IFXBitmap bitmap(2, 3, kByteOrderRGBA, 72, 72);
  bitmap.fill(RGBAColour(10, 20, 30, 255));
  ASSERT_TRUE(bitmap.saveAsBMPFile(folder.file("word.bmp")));
  const std::vector<unsigned char> data = bmpOf(bitmap);
  EXPECT_EQ(readFileBytes(folder.file("word.bmp")), std::string(data.begin(), data.end()));
  // The folder in the path does not exist; saving reports failure and does not create it.
  EXPECT_FALSE(bitmap.saveAsBMPFile(folder.file("missing/word.bmp")));
}

}  // namespace
