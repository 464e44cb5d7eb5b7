// Laying out the generated page of the layout benchmark with Wisp against litehtml,
// another HTML engine taken as a yardstick (Debian's liblitehtml-dev, called through
// its public interface). litehtml is driven by a minimal document container that
// measures text with the same memory device context and the same fonts (face and
// size) as Wisp, and draws nothing.
//
// Both are timed the same way, alternately in each iteration, from the page source
// to a laid-out page: Wisp parses, builds its cells (measuring the words) and lays
// out; litehtml parses, builds its elements with their styles and renders (measuring
// the words). The ratio is Wisp's time over litehtml's. A layout alone (the page laid
// out again for another width, as on a resize) is timed for both as well. Before the
// timed runs both page heights are checked to be alike, so that the page is really
// laid out by litehtml.
//
// Built only where litehtml is installed. Needs a display: run it under xvfb-run -a
// where there is none.
#include <benchmark/benchmark.h>
#include <litehtml/litehtml.h>
#include <wx/dc.h>
#include <wx/font.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "wisp/cells/htmlcell.h"
#include "wisp_bench_page.h"
#include "wisp_bench_toolkit.h"

namespace {

constexpr int kWidth = 800;
constexpr int kClientHeight = 600;

// The defaults litehtml starts from (it has none of its own): the HTML elements the
// page uses, with the measures Wisp gives them where it has no window (no page
// margin, a line's height above a paragraph, 20 pixels with 13-point Arial, table
// cells 2 pixels apart with 3 of padding, list items indented).
const char kDefaultStyles[] = R"(
html { display: block; }
head, style, script, title, meta, link { display: none; }
body { display: block; margin: 0; }
p { display: block; margin: 20px 0 0 0; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
table[border] { border: 1px solid gray; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 3px; vertical-align: top; }
table[border] td, table[border] th { border: 1px solid gray; }
td[align="right"] { text-align: right; }
ol, ul { display: block; margin: 0; padding-left: 40px; }
ol { list-style-type: decimal; }
ul { list-style-type: disc; }
li { display: list-item; }
)";

// Measures with dc and fonts made as Wisp makes them: the face by name, the size in
// points (litehtml's pixels are taken as points, and its default size is Wisp's 13).
// litehtml measures every blank between words as a text of its own; its width is
// measured once per font, as Wisp keeps it, so that both measure each word once and
// each font's blank once. Draws nothing, loads nothing.
class MeasuringContainer final : public litehtml::document_container {
 public:
  explicit MeasuringContainer(wxDC& dc) : m_dc(dc) {}
  ~MeasuringContainer() = default;
  MeasuringContainer(const MeasuringContainer&) = delete;
  MeasuringContainer& operator=(const MeasuringContainer&) = delete;

  // Texts measured since the last call.
  int64_t TakeMeasured() {
    const int64_t measured = m_measured;
    m_measured = 0;
    return measured;
  }

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override {
    auto font = std::make_unique<wxFont>(
        size, wxFONTFAMILY_DEFAULT,
        italic == litehtml::fontStyleItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
        weight >= 600 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
        (decoration & litehtml::font_decoration_underline) != 0, firstFace(faceName));
    if (fm) {
      select(font.get());
      const wxFontMetrics metrics = m_dc.GetFontMetrics();
      fm->height = metrics.height;
      fm->ascent = metrics.ascent;
      fm->descent = metrics.descent;
      fm->x_height = metrics.ascent / 2;  // no "ex" unit on the page
      fm->draw_spaces = italic == litehtml::fontStyleItalic || decoration != 0;
    }
    const auto handle = reinterpret_cast<litehtml::uint_ptr>(font.get());
    m_fonts.emplace(handle, Font{std::move(font), -1});
    return handle;
  }

  void delete_font(litehtml::uint_ptr hFont) override {
    if (reinterpret_cast<const wxFont*>(hFont) == m_current) m_current = nullptr;
    m_fonts.erase(hFont);
  }

  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
    const bool blank = text[0] == ' ' && text[1] == '\0';
    int* blankWidth = nullptr;
    if (blank) {
      blankWidth = &m_fonts.at(hFont).blankWidth;
      if (*blankWidth >= 0) return *blankWidth;
    }
    ++m_measured;
    select(reinterpret_cast<const wxFont*>(hFont));
    wxCoord width = 0;
    wxCoord height = 0;
    m_dc.GetTextExtent(wxString::FromUTF8(text), &width, &height);
    if (blankWidth) *blankWidth = width;
    return width;
  }

  int pt_to_px(int pt) const override { return pt; }
  int get_default_font_size() const override { return 13; }
  const litehtml::tchar_t* get_default_font_name() const override { return "Arial"; }

  void get_client_rect(litehtml::position& client) const override {
    client = litehtml::position(0, 0, kWidth, kClientHeight);
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = kWidth;
    media.height = media.device_height = kClientHeight;
    media.color = 8;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture.clear();
  }
  std::shared_ptr<litehtml::element> create_element(
      const litehtml::tchar_t*, const litehtml::string_map&,
      const std::shared_ptr<litehtml::document>&) override {
    return nullptr;  // litehtml's own element for every tag
  }

  // Nothing is drawn, loaded or followed.
  void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr,
                 litehtml::web_color, const litehtml::position&) override {}
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
  void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
  void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                      litehtml::size& size) override {
    size = litehtml::size();
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
  void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&,
                    bool) override {}
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}

 private:
  // The first face of a CSS font-family list, without quotes.
  static wxString firstFace(const char* faces) {
    std::string face(faces ? faces : "");
    face = face.substr(0, face.find(','));
    const auto first = face.find_first_not_of(" \t'\"");
    const auto last = face.find_last_not_of(" \t'\"");
    if (first == std::string::npos) return wxString();
    return wxString::FromUTF8(face.substr(first, last - first + 1));
  }

  // The font changed only where it changes, as the plain measuring does.
  void select(const wxFont* font) {
    if (font == m_current) return;
    m_dc.SetFont(*font);
    m_current = font;
  }

  struct Font {
    std::unique_ptr<wxFont> font;
    int blankWidth;  // -1 until measured
  };

  wxDC& m_dc;
  std::unordered_map<litehtml::uint_ptr, Font> m_fonts;
  const wxFont* m_current = nullptr;
  int64_t m_measured = 0;
};

litehtml::document::ptr parse(const std::string& page, MeasuringContainer& container,
                              litehtml::context& context) {
  litehtml::document::ptr document =
      litehtml::document::createFromUTF8(page.c_str(), &container, &context);
  if (!document) {
    std::fprintf(stderr, "litehtml does not read the page\n");
    std::abort();
  }
  return document;
}

template <class F>
double secondsOf(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WispOverLitehtml(benchmark::State& state) {
  startToolkit();
  wisp_bench::Measuring measuring;
  const std::string source = wisp_bench::generatedPage();
  const wxString page = wxString::FromUTF8(source);
  MeasuringContainer container(measuring.dc);
  litehtml::context context;
  context.load_master_stylesheet(kDefaultStyles);

  // Both laid out once, untimed: the heights must be alike (a page litehtml did not
  // lay out, or laid out without its styles, is far shorter or taller).
  std::unique_ptr<WispHtmlContainerCell> top = wisp_bench::build(measuring, page);
  top->Layout(kWidth);
  litehtml::document::ptr document = parse(source, container, context);
  document->render(kWidth);
  const int wispHeight = top->GetHeight();
  const int litehtmlHeight = document->height();
  const int64_t litehtmlMeasures = container.TakeMeasured();
  std::fprintf(stderr, "page height at %d pixels: Wisp %d, litehtml %d (width %d)\n", kWidth,
               wispHeight, litehtmlHeight, document->width());
  if (litehtmlHeight * 4 < wispHeight * 3 || litehtmlHeight * 3 > wispHeight * 4) {
    std::fprintf(stderr, "the heights differ by more than a third: the pages are not alike\n");
    std::abort();
  }

  double wispBuilt = 0;
  double wispLaidOut = 0;
  double litehtmlParsed = 0;
  double litehtmlRendered = 0;
  double wispRelaid = 0;
  double litehtmlRerendered = 0;
  int width = kWidth;
  bool wispFirst = true;
  for (auto _ : state) {
    const auto runWisp = [&] {
      std::unique_ptr<WispHtmlContainerCell> fresh;
      wispBuilt += secondsOf([&] { fresh = wisp_bench::build(measuring, page); });
      wispLaidOut += secondsOf([&] {
        fresh->Layout(kWidth);
        benchmark::DoNotOptimize(fresh->GetHeight());
      });
    };
    const auto runLitehtml = [&] {
      litehtml::document::ptr fresh;
      litehtmlParsed += secondsOf([&] { fresh = parse(source, container, context); });
      litehtmlRendered += secondsOf([&] {
        fresh->render(kWidth);
        benchmark::DoNotOptimize(fresh->height());
      });
    };
    width = width == kWidth ? kWidth - 1 : kWidth;
    const auto relayWisp = [&] {
      wispRelaid += secondsOf([&] {
        top->Layout(width);
        benchmark::DoNotOptimize(top->GetHeight());
      });
    };
    const auto rerenderLitehtml = [&] {
      litehtmlRerendered += secondsOf([&] {
        document->render(width);
        benchmark::DoNotOptimize(document->height());
      });
    };
    if (wispFirst) {
      runWisp();
      runLitehtml();
      relayWisp();
      rerenderLitehtml();
    } else {
      runLitehtml();
      runWisp();
      rerenderLitehtml();
      relayWisp();
    }
    wispFirst = !wispFirst;
  }
  const double n = static_cast<double>(state.iterations());
  const double wisp = wispBuilt + wispLaidOut;
  const double litehtml = litehtmlParsed + litehtmlRendered;
  state.counters["wisp_height"] = wispHeight;
  state.counters["litehtml_height"] = litehtmlHeight;
  state.counters["litehtml_measures"] = static_cast<double>(litehtmlMeasures);
  state.counters["wisp_build_ms"] = 1000 * wispBuilt / n;
  state.counters["wisp_layout_ms"] = 1000 * wispLaidOut / n;
  state.counters["litehtml_parse_ms"] = 1000 * litehtmlParsed / n;
  state.counters["litehtml_render_ms"] = 1000 * litehtmlRendered / n;
  state.counters["wisp_ms"] = 1000 * wisp / n;
  state.counters["litehtml_ms"] = 1000 * litehtml / n;
  state.counters["ratio"] = wisp / litehtml;
  state.counters["wisp_relayout_ms"] = 1000 * wispRelaid / n;
  state.counters["litehtml_relayout_ms"] = 1000 * litehtmlRerendered / n;
  state.counters["relayout_ratio"] = wispRelaid / litehtmlRerendered;
}

}  // namespace

BENCHMARK(BM_WispOverLitehtml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
