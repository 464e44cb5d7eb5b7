// Pixel blending and the BMP file image of a word picture.
#include "quiz/ifx_bitmap.h"

#include <algorithm>
#include <cstdio>

namespace {

// The BMP file image: a 14-byte file header, the 108-byte version 4 information
// header, then 32-bit pixels stored bottom row first, each as alpha, red, green,
// blue, which is what the four masks below say in little-endian words.
constexpr uint32_t kBMPFileHeaderSize = 14;
constexpr uint32_t kBMPInfoHeaderSize = 108;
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

void putU16(unsigned char* at, uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

void putU32(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

int32_t clampTo(int32_t value, int32_t size) { return std::min(std::max(value, 0), size - 1); }

}  // namespace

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
  const unsigned out_alpha = a + below;
  if (out_alpha == 0) return RGBAColour();
  auto mix = [a, below, out_alpha](unsigned s, unsigned d) {
    return static_cast<uint8_t>((s * a + d * below) / out_alpha);
  };
  return RGBAColour(mix(source.red, destination.red), mix(source.green, destination.green),
                    mix(source.blue, destination.blue), static_cast<uint8_t>(out_alpha));
}

IFXBitmap::IFXBitmap(int32_t width, int32_t height, int32_t byte_order, int32_t dpi_x,
                     int32_t dpi_y)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_stride(4 * m_width),
      m_dpiX(dpi_x),
      m_dpiY(dpi_y),
      m_byteOrder(byte_order),
      m_pixels(static_cast<size_t>(m_stride) * static_cast<size_t>(m_height), 0) {}

IFXBitmap::~IFXBitmap() = default;

bool IFXBitmap::knownByteOrder() const {
  return m_byteOrder == kByteOrderRGBA || m_byteOrder == kByteOrderBGRA;
}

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

void IFXBitmap::fill(const RGBAColour& colour) {
  if (!knownByteOrder() || m_pixels.empty()) return;
  // One row pixel by pixel, then the others copied from it.
  for (size_t at = 0; at < static_cast<size_t>(m_stride); at += 4) store(&m_pixels[at], colour);
  for (size_t at = m_stride; at < m_pixels.size(); at += m_stride) {
    std::copy_n(m_pixels.begin(), m_stride, m_pixels.begin() + at);
  }
}

void IFXBitmap::blendPixel(int32_t x, int32_t y, const RGBAColour& colour) {
  if (m_width == 0 || m_height == 0 || !knownByteOrder()) return;
  unsigned char* at = &m_pixels[static_cast<size_t>(clampTo(y, m_height)) * m_stride +
                                4 * static_cast<size_t>(clampTo(x, m_width))];
  store(at, RGBAColour::blend(load(at), colour));
}

void IFXBitmap::blendSpan(int32_t x, int32_t y, int32_t length, const RGBAColour& colour) {
  if (y < 0 || y >= m_height || !knownByteOrder()) return;
  const int32_t first = std::max(x, 0);
  const int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + length, m_width));
  unsigned char* at = &m_pixels[static_cast<size_t>(y) * m_stride];
  for (int32_t column = first; column < end; ++column) {
    unsigned char* pixel = at + 4 * static_cast<size_t>(column);
    store(pixel, RGBAColour::blend(load(pixel), colour));
  }
}

RGBAColour IFXBitmap::pixel(int32_t x, int32_t y) const {
  return load(&m_pixels[static_cast<size_t>(y) * m_stride + 4 * static_cast<size_t>(x)]);
}

bool IFXBitmap::getBMPData(std::vector<unsigned char>& data) const {
  const uint32_t pixel_bytes = static_cast<uint32_t>(m_pixels.size());
  const uint32_t size = kBMPPixelOffset + pixel_bytes;
  data.assign(size, 0);
  unsigned char* header = data.data();
  header[0] = 'B';
  header[1] = 'M';
  putU32(header + 2, size);
  putU32(header + 10, kBMPPixelOffset);
  putU32(header + 14, kBMPInfoHeaderSize);
  putU32(header + 18, static_cast<uint32_t>(m_width));
  putU32(header + 22, static_cast<uint32_t>(m_height));
  putU16(header + 26, kBMPPlanes);
  putU16(header + 28, kBMPBitsPerPixel);
  putU32(header + 30, kBMPCompressionBitFields);
  putU32(header + 34, pixel_bytes);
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

bool IFXBitmap::saveAsBMPFile(const std::string& path) const {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::vector<unsigned char> data;
  bool ok = getBMPData(data);
  ok = std::fwrite(data.data(), 1, data.size(), file) == data.size() && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}
