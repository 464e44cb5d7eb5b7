// The abstract word renderer: resolution, colours and the current font; it draws
// nothing itself.
#include "quiz/font_env.h"

#include <cstdio>

// Holds the resolution, scale and two colours a renderer draws with, and answers each font or
// drawing request with failure: false, or a null image after a line on stderr.
FontEnv::FontEnv(int32_t dpi_x, int32_t dpi_y, double scale)
    : m_dpiX(dpi_x), m_dpiY(dpi_y), m_scale(scale) {}

FontEnv::~FontEnv() = default;

bool FontEnv::loadFontFile(const std::string&) { return false; }

int FontEnv::getDPIx() const { return m_dpiX; }

int FontEnv::getDPIy() const { return m_dpiY; }

// The vertical resolution alone sets the size, and the fraction is dropped: 46 points at 96 dpi
// give 61.33, so 61.
int FontEnv::pointsToPixels(double points) const {
  return static_cast<int>(m_dpiY * points / 72.0);
}

bool FontEnv::setFont(const std::string&, double, const std::string&) { return false; }

void FontEnv::setTextColour(const RGBAColour& colour) { m_textColour = colour; }

void FontEnv::setBackgroundColour(const RGBAColour& colour) { m_backgroundColour = colour; }

std::unique_ptr<IFXBitmap> FontEnv::makeImage(const std::string&, int32_t, int32_t, bool) {
  std::fputs("QX200: Error: FontEnv::makeImage() called.\n", stderr);
  return nullptr;
}
