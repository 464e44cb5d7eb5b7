// Pixel blending and the BMP file image of a word picture.
#include "quiz/ifx_bitmap.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The BMP file image: a 14-byte file header, the 108-byte version 4 information
// header, then 32-bit pixels stored bottom row first, each as alpha, red, green,
// blue, which is what the four masks below say in little-endian words.
constexpr uint32_t kBMPFileHeaderSize = 14;
constexpr uint32_t kBMPInfoHeaderSize = 108;
// 14 + 108 = 122: the pixels follow the two headers directly, with no colour table between.
constexpr uint32_t kBMPPixelOffset = kBMPFileHeaderSize + kBMPInfoHeaderSize;
constexpr uint16_t kBMPPlanes = 1;
constexpr uint16_t kBMPBitsPerPixel = 32;
constexpr uint32_t kBMPCompressionBitFields = 3;
constexpr uint32_t kBMPRedMask = 0x0000FF00;
constexpr uint32_t kBMPGreenMask = 0x00FF0000;
constexpr uint32_t kBMPBlueMask = 0xFF000000;
constexpr uint32_t kBMPAlphaMask = 0x000000FF;
constexpr uint32_t kBMPColourSpaceSRGB = 0x73524742;  // "sRGB"
constexpr double kInchesPerMetre = 39.3701;

// Shifting out single bytes fixes the order as little-endian whatever the host's own order is, and
// needs no alignment at the target.
void putU16(unsigned char* at, uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

void putU32(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The size must be at least 1: for 0 the result would be -1, so blendPixel() rules out empty
// bitmaps before calling this.
int32_t clampTo(int32_t value, int32_t size) { return std::min(std::max(value, 0), size - 1); }

// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t bigEndian32(const unsigned char* at) {
  return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
}
uint32_t bigEndian16(const unsigned char* at) { return (uint32_t{at[0]} << 8) | at[1]; }
uint32_t littleEndian32(const unsigned char* at) {
  return uint32_t{at[0]} | (uint32_t{at[1]} << 8) | (uint32_t{at[2]} << 16) |
         (uint32_t{at[3]} << 24);
}
uint32_t littleEndian16(const unsigned char* at) { return uint32_t{at[0]} | (uint32_t{at[1]} << 8); }

// The frame header of a JPEG: the first start-of-frame segment after the markers
// and segments before it.
bool readJpegSize(const unsigned char* bytes, size_t length, int64_t& width, int64_t& height) {
  // Starts after the two-byte start-of-image marker, which readPictureSize() has already matched.
  size_t at = 2;
  // Four bytes are the marker and its length field, so both can be read without a further check.
  while (at + 4 <= length) {
    if (bytes[at] != 0xFF) return false;
    const unsigned char marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;  // markers without a segment
      continue;
    }
    const size_t segment = bigEndian16(bytes + at + 2);
    // C4, C8 and CC lie inside the start-of-frame range but are not frames: Huffman tables, a
    // reserved code and arithmetic coding conditions.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      // The frame's length field, precision byte, height and width take 7 bytes; the width ends at
      // at + 8, so at + 9 bytes must be present.
      if (segment < 7 || at + 9 > length) return false;
      height = bigEndian16(bytes + at + 5);
      width = bigEndian16(bytes + at + 7);
      return true;
    }
    // At end of image or start of scan no frame header has been seen, so the size stays unknown. A
    // length below 2 cannot even cover its own field.
    if (marker == 0xD9 || marker == 0xDA || segment < 2) return false;
    // The length counts its own two bytes but not the marker: a segment of length 16 at offset 2
    // puts the next marker at 20.
    at += 2 + segment;
  }
  return false;
}

// A bitmap's requested size, negative sides counting as 0, within the bounds.
bool fitsBounds(int32_t width, int32_t height) {
  return isSanePictureSize(std::max(width, 0), std::max(height, 0));
}

}  // namespace

// The sides are tested before the product, so the multiplication is only reached with both sides
// inside kMaxPictureSide. A side of 0 passes.
bool isSanePictureSize(int64_t width, int64_t height) {
  return width >= 0 && height >= 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         4 * width * height <= kMaxPictureBytes;
}

// Recognises PNG, JPEG and BMP by their first bytes and reads the size from the header alone,
// decoding no pixels. A true result says nothing about the bounds; callers pass the size on to
// isSanePictureSize(). On false the outputs may already have been changed.
bool readPictureSize(const unsigned char* bytes, size_t length, int64_t& width, int64_t& height) {
  static const unsigned char kPngStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                            0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // 24 bytes cover the 8-byte signature, the length and type of the IHDR chunk, and the two 4-byte
  // sides at 16 and 20.
  if (length >= 24 && std::equal(std::begin(kPngStart), std::end(kPngStart), bytes)) {
    width = bigEndian32(bytes + 16);
    height = bigEndian32(bytes + 20);
    return true;
  }
  if (length >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    return readJpegSize(bytes, length, width, height);
  }
  if (length >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
    if (littleEndian32(bytes + 14) == 12) {  // the old core header: 16-bit sizes
      width = littleEndian16(bytes + 18);
      height = littleEndian16(bytes + 20);
    } else {
      // Signed 32-bit; a negative height stores the rows top row first.
      width = static_cast<int32_t>(littleEndian32(bytes + 18));
      height = static_cast<int32_t>(littleEndian32(bytes + 22));
      if (width < 0) return false;
      // The height is already 64-bit here, so negating even the lowest 32-bit value does not
      // overflow.
      if (height < 0) height = -height;
    }
    return true;
  }
  return false;
}

// Lays source over destination with colours not premultiplied by alpha. Over an opaque destination
// the result stays opaque: red 200 at alpha 128 over red 100 gives (200 * 128 + 100 * 127) / 255 =
// 150.
RGBAColour RGBAColour::blend(const RGBAColour& destination, const RGBAColour& source) {
  const unsigned a = source.alpha;
  if (a == 255) return source;
  if (destination.alpha == 255) {
    auto mix = [a](unsigned s, unsigned d) {
      return static_cast<uint8_t>((s * a + d * (255 - a)) / 255);
    };
    return RGBAColour(mix(source.red, destination.red), mix(source.green, destination.green),
                      mix(source.blue, destination.blue), 255);
  }
  // Source over a translucent destination: the destination shows through in
  // proportion to its own alpha and what the source leaves uncovered.
  const unsigned below = destination.alpha * (255 - a) / 255;
  // Cannot exceed 255, because below is at most 255 - a. Two alphas of 128 give below = 63 and a
  // total of 191.
  const unsigned out_alpha = a + below;
  // Only two fully transparent colours reach 0, which would otherwise be the divisor in mix.
  if (out_alpha == 0) return RGBAColour();
  auto mix = [a, below, out_alpha](unsigned s, unsigned d) {
    return static_cast<uint8_t>((s * a + d * below) / out_alpha);
  };
  return RGBAColour(mix(source.red, destination.red), mix(source.green, destination.green),
                    mix(source.blue, destination.blue), static_cast<uint8_t>(out_alpha));
}

// A size beyond the bounds turns both sides to 0, giving an empty bitmap instead of an exception.
// The stride reads m_width and the buffer reads m_stride and m_height, so the class must declare
// them in that order. A 10 by 5 bitmap has a stride of 40 and 200 zero bytes, fully transparent.
IFXBitmap::IFXBitmap(int32_t width, int32_t height, int32_t byte_order, int32_t dpi_x,
                     int32_t dpi_y)
    : m_width(fitsBounds(width, height) ? std::max(width, 0) : 0),
      m_height(fitsBounds(width, height) ? std::max(height, 0) : 0),
      m_stride(4 * m_width),
      m_dpiX(dpi_x),
      m_dpiY(dpi_y),
      m_byteOrder(byte_order),
      m_pixels(static_cast<size_t>(m_stride) * static_cast<size_t>(m_height), 0) {}

IFXBitmap::~IFXBitmap() = default;

// The drawing methods do nothing for any other order, while load() reads such pixels as RGBA.
bool IFXBitmap::knownByteOrder() const {
  return m_byteOrder == kByteOrderRGBA || m_byteOrder == kByteOrderBGRA;
}

// Mirrors load(); the two must change together or blending would swap red and blue.
void IFXBitmap::store(unsigned char* at, const RGBAColour& colour) const {
  const bool bgra = m_byteOrder == kByteOrderBGRA;
  at[0] = bgra ? colour.blue : colour.red;
  at[1] = colour.green;
  at[2] = bgra ? colour.red : colour.blue;
  at[3] = colour.alpha;
}

RGBAColour IFXBitmap::load(const unsigned char* at) const {
  if (m_byteOrder == kByteOrderBGRA) return RGBAColour(at[2], at[1], at[0], at[3]);
  return RGBAColour(at[0], at[1], at[2], at[3]);
}

// Overwrites the pixels, alpha included, instead of blending over them.
void IFXBitmap::fill(const RGBAColour& colour) {
  if (!knownByteOrder() || m_pixels.empty()) return;
  // One row pixel by pixel, then the others copied from it.
  for (size_t at = 0; at < static_cast<size_t>(m_stride); at += 4) store(&m_pixels[at], colour);
  for (size_t at = m_stride; at < m_pixels.size(); at += m_stride) {
    std::copy_n(m_pixels.begin(), m_stride, m_pixels.begin() + at);
  }
}

// Coordinates outside the bitmap move to the nearest edge pixel, so x = -3 blends into column 0.
// blendSpan() cuts such parts off instead.
void IFXBitmap::blendPixel(int32_t x, int32_t y, const RGBAColour& colour) {
  if (m_width == 0 || m_height == 0 || !knownByteOrder()) return;
  unsigned char* at = &m_pixels[static_cast<size_t>(clampTo(y, m_height)) * m_stride +
                                4 * static_cast<size_t>(clampTo(x, m_width))];
  store(at, RGBAColour::blend(load(at), colour));
}

void IFXBitmap::blendSpan(int32_t x, int32_t y, int32_t length, const RGBAColour& colour) {
  if (y < 0 || y >= m_height || !knownByteOrder()) return;
  const int32_t first = std::max(x, 0);
  // The sum is formed in 64 bits so that a long span cannot overflow. With x = -3, length 10 and
  // width 5, columns 0 to 4 are blended.
  const int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + length, m_width));
  unsigned char* at = &m_pixels[static_cast<size_t>(y) * m_stride];
  for (int32_t column = first; column < end; ++column) {
    unsigned char* pixel = at + 4 * static_cast<size_t>(column);
    store(pixel, RGBAColour::blend(load(pixel), colour));
  }
}

// Does no range check: x and y must lie inside the bitmap.
RGBAColour IFXBitmap::pixel(int32_t x, int32_t y) const {
  return load(&m_pixels[static_cast<size_t>(y) * m_stride + 4 * static_cast<size_t>(x)]);
}

// Builds the whole file in memory; a refused bitmap leaves data empty. A 2 by 2 bitmap takes 122 +
// 16 = 138 bytes.
bool IFXBitmap::getBMPData(std::vector<unsigned char>& data) const {
  const uint64_t pixel_count_bytes = 4 * uint64_t{static_cast<uint32_t>(m_width)} *
                                     uint64_t{static_cast<uint32_t>(m_height)};
  if (!isSanePictureSize(m_width, m_height) || pixel_count_bytes != m_pixels.size()) {
    data.clear();
    return false;
  }
  // Within the bounds the image's sizes fit the header's 32-bit fields.
  const uint32_t pixel_bytes = static_cast<uint32_t>(pixel_count_bytes);
  const uint32_t size = kBMPPixelOffset + pixel_bytes;
  // Header fields not written below keep this zero.
  data.assign(size, 0);
  unsigned char* header = data.data();
  header[0] = 'B';
  header[1] = 'M';
  putU32(header + 2, size);
  putU32(header + 10, kBMPPixelOffset);
  putU32(header + 14, kBMPInfoHeaderSize);
  putU32(header + 18, static_cast<uint32_t>(m_width));
  // A positive height declares the bottom row first, which the row loop below has to match.
  putU32(header + 22, static_cast<uint32_t>(m_height));
  putU16(header + 26, kBMPPlanes);
  putU16(header + 28, kBMPBitsPerPixel);
  putU32(header + 30, kBMPCompressionBitFields);
  putU32(header + 34, pixel_bytes);
  // The fraction is cut off: 96 dpi gives 3779 pixels per metre.
  putU32(header + 38, static_cast<uint32_t>(static_cast<int32_t>(m_dpiX * kInchesPerMetre)));
  putU32(header + 42, static_cast<uint32_t>(static_cast<int32_t>(m_dpiY * kInchesPerMetre)));
  putU32(header + 54, kBMPRedMask);
  putU32(header + 58, kBMPGreenMask);
  putU32(header + 62, kBMPBlueMask);
  putU32(header + 66, kBMPAlphaMask);
  putU32(header + 70, kBMPColourSpaceSRGB);

  size_t written = kBMPPixelOffset;
  for (int32_t row = m_height - 1; row >= 0; --row) {
    for (int32_t x = 0; x < m_width; ++x) {
      const RGBAColour colour = pixel(x, row);
      unsigned char* out = &data[written];
      out[0] = colour.alpha;
      out[1] = colour.red;
      out[2] = colour.green;
      out[3] = colour.blue;
      written += 4;
    }
  }
  return written == size;
}

// The file is created before the image is built, so a refused bitmap leaves an empty file behind
// and the result is false.
bool IFXBitmap::saveAsBMPFile(const std::string& path) const {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::vector<unsigned char> data;
  bool ok = getBMPData(data);
  // The write stands before "&& ok" so that it runs even after a failure; the same order below
  // makes sure the file is closed. A failed close also counts, since buffered bytes may be written
  // only then.
  ok = std::fwrite(data.data(), 1, data.size(), file) == data.size() && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}
