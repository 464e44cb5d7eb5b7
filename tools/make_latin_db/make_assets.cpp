// make_assets: draws the program's pictures from their recipes (data/latin/
// pictures.txt) into PNG files, and writes the sound of a right answer as a WAV
// file. Both are made at build time, headless: shapes are rasterised here with
// 4 x 4 samples per pixel, text is set with FreeType, PNGs are written by libpng.
//
//   make_assets RECIPES FONT PICTURE_FOLDER WAV_PATH
//
// Exits 0 when every picture and the sound are written, 1 otherwise (with a
// message per fault), 2 for a bad command line.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "latin_sources.h"

namespace {

// Because the channels are kept apart from alpha, blend weights them by alpha itself and divides
// by the resulting alpha afterwards. A default Colour is wholly transparent.
struct Colour {
  double r = 0, g = 0, b = 0, a = 0;  // 0..1, not premultiplied
};

// Takes "#" and three or four pairs of hex digits; without a fourth pair alpha stays 255.
// "#ff000080" gives r 1, g 0, b 0 and a 128 / 255, about 0.5. colour is written only on success.
bool parseColour(const std::string& text, Colour& colour) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned value[4] = {0, 0, 0, 255};
  for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
    std::string pair = text.substr(1 + 2 * i, 2);
    // stoul alone would accept a sign or a leading space and would throw on a pair with no digit,
    // so the digits are checked first.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    value[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
  }
  colour = {value[0] / 255.0, value[1] / 255.0, value[2] / 255.0, value[3] / 255.0};
  return true;
}

// Reads numbers separated by white space. A count of 0 stands for a point list: an even number of
// values, at least six, so three points or more.
bool parseNumbers(const std::string& text, size_t count, std::vector<double>& numbers) {
  numbers.clear();
  std::istringstream in(text);
  double value = 0;
  while (in >> value) numbers.push_back(value);
  // The loop stops at the end of the text or at something that is no number; only the first sets
  // eof, so "1 2 x" is refused even when two values are wanted.
  return in.eof() && (count == 0 ? numbers.size() >= 6 && numbers.size() % 2 == 0
                                 : numbers.size() == count);
}

// A picture in memory, starting wholly transparent. Steps are laid over each other in the order
// they are painted, and rounding to bytes waits until writePNG, so errors do not build up between
// steps.
class Canvas {
 public:
  Canvas(int width, int height)
      : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height) * 4, 0.0) {}

  // Paints colour over the pixels, each by the share of its samples inside.
  void paint(const std::function<bool(double, double)>& inside, const Colour& colour) {
    // The samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel in each direction. An edge
    // that takes in 8 of the 16 gives coverage 0.5. The shape is asked 16 times for each pixel of
    // the canvas, however small it is.
    const int kSamples = 4;
    for (int y = 0; y < m_height; ++y) {
      for (int x = 0; x < m_width; ++x) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
          }
        }
        if (hits > 0) blend(x, y, colour, static_cast<double>(hits) / (kSamples * kSamples));
      }
    }
  }

  // Source over: colour with its alpha times coverage over the pixel.
  void blend(int x, int y, const Colour& colour, double coverage) {
    // Glyphs may hang over the edge of the picture, so pixels outside are dropped here and
    // drawText need not clip.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    double* p = &m_pixels[static_cast<size_t>(y * m_width + x) * 4];
    double a = colour.a * coverage;
    // With a = 0.5 over an opaque pixel out_a is 1 and the colours mix half and half; over an
    // empty pixel out_a is 0.5 and the new colour is kept unchanged.
    double out_a = a + p[3] * (1 - a);
    // Transparent over transparent would divide by zero below.
    if (out_a <= 0) return;
    p[0] = (colour.r * a + p[0] * p[3] * (1 - a)) / out_a;
    p[1] = (colour.g * a + p[1] * p[3] * (1 - a)) / out_a;
    p[2] = (colour.b * a + p[2] * p[3] * (1 - a)) / out_a;
    p[3] = out_a;
  }

  int width() const { return m_width; }
  int height() const { return m_height; }

  bool writePNG(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr;
    std::vector<unsigned char> row(static_cast<size_t>(m_width) * 4);
    // libpng reports an error by jumping back to this setjmp with a nonzero value, which leads to
    // the else branch. row is made before it, so the jump skips no destructor.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
      png_init_io(png, file);
      png_set_IHDR(png, info, static_cast<png_uint_32>(m_width), static_cast<png_uint_32>(m_height), 8,
                   PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                   PNG_FILTER_TYPE_DEFAULT);
      png_write_info(png, info);
      for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width * 4; ++x) {
          double v = m_pixels[static_cast<size_t>(y * m_width * 4 + x)];
          // Clamped before scaling, as rounding errors may carry a value slightly past 1 and the
          // byte would wrap round. 0.5 becomes 128.
          row[static_cast<size_t>(x)] = static_cast<unsigned char>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255));
        }
        png_write_row(png, row.data());
      }
      png_write_end(png, nullptr);
    } else {
      ok = false;
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // fclose stands first so that the file is closed even when ok is false; its result also tells
    // of buffered bytes that could not be written.
    return std::fclose(file) == 0 && ok;
  }

 private:
  int m_width;
  int m_height;
  std::vector<double> m_pixels;  // RGBA, 0..1
};

bool insideEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  // An empty radius contains nothing. The ring step relies on this: with a thickness as large as a
  // radius the hole vanishes and the ellipse is filled.
  if (rx <= 0 || ry <= 0) return false;
  double dx = (x - cx) / rx;
  double dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// Counts the edges crossed by a ray running right from the point; an odd count means inside. Where
// an outline overlaps itself an even count leaves a hole. The last point is joined to the first,
// since j starts at n - 1.
bool insidePolygon(double x, double y, const std::vector<double>& points) {
  bool inside = false;
  size_t n = points.size() / 2;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    double xi = points[2 * i], yi = points[2 * i + 1];
    double xj = points[2 * j], yj = points[2 * j + 1];
    // The first test holds only when the ends lie on different sides of y, so yj - yi is never
    // zero in the division. Using > for both ends counts a corner shared by two edges once, not
    // twice, when the ray passes through it.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Needs five values in v: x, y, width, height and corner radius.
bool insideRoundRect(double x, double y, const std::vector<double>& v) {
  double left = v[0], top = v[1], right = v[0] + v[2], bottom = v[1] + v[3], r = v[4];
  if (x < left || x > right || y < top || y > bottom) return false;
  // The point is clamped to the rectangle drawn in by r, and must lie within r of the result. For
  // 0 0 10 10 with radius 3, the point (1, 1) clamps to (3, 3): 4 + 4 = 8 is within 9, so inside;
  // (0.5, 0.5) gives 12.5 and is cut off. With r = 0 the distance is 0 and the corners stay
  // square.
  double cx = std::fmin(std::fmax(x, left + r), right - r);
  double cy = std::fmin(std::fmax(y, top + r), bottom - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Sets text centred on (cx, cy) at size pixels.
bool drawText(Canvas& canvas, FT_Face face, double cx, double cy, double size,
              const Colour& colour, const std::string& text) {
  // A width of 0 tells FreeType to use the height for both.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(size))) != 0) return false;
  // Decode the UTF-8 text into code points.
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, and the mask below strips its length bits. C4 81
    // has one: 4 shifted by 6, with 1 added, is U+0101, a with a macron. The bound on i + k stops
    // a sequence cut short at the end of the text.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
    codes.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  double width = 0;
  // A first pass only measures, because the starting pen position depends on the whole width.
  // Advances come in 64ths of a pixel.
  for (uint32_t code : codes) {
    if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) != 0) return false;
    width += face->glyph->advance.x / 64.0;
  }
  double ascender = face->size->metrics.ascender / 64.0;
  double descender = face->size->metrics.descender / 64.0;
  double pen_x = cx - width / 2;
  // The descender is negative below the baseline. With ascender 30, descender -10 and cy 100 the
  // baseline is 110, and the line spans 80 to 120. Using the font's metrics rather than the
  // glyphs' own heights keeps texts of equal cy and size on one baseline.
  double baseline = cy + (ascender + descender) / 2;
  for (uint32_t code : codes) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot glyph = face->glyph;
    // Only the drawing position is rounded; pen_x keeps its fraction, so rounding does not add up
    // along the text.
    int left = static_cast<int>(std::lround(pen_x)) + glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline while y grows downwards, hence the subtraction.
    int top = static_cast<int>(std::lround(baseline)) - glyph->bitmap_top;
    for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
      for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
        // Rows are pitch bytes apart, which may be more than the bitmap's width. Each byte is the
        // grey coverage, 0 to 255.
        unsigned char value = glyph->bitmap.buffer[row * static_cast<unsigned>(glyph->bitmap.pitch) + column];
        if (value > 0) canvas.blend(left + static_cast<int>(column), top + static_cast<int>(row), colour, value / 255.0);
      }
    }
    pen_x += glyph->advance.x / 64.0;
  }
  return true;
}

// Draws one recipe step; false with a message when it is malformed.
bool drawStep(Canvas& canvas, FT_Face face, const SourceLine& line, std::string& error) {
  const std::vector<std::string>& f = line.fields;
  // The line must have at least one field. Each branch checks the field count before it reads
  // further fields.
  const std::string& kind = f[0];
  std::vector<double> v;
  Colour colour;
  Colour second;
  auto bad = [&](const std::string& what) {
    error = line.where() + ": " + what;
    return false;
  };
  if (kind == "fill") {
    if (f.size() != 2 || !parseColour(f[1], colour)) return bad("fill needs a colour");
    canvas.paint([](double, double) { return true; }, colour);
  } else if (kind == "gradient") {
    // parseNumbers clears v at each call, so the second try does not add to the values of the
    // first.
    if (f.size() != 4 || !(parseNumbers(f[1], 4, v) || parseNumbers(f[1], 5, v)) ||
        !parseColour(f[2], colour) || !parseColour(f[3], second)) {
      return bad("gradient needs x y width height, maybe a corner radius, and two colours");
    }
    // insideRoundRect reads a fifth value, so a missing radius becomes 0.
    if (v.size() == 4) v.push_back(0);
    for (int y = 0; y < canvas.height(); ++y) {
      // t is taken at the middle of the pixel row: a height of 4 gives 0.125, 0.375, 0.625 and
      // 0.875. A height of 1 or less takes the first colour alone, which also keeps zero out of
      // the division.
      double t = v[3] > 1 ? std::fmin(1.0, std::fmax(0.0, (y + 0.5 - v[1]) / v[3])) : 0;
      Colour c{colour.r + (second.r - colour.r) * t, colour.g + (second.g - colour.g) * t,
               colour.b + (second.b - colour.b) * t, colour.a + (second.a - colour.a) * t};
      for (int x = 0; x < canvas.width(); ++x) {
        // Blended directly because paint takes a single colour and this one changes by row. Each
        // pixel is tested once, at its centre, and counts whole.
        if (insideRoundRect(x + 0.5, y + 0.5, v)) canvas.blend(x, y, c, 1.0);
      }
    }
  } else if (kind == "rect") {
    if (f.size() != 3 || !parseNumbers(f[1], 4, v) || !parseColour(f[2], colour)) {
      return bad("rect needs x y width height and a colour");
    }
    canvas.paint([&v](double x, double y) {
      // The right and bottom edges are left out, so of two rects that share an edge only one
      // claims a sample lying on it.
      return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3];
    }, colour);
  } else if (kind == "roundrect") {
    if (f.size() != 3 || !parseNumbers(f[1], 5, v) || !parseColour(f[2], colour)) {
      return bad("roundrect needs x y width height radius and a colour");
    }
    canvas.paint([&v](double x, double y) { return insideRoundRect(x, y, v); }, colour);
  } else if (kind == "ellipse") {
    if (f.size() != 3 || !parseNumbers(f[1], 4, v) || !parseColour(f[2], colour)) {
      return bad("ellipse needs centre, two radii and a colour");
    }
    canvas.paint([&v](double x, double y) { return insideEllipse(x, y, v[0], v[1], v[2], v[3]); },
                 colour);
  } else if (kind == "ring") {
    if (f.size() != 3 || !parseNumbers(f[1], 5, v) || !parseColour(f[2], colour)) {
      return bad("ring needs centre, two radii, a thickness and a colour");
    }
    canvas.paint([&v](double x, double y) {
      return insideEllipse(x, y, v[0], v[1], v[2], v[3]) &&
             !insideEllipse(x, y, v[0], v[1], v[2] - v[4], v[3] - v[4]);
    }, colour);
  } else if (kind == "polygon") {
    if (f.size() != 3 || !parseNumbers(f[1], 0, v) || !parseColour(f[2], colour)) {
      return bad("polygon needs three or more points and a colour");
    }
    canvas.paint([&v](double x, double y) { return insidePolygon(x, y, v); }, colour);
  } else if (kind == "text") {
    if (f.size() != 4 || !parseNumbers(f[1], 3, v) || !parseColour(f[2], colour) || f[3].empty()) {
      return bad("text needs centre, size, a colour and the text");
    }
    if (!drawText(canvas, face, v[0], v[1], v[2], colour, f[3])) return bad("cannot set the text");
  } else {
    return bad("unknown step '" + kind + "'");
  }
  return true;
}

// An unindented line opens a picture and the indented lines after it are its steps. Faults are
// reported and the work goes on, so one run shows them all; a picture with a bad step is still
// written, but the result is false.
bool drawPictures(const std::vector<SourceLine>& lines, FT_Face face, const std::string& folder) {
  bool ok = true;
  size_t i = 0;
  while (i < lines.size()) {
    const SourceLine& head = lines[i++];
    std::vector<double> size;
    // The field count is tested before fields 2 and 3 are read. The limit of 4096 keeps width *
    // height * 4 at 67108864 or less, well within the int arithmetic of Canvas. A fractional size
    // is cut down to whole pixels.
    if (head.indent != 0 || head.fields[0] != "picture" || head.fields.size() != 4 ||
        !parseNumbers(head.fields[2] + " " + head.fields[3], 2, size) || size[0] < 1 ||
        size[1] < 1 || size[0] > 4096 || size[1] > 4096) {
      std::cerr << head.where() << ": expected 'picture | name | width | height'\n";
      ok = false;
      while (i < lines.size() && lines[i].indent != 0) ++i;
      continue;
    }
    Canvas canvas(static_cast<int>(size[0]), static_cast<int>(size[1]));
    for (; i < lines.size() && lines[i].indent != 0; ++i) {
      std::string error;
      if (!drawStep(canvas, face, lines[i], error)) {
        std::cerr << error << "\n";
        ok = false;
      }
    }
    std::string path = folder + "/" + head.fields[1];
    if (!canvas.writePNG(path)) {
      std::cerr << "make_assets: cannot write " << path << "\n";
      ok = false;
    }
  }
  return ok;
}

// Writes the lowest byte first, as WAV wants it: 22050 is 0x5622 and goes out as 22 56.
void putLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A short rising chime: two tones, an octave's fifth apart, each with a quick
// attack and a gentle decay; 16-bit mono PCM at 22050 samples a second.
bool writeChime(const std::string& path) {
  const uint32_t kRate = 22050;
  const double kPi = 3.14159265358979323846;
  struct Note {
    double start, length, frequency;
  };
  // The second note starts at 0.11 s, before the first ends at 0.16, so the two overlap. It ends
  // at 0.41, just inside the 0.42 s of the sound.
  const Note kNotes[] = {{0.0, 0.16, 880.0}, {0.11, 0.30, 1318.5}};
  uint32_t count = static_cast<uint32_t>(0.42 * kRate);
  std::string data;
  for (uint32_t n = 0; n < count; ++n) {
    double t = static_cast<double>(n) / kRate;
    double value = 0;
    for (const Note& note : kNotes) {
      double local = t - note.start;
      if (local < 0 || local > note.length) continue;
      // Rises over 8 ms, decays exponentially and falls to zero over the last 20 ms. Each note
      // thus begins and ends at silence, without a click. Two overlapping notes reach at most 0.7,
      // under the clamp below.
      double envelope = std::fmin(1.0, local / 0.008) * std::exp(-local * 9.0) *
                        std::fmin(1.0, (note.length - local) / 0.02);
      value += 0.35 * envelope * std::sin(2 * kPi * note.frequency * local);
    }
    int sample = static_cast<int>(std::lround(std::fmax(-1.0, std::fmin(1.0, value)) * 32767));
    // The cast to 16 bits keeps the two's complement pattern: -1 becomes 0xFFFF.
    putLE(data, static_cast<uint32_t>(static_cast<uint16_t>(sample)), 2);
  }
  std::string wav = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36.
  putLE(wav, static_cast<uint32_t>(36 + data.size()), 4);
  wav += "WAVEfmt ";
  putLE(wav, 16, 4);          // format chunk size
  putLE(wav, 1, 2);           // PCM
  putLE(wav, 1, 2);           // mono
  putLE(wav, kRate, 4);       // samples a second
  putLE(wav, kRate * 2, 4);   // bytes a second
  putLE(wav, 2, 2);           // bytes a sample
  putLE(wav, 16, 2);          // bits a sample
  wav += "data";
  putLE(wav, static_cast<uint32_t>(data.size()), 4);
  wav += data;
  std::ofstream out(path, std::ios::binary);
  out << wav;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const char kUsage[] = "usage: make_assets RECIPES FONT PICTURE_FOLDER WAV_PATH\n";
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 5) {
    std::cerr << kUsage;
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "make_assets: cannot read " << argv[1] << "\n";
    return 1;
  }
  // Both start null so that the error path can tell whether the library was opened and has to be
  // closed.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[2], 0, &face) != 0) {
    std::cerr << "make_assets: cannot open the font " << argv[2] << "\n";
    if (library != nullptr) FT_Done_FreeType(library);
    return 1;
  }
  // The lines are labelled "pictures.txt" whatever path was given for RECIPES.
  bool ok = drawPictures(splitSourceLines("pictures.txt", text.str()), face, argv[3]);
  // The face belongs to the library, so it is released first.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  // The sound is written even after a fault in the pictures, so that its own fault shows in the
  // same run.
  if (!writeChime(argv[4])) {
    std::cerr << "make_assets: cannot write " << argv[4] << "\n";
    ok = false;
  }
  return ok ? 0 : 1;
}
