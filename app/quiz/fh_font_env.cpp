// The FreeType and HarfBuzz word renderer. A picture is the text's ink box plus a
// margin: HarfBuzz places the glyphs, FreeType's anti-aliasing rasteriser gives the
// ink as spans of coverage, and the spans are blended in the text colour onto the
// background. Faces stay open between pictures, keyed by file, index and size,
// since opening a face and building HarfBuzz's tables for it cost more than
// drawing a word. Within a picture each glyph of the face is loaded and rasterised
// once, however often the text uses it, and the picture bounds act before the
// work: a text of more characters than a picture has pixels is not shaped, and
// measuring stops where the ink passes the bounds.
#include "fh_font_env.h"

#include <hb-ft.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "quiz/page_fragments.h"

namespace {

// Rasteriser flags: anti-aliased spans handed straight to a callback.
constexpr int kDirectAntiAliased = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;

// A box that any point widens; empty until the first one.
struct InkBox {
  int32_t minX = INT_MAX;
  int32_t maxX = INT_MIN;
  int32_t minY = INT_MAX;
  int32_t maxY = INT_MIN;

  bool empty() const { return minX > maxX; }
  void addX(int32_t x) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
  void addY(int32_t y) {
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
};

struct SpanRecorder {
  std::vector<InkSpan>* spans;
  InkBox box;
};

void recordSpans(int y, int count, const FT_Span* spans, void* user) {
  auto* recorder = static_cast<SpanRecorder*>(user);
  recorder->box.addY(y);
  for (int i = 0; i < count; ++i) {
    recorder->box.addX(spans[i].x);
    recorder->box.addX(spans[i].x + spans[i].len);
    recorder->spans->push_back(InkSpan{y, spans[i].x, spans[i].len, spans[i].coverage});
  }
}

// The glyph-load diagnostics go to standard output, as the renderer always did,
// once for each place the glyph stands.
void reportLoad(uint32_t index, const ShapedText::GlyphInk& ink) {
  if (ink.loadError != 0) {
    std::printf("load %08x failed fterr=%d.\n", index, ink.loadError);
  } else if (ink.format != FT_GLYPH_FORMAT_OUTLINE) {
    const unsigned f = static_cast<unsigned>(ink.format);
    const char tag[5] = {static_cast<char>(f >> 24), static_cast<char>(f >> 16),
                         static_cast<char>(f >> 8), static_cast<char>(f), 0};
    std::printf("glyph->format = %4s\n", tag);
  }
}

void reportRender(const ShapedText::GlyphInk& ink) {
  if (ink.renderError != 0) std::printf("FT_Outline_Render() failed err=%d\n", ink.renderError);
}

bool isOutline(const ShapedText::GlyphInk& ink) {
  return ink.loadError == 0 && ink.format == FT_GLYPH_FORMAT_OUTLINE;
}

// A text of more characters than the largest picture has pixels on a side is not
// shaped at all: no word comes near it, and shaping costs up to the square of the
// longest run of marks on one letter. The characters are those HarfBuzz reads, a
// byte of no well-formed sequence (a stray continuation byte) being one of them.
constexpr size_t kMaxShapedCharacters = static_cast<size_t>(kMaxPictureSide);

// Whether a picture of the box with margin pixels around it stays within the
// picture bounds. An empty box fits.
bool boxFits(const InkBox& box, int32_t margin) {
  if (box.empty()) return true;
  const int64_t width = int64_t{box.maxX} - box.minX + 2 * int64_t{margin};
  const int64_t height = int64_t{box.maxY} - box.minY + 2 * int64_t{margin};
  return isSanePictureSize(std::max<int64_t>(width, 0), std::max<int64_t>(height, 0));
}

struct LanguageSetting {
  const char* code;
  const char* language;
  hb_script_t script;
  int32_t rightToLeft;
};

const LanguageSetting kLanguages[] = {
    {"heb", "he", HB_SCRIPT_HEBREW, 1},
    {"ara", "ar", HB_SCRIPT_ARABIC, 1},
    {"grc", "grc", HB_SCRIPT_GREEK, 0},
};

}  // namespace

bool selectUnicodeCharmap(FT_Face face) {
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if ((map->platform_id == 0 && map->encoding_id == 3) ||
        (map->platform_id == 3 && map->encoding_id == 1)) {
      return FT_Set_Charmap(face, map) == 0;
    }
  }
  return false;
}

FHFontEnv::FHFontEnv(int32_t dpi_x, int32_t dpi_y, double scale) : FontEnv(dpi_x, dpi_y, scale) {
  if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
}

FHFontEnv::~FHFontEnv() {
  for (auto& entry : m_openFaces) {
    hb_font_destroy(entry.second.font);
    FT_Done_Face(entry.second.face);
  }
  if (m_library != nullptr) FT_Done_FreeType(m_library);
}

std::unique_ptr<FontEnv> newFHFontEnv(int dpi_x, int dpi_y, double scale) {
  return std::make_unique<FHFontEnv>(dpi_x, dpi_y, scale);
}

bool FHFontEnv::loadFontFile(const std::string& path) {
  if (m_library == nullptr) return false;
  FT_Face probe = nullptr;
  if (FT_New_Face(m_library, path.c_str(), -1, &probe) != 0) return false;
  const FT_Long faces = probe->num_faces;
  FT_Done_Face(probe);
  for (FT_Long index = 0; index < faces; ++index) {
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, path.c_str(), index, &face) != 0) continue;
    if (selectUnicodeCharmap(face)) {
      const char* name = FT_Get_Postscript_Name(face);
      if (name != nullptr) addFont(FontInfo{path, name, static_cast<int32_t>(index)});
    }
    FT_Done_Face(face);
  }
  return true;
}

void FHFontEnv::addFont(const FontInfo& info) { m_fonts.emplace(info.postscriptName, info); }

FontInfo FHFontEnv::getFontInfo(const std::string& postscript_name) const {
  auto found = m_fonts.find(postscript_name);
  return found == m_fonts.end() ? FontInfo() : found->second;
}

bool FHFontEnv::setFont(const std::string& postscript_name, double size, const std::string& code) {
  m_language = code;
  m_script = HB_SCRIPT_LATIN;
  m_rightToLeft = 0;
  for (const LanguageSetting& setting : kLanguages) {
    if (code == setting.code) {
      m_language = setting.language;
      m_script = setting.script;
      m_rightToLeft = setting.rightToLeft;
      break;
    }
  }
  if (m_fonts.count(postscript_name) == 0) return false;
  m_fontName = postscript_name;
  m_size = size;
  return true;
}

FHFontEnv::OpenFace* FHFontEnv::openCurrentFace() {
  if (m_library == nullptr) return nullptr;
  const FontInfo info = getFontInfo(m_fontName);
  if (info.index < 0) return nullptr;
  // 26.6 fixed point, truncated toward zero.
  const FT_F26Dot6 height = static_cast<FT_F26Dot6>(m_size * 64 * m_scale);
  const FaceKey key(info.path, info.index, height);
  auto found = m_openFaces.find(key);
  if (found != m_openFaces.end()) return &found->second;

  FT_Face face = nullptr;
  if (FT_New_Face(m_library, info.path.c_str(), info.index, &face) != 0) return nullptr;
  if (FT_Set_Char_Size(face, height, height, static_cast<FT_UInt>(m_dpiX),
                       static_cast<FT_UInt>(m_dpiY)) != 0 ||
      !selectUnicodeCharmap(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  OpenFace open{face, hb_ft_font_create(face, nullptr)};
  return &m_openFaces.emplace(key, open).first->second;
}

FT_Face FHFontEnv::getFace() {
  OpenFace* open = openCurrentFace();
  return open == nullptr ? nullptr : open->face;
}

// Loads and rasterises glyph index of face into a new entry of shaped.inks.
void FHFontEnv::rasterise(FT_Face face, uint32_t index, ShapedText& shaped) const {
  ShapedText::GlyphInk ink;
  ink.firstSpan = ink.endSpan = shaped.spans.size();
  ink.loadError = FT_Load_Glyph(face, index, FT_LOAD_DEFAULT);
  if (ink.loadError == 0) ink.format = face->glyph->format;
  if (isOutline(ink)) {
    SpanRecorder recorder{&shaped.spans, InkBox()};
    FT_Raster_Params params = {};
    params.flags = kDirectAntiAliased;
    params.gray_spans = recordSpans;
    params.user = &recorder;
    ink.renderError = FT_Outline_Render(m_library, &face->glyph->outline, &params);
    ink.endSpan = shaped.spans.size();
    ink.inked = !recorder.box.empty();
    if (ink.inked) {
      ink.minX = recorder.box.minX;
      ink.maxX = recorder.box.maxX;
      ink.minY = recorder.box.minY;
      ink.maxY = recorder.box.maxY;
    }
  }
  shaped.inks.push_back(ink);
}

void FHFontEnv::shape(const std::string& text, ShapedText& shaped, int32_t margin) {
  shaped.rightToLeft = m_rightToLeft != 0;
  if (countUtf8Characters(text, kMaxShapedCharacters) > kMaxShapedCharacters) {
    shaped.tooLarge = true;
    return;
  }
  OpenFace* open = openCurrentFace();
  if (open == nullptr) return;
  FT_Face face = open->face;

  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_direction(buffer, shaped.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, getScript());
  hb_buffer_set_language(buffer, hb_language_from_string(m_language.data(),
                                                         static_cast<int>(m_language.size())));
  const int length = static_cast<int>(text.size());
  hb_buffer_add_utf8(buffer, text.data(), length, 0, length);
  hb_shape(open->font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

  // The entry of each glyph index in shaped.inks, kNoInk until it is rasterised.
  constexpr uint32_t kNoInk = UINT32_MAX;
  std::vector<uint32_t> ink_of(static_cast<size_t>(std::max<FT_Long>(face->num_glyphs, 0)),
                               kNoInk);
  // Pen and offsets are HarfBuzz's 26.6 values divided by 64 each on its own.
  InkBox text_box;
  int32_t pen_x = 0;
  int32_t pen_y = 0;
  shaped.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const uint32_t index = infos[i].codepoint;
    if (index >= ink_of.size()) ink_of.resize(size_t{index} + 1, kNoInk);
    if (ink_of[index] == kNoInk) {
      ink_of[index] = static_cast<uint32_t>(shaped.inks.size());
      rasterise(face, index, shaped);
    }
    const ShapedText::Glyph glyph{index, pen_x + positions[i].x_offset / 64,
                                  pen_y + positions[i].y_offset / 64, ink_of[index]};
    shaped.glyphs.push_back(glyph);
    const ShapedText::GlyphInk& ink = shaped.inks[glyph.ink];
    reportLoad(index, ink);
    if (isOutline(ink)) {
      reportRender(ink);
      if (!ink.inked) {
        text_box.addX(glyph.x);
        text_box.addY(glyph.y);
      } else {
        text_box.addX(glyph.x + ink.minX);
        text_box.addX(glyph.x + ink.maxX);
        text_box.addY(glyph.y + ink.minY);
        text_box.addY(glyph.y + ink.maxY);
      }
      // The box only grows: a text that has passed the bounds is not measured on.
      if (!boxFits(text_box, margin)) {
        shaped.tooLarge = true;
        break;
      }
    }
    pen_x += positions[i].x_advance / 64;
    pen_y += positions[i].y_advance / 64;
  }
  hb_buffer_destroy(buffer);
  if (shaped.tooLarge) return;

  text_box.addX(pen_x);
  text_box.addY(pen_y);
  shaped.width = text_box.maxX - text_box.minX;
  shaped.height = text_box.maxY - text_box.minY;
  shaped.ascent = text_box.maxY;
  shaped.descent = shaped.height - shaped.ascent;
}

std::unique_ptr<IFXBitmap> FHFontEnv::makeImage(const std::string& text, int32_t byte_order,
                                                int32_t margin, bool) {
  ShapedText shaped;
  shape(text, shaped, margin);
  // A text whose picture would pass the bounds (thousands of stacked marks, say) is
  // not drawn at all: the page shows no picture, as for a missing one.
  if (shaped.tooLarge) return nullptr;
  const int64_t width = int64_t{shaped.width} + 2 * int64_t{margin};
  const int64_t height = int64_t{shaped.height} + 2 * int64_t{margin};
  if (!isSanePictureSize(std::max<int64_t>(width, 0), std::max<int64_t>(height, 0))) {
    return nullptr;
  }
  auto bitmap = std::make_unique<IFXBitmap>(static_cast<int32_t>(width),
                                            static_cast<int32_t>(height), byte_order, getDPIx(),
                                            getDPIy());
  bitmap->fill(m_backgroundColour);
  draw(shaped, *bitmap, margin);
  return bitmap;
}

// Pen x starts at the margin and pen y at the ascent below it; each span's coverage
// becomes the alpha of the text colour. Ink that falls outside the bitmap is dropped
// rather than smeared onto its edge.
void FHFontEnv::draw(const ShapedText& shaped, IFXBitmap& bitmap, int32_t margin) const {
  RGBAColour brush = m_textColour;
  const int32_t origin_y = shaped.ascent + margin;
  for (const ShapedText::Glyph& glyph : shaped.glyphs) {
    const ShapedText::GlyphInk& ink = shaped.inks[glyph.ink];
    reportLoad(glyph.index, ink);
    if (!isOutline(ink)) continue;
    reportRender(ink);
    const int32_t offset_x = margin + glyph.x;
    const int32_t offset_y = origin_y - glyph.y;
    for (size_t i = ink.firstSpan; i < ink.endSpan; ++i) {
      const InkSpan& span = shaped.spans[i];
      brush.alpha = span.coverage;
      bitmap.blendSpan(offset_x + span.x, offset_y - span.y, span.length, brush);
    }
  }
}
