// The word renderer on FreeType and HarfBuzz: faces registered by PostScript name,
// text shaped by HarfBuzz with the language's direction and script, ink measured and
// rasterised anti-aliased by FreeType into an IFXBitmap.
#ifndef APP_QUIZ_FH_FONT_ENV_H_
#define APP_QUIZ_FH_FONT_ENV_H_

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "quiz/font_env.h"

// Where a face lives: its file and its index within the file. A name that is not
// registered gives empty texts and index -1.
struct FontInfo {
  std::string path;
  std::string postscriptName;
  int32_t index = -1;
};

// One run of anti-aliased ink on a pixel row, relative to its glyph's origin (FreeType
// coordinates: rows grow upward).
struct InkSpan {
  int32_t y;
  int32_t x;
  int32_t length;
  uint8_t coverage;
};

// A text shaped and measured for one picture. Each glyph of the face that the text
// uses is loaded and rasterised once while measuring, and its spans kept, so that
// drawing replays them for every place the glyph stands.
struct ShapedText {
  // One glyph of the face: what loading and rasterising it gave.
  struct GlyphInk {
    FT_Error loadError = 0;
    FT_Glyph_Format format = FT_GLYPH_FORMAT_NONE;
    FT_Error renderError = 0;
    size_t firstSpan = 0;
    size_t endSpan = 0;
    bool inked = false;  // the box below holds at least one span
    int32_t minX = 0;    // the box of the spans, relative to the glyph origin
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
  };
  struct Glyph {
    uint32_t index;  // glyph index in the face
    int32_t x;       // the glyph origin relative to the text's pen origin, in
    int32_t y;       // pixels, y upward
    uint32_t ink;    // its entry in inks
  };

  bool rightToLeft = false;
  // The text was refused unshaped for its length, or measuring stopped at a glyph
  // whose ink took the picture past the picture bounds (ifx_bitmap.h); the sizes
  // then stay -1.
  bool tooLarge = false;
  std::vector<Glyph> glyphs;
  std::vector<GlyphInk> inks;
  std::vector<InkSpan> spans;
  int32_t width = -1;  // the ink box with the pen's start and end points, in pixels
  int32_t height = -1;
  int32_t ascent = -1;
  int32_t descent = -1;
};

class FHFontEnv : public FontEnv {
 public:
  FHFontEnv(int32_t dpi_x, int32_t dpi_y, double scale);
  ~FHFontEnv() override;

  bool loadFontFile(const std::string& path) override;
  bool setFont(const std::string& postscript_name, double size, const std::string& code) override;
  std::unique_ptr<IFXBitmap> makeImage(const std::string& text, int32_t byte_order,
                                       int32_t margin, bool hi_dpi) override;

  // The current face at the current size with a Unicode character map, or null when
  // it cannot be opened. The renderer owns the face and keeps it open for later
  // pictures at the same size.
  virtual FT_Face getFace();
  virtual hb_script_t getScript() const { return m_script; }
  // Registers a face under its name; a name already present keeps its first info.
  virtual void addFont(const FontInfo& info);
  virtual FontInfo getFontInfo(const std::string& postscript_name) const;

  // Shapes text with the current face, direction, script and language and measures
  // its ink. A text of more characters (as HarfBuzz reads them, countUtf8Characters)
  // than the picture bounds have pixels on a side is refused before a face is
  // opened, and measuring stops as soon as the ink with margin pixels
  // around it passes the bounds: both set tooLarge. Without a face the result has
  // no glyphs and its sizes stay -1.
  void shape(const std::string& text, ShapedText& shaped, int32_t margin = 0);

 private:
  // A face opened at one character size, with the HarfBuzz font made on it.
  struct OpenFace {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
  };
  using FaceKey = std::tuple<std::string, int32_t, FT_F26Dot6>;

  OpenFace* openCurrentFace();
  void rasterise(FT_Face face, uint32_t index, ShapedText& shaped) const;
  void draw(const ShapedText& shaped, IFXBitmap& bitmap, int32_t margin) const;

  std::map<std::string, FontInfo> m_fonts;
  FT_Library m_library = nullptr;
  hb_script_t m_script = HB_SCRIPT_LATIN;
  int32_t m_rightToLeft = 0;
  std::map<FaceKey, OpenFace> m_openFaces;
};

// Makes current the first Unicode character map of the face (platform 0 encoding 3,
// or platform 3 encoding 1); false when it has none.
bool selectUnicodeCharmap(FT_Face face);

#endif  // APP_QUIZ_FH_FONT_ENV_H_
