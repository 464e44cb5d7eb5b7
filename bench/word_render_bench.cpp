// Drawing a word with the quiz engine's renderer against shaping and rasterising the
// same word with HarfBuzz and FreeType directly: the same font file (Gentium Plus as
// the installation carries it), the same size (46 points at 96 dpi), the same
// language settings and glyph load flags.
//
// The direct way keeps one face and one HarfBuzz font for the run, shapes each word
// into a fresh buffer, renders each glyph with FT_Render_Glyph and lays its coverage
// into an 8-bit canvas at its pen position. The renderer does what a quiz page asks
// of it: shaping, measuring the ink, a background-filled RGBA bitmap and the ink
// blended onto it. Both are timed alternately in each iteration over the same words;
// the ratio is the renderer's time over the direct time.
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "quiz/font_env.h"

namespace {

const std::string kFontFile = std::string(FONT_DIR) + "/GentiumPlus-R.ttf";
constexpr double kPoints = 46.0;
constexpr int kDpi = 96;

// Forms and lemmas of the kind the quizzes show, macrons included.
const char* const kWords[] = {"sum",         "amō",        "puellārum",   "rēgibus",
                              "audiēbāminī", "amāvissētis", "fuērunt",    "mīlitēs",
                              "dominōrum",   "capiēbantur", "nōlumus",    "ferrētis"};

class DirectRasteriser {
 public:
  DirectRasteriser() : m_canvas(kCanvasWidth * kCanvasHeight) {
    if (FT_Init_FreeType(&m_library) != 0 ||
        FT_New_Face(m_library, kFontFile.c_str(), 0, &m_face) != 0 ||
        FT_Set_Char_Size(m_face, static_cast<FT_F26Dot6>(kPoints * 64),
                         static_cast<FT_F26Dot6>(kPoints * 64), kDpi, kDpi) != 0 ||
        FT_Select_Charmap(m_face, FT_ENCODING_UNICODE) != 0) {
      std::fprintf(stderr, "FreeType cannot open %s\n", kFontFile.c_str());
      std::abort();
    }
    m_font = hb_ft_font_create(m_face, nullptr);
  }
  ~DirectRasteriser() {
    hb_font_destroy(m_font);
    FT_Done_Face(m_face);
    FT_Done_FreeType(m_library);
  }

  // Shapes and rasterises word; the inked pixel count keeps the work observable.
  long draw(const std::string& word) {
    std::fill(m_canvas.begin(), m_canvas.end(), 0);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer, hb_language_from_string("lat", 3));
    hb_buffer_add_utf8(buffer, word.data(), static_cast<int>(word.size()), 0,
                       static_cast<int>(word.size()));
    hb_shape(m_font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    int pen_x = 8;
    const int baseline = kCanvasHeight * 2 / 3;
    long inked = 0;
    for (unsigned i = 0; i < count; ++i) {
      if (FT_Load_Glyph(m_face, infos[i].codepoint, FT_LOAD_DEFAULT) != 0 ||
          FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        continue;
      }
      const FT_Bitmap& glyph = m_face->glyph->bitmap;
      const int left = pen_x + positions[i].x_offset / 64 + m_face->glyph->bitmap_left;
      const int top = baseline - positions[i].y_offset / 64 - m_face->glyph->bitmap_top;
      for (unsigned row = 0; row < glyph.rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= kCanvasHeight) continue;
        for (unsigned column = 0; column < glyph.width; ++column) {
          const int x = left + static_cast<int>(column);
          const unsigned char coverage = glyph.buffer[row * glyph.pitch + column];
          if (x < 0 || x >= kCanvasWidth || coverage == 0) continue;
          unsigned char& pixel = m_canvas[y * kCanvasWidth + x];
          pixel = std::max(pixel, coverage);
          ++inked;
        }
      }
      pen_x += positions[i].x_advance / 64;
    }
    hb_buffer_destroy(buffer);
    return inked;
  }

 private:
  static constexpr int kCanvasWidth = 1024;
  static constexpr int kCanvasHeight = 160;
  FT_Library m_library = nullptr;
  FT_Face m_face = nullptr;
  hb_font_t* m_font = nullptr;
  std::vector<unsigned char> m_canvas;
};

template <class F>
double secondsOf(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RendererOverDirect(benchmark::State& state) {
  std::unique_ptr<FontEnv> renderer = newFHFontEnv(kDpi, kDpi, 1.0);
  if (!renderer->loadFontFile(kFontFile) || !renderer->setFont("GentiumPlus", kPoints, "lat")) {
    std::fprintf(stderr, "the renderer cannot use %s\n", kFontFile.c_str());
    std::abort();
  }
  renderer->setTextColour(RGBAColour(0, 0, 0, 255));
  renderer->setBackgroundColour(RGBAColour(255, 255, 255, 255));
  DirectRasteriser direct;
  // Both warmed up once, untimed.
  for (const char* word : kWords) {
    benchmark::DoNotOptimize(renderer->makeImage(word, kByteOrderRGBA, 6, false));
    benchmark::DoNotOptimize(direct.draw(word));
  }

  double rendered = 0;
  double direct_time = 0;
  bool renderer_first = true;
  for (auto _ : state) {
    const auto run_renderer = [&] {
      rendered += secondsOf([&] {
        for (const char* word : kWords) {
          std::unique_ptr<IFXBitmap> bitmap = renderer->makeImage(word, kByteOrderRGBA, 6, false);
          benchmark::DoNotOptimize(bitmap->pixels());
        }
      });
    };
    const auto run_direct = [&] {
      direct_time += secondsOf([&] {
        for (const char* word : kWords) benchmark::DoNotOptimize(direct.draw(word));
      });
    };
    if (renderer_first) {
      run_renderer();
      run_direct();
    } else {
      run_direct();
      run_renderer();
    }
    renderer_first = !renderer_first;
  }
  const double words = static_cast<double>(state.iterations()) * std::size(kWords);
  state.counters["renderer_us_per_word"] = rendered / words * 1e6;
  state.counters["direct_us_per_word"] = direct_time / words * 1e6;
  state.counters["ratio"] = rendered / direct_time;
}

BENCHMARK(BM_RendererOverDirect)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
