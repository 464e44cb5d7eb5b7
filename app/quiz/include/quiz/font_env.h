// The word renderer's interface: quiz pages show every word form and lemma as a
// picture drawn in its language's font and script. FontEnv is the abstract renderer;
// newFHFontEnv makes the one implementation, on FreeType and HarfBuzz.
#ifndef QUIZ_FONT_ENV_H_
#define QUIZ_FONT_ENV_H_

#include <cstdint>
#include <memory>
#include <string>

#include "quiz/ifx_bitmap.h"

class FontEnv {
 public:
  FontEnv(int32_t dpi_x, int32_t dpi_y, double scale);
  virtual ~FontEnv();
  FontEnv(const FontEnv&) = delete;
  FontEnv& operator=(const FontEnv&) = delete;

  // Registers every usable face of a font file by its PostScript name.
  virtual bool loadFontFile(const std::string& path);
  virtual int getDPIx() const;
  virtual int getDPIy() const;
  // dpi y * points / 72, truncated toward zero.
  virtual int pointsToPixels(double points) const;
  // Chooses the face (by PostScript name), its size in points and the language code
  // ("heb", "ara", "grc", or any other for Latin script) of later pictures. The
  // language is set even when the name is unknown; then false, and the face and size
  // stay as they were.
  virtual bool setFont(const std::string& postscript_name, double size, const std::string& code);
  virtual void setTextColour(const RGBAColour& colour);
  virtual void setBackgroundColour(const RGBAColour& colour);
  // Draws a UTF-8 text on the background colour with margin pixels around its ink;
  // null when this renderer cannot draw, or when the picture would pass the picture
  // bounds (ifx_bitmap.h). The hi-DPI flag does not change the drawing:
  // the renderer's scale does.
  virtual std::unique_ptr<IFXBitmap> makeImage(const std::string& text, int32_t byte_order,
                                               int32_t margin, bool hi_dpi);

 protected:
  int32_t m_dpiX;
  int32_t m_dpiY;
  double m_scale;  // content scale factor of the display, 1.0 on an ordinary one
  RGBAColour m_textColour;
  RGBAColour m_backgroundColour;
  std::string m_fontName;  // PostScript name of the current face
  std::string m_language;  // HarfBuzz language tag
  double m_size = 0.0;     // points
};

// The FreeType and HarfBuzz renderer for the given resolution and content scale, with
// no fonts and zero colours.
std::unique_ptr<FontEnv> newFHFontEnv(int dpi_x, int dpi_y, double scale);

#endif  // QUIZ_FONT_ENV_H_
