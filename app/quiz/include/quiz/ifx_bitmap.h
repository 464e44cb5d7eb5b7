// The bitmap the word renderer draws into: 32-bit pixels in one of two byte orders,
// a resolution, an opaque-background blend, and the BMP file image (version 4 header
// with bit-field masks and alpha) that the "imgfs:" handler loads as a picture.
#ifndef QUIZ_IFX_BITMAP_H_
#define QUIZ_IFX_BITMAP_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Red, green, blue and alpha bytes; alpha 255 is opaque, 0 transparent.
struct RGBAColour {
  RGBAColour() = default;
  RGBAColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
      : red(red), green(green), blue(blue), alpha(alpha) {}

  // The source laid over the destination with the source's alpha.
  static RGBAColour blend(const RGBAColour& destination, const RGBAColour& source);

  bool operator==(const RGBAColour& other) const {
    return red == other.red && green == other.green && blue == other.blue &&
           alpha == other.alpha;
  }

  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;
};

// The largest picture the program makes or opens: a side of more pixels, or more
// bytes of 32-bit pixels, is refused like a missing picture.
constexpr int64_t kMaxPictureSide = 16384;
constexpr int64_t kMaxPictureBytes = 64 * 1024 * 1024;
// True for width by height pixels within those bounds (neither negative).
bool isSanePictureSize(int64_t width, int64_t height);
// The size in pixels that the header of a PNG, JPEG or BMP file image gives,
// without decoding the picture; false when the bytes begin no such header.
bool readPictureSize(const unsigned char* bytes, size_t length, int64_t& width, int64_t& height);

// The order of a pixel's four bytes in memory.
enum ePixelByteOrder : int32_t { kByteOrderRGBA = 0, kByteOrderBGRA = 1 };

class IFXBitmap {
 public:
  // A bitmap of transparent black pixels. A negative size counts as 0, and a size
  // beyond the picture bounds gives a bitmap without pixels (0 by 0); a byte order
  // other than the two known ones leaves the pixels untouched by fill and blend.
  IFXBitmap(int32_t width, int32_t height, int32_t byte_order, int32_t dpi_x, int32_t dpi_y);
  virtual ~IFXBitmap();
  IFXBitmap(const IFXBitmap&) = delete;
  IFXBitmap& operator=(const IFXBitmap&) = delete;

  // Writes the BMP file image to path; false when the file cannot be opened or not
  // every byte was written.
  virtual bool saveAsBMPFile(const std::string& path) const;
  // Replaces data with the BMP file image; true when the whole image was written.
  // Sizes are computed in 64 bits; an image beyond the picture bounds is not
  // written (data empty, false).
  virtual bool getBMPData(std::vector<unsigned char>& data) const;

  void fill(const RGBAColour& colour);
  // Blends colour into the pixel at (x, y); coordinates outside the bitmap land on
  // the nearest edge pixel. A bitmap without pixels is left alone.
  void blendPixel(int32_t x, int32_t y, const RGBAColour& colour);
  // Blends colour into the pixels x to x + length - 1 of row y; pixels outside the
  // bitmap are left out, not clamped.
  void blendSpan(int32_t x, int32_t y, int32_t length, const RGBAColour& colour);
  // The pixel at (x, y), which must lie inside the bitmap.
  RGBAColour pixel(int32_t x, int32_t y) const;

  int32_t width() const { return m_width; }
  int32_t height() const { return m_height; }
  int32_t stride() const { return m_stride; }
  int32_t dpiX() const { return m_dpiX; }
  int32_t dpiY() const { return m_dpiY; }
  int32_t byteOrder() const { return m_byteOrder; }
  // Row 0 is the top row; pixel x of row y starts at y * stride() + 4 * x.
  const unsigned char* pixels() const { return m_pixels.data(); }

 private:
  bool knownByteOrder() const;
  void store(unsigned char* at, const RGBAColour& colour) const;
  RGBAColour load(const unsigned char* at) const;

  int32_t m_width;
  int32_t m_height;
  int32_t m_stride;
  int32_t m_dpiX;
  int32_t m_dpiY;
  int32_t m_byteOrder;
  std::vector<unsigned char> m_pixels;
};

#endif  // QUIZ_IFX_BITMAP_H_
