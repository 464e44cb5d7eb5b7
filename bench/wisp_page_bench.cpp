// Building and laying out a page of 2,000 paragraphs of mixed formatting (bold,
// italic, underline, coloured and larger fonts, links, superscripts, small
// capitals) against the cost no page builder can avoid: measuring every word of
// the page once with the same device context and fonts. In one run; reports the
// times and the ratio (build and layout) / (measuring); freeing the tree is left
// out of the time. Needs a display (run it under xvfb-run -a where there is none).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/htmlparse.h"
#include "wisp_bench_toolkit.h"

namespace {

constexpr int kParagraphs = 2000;
constexpr int kWordsPerParagraph = 30;
constexpr int kPageWidth = 800;

const char* const kForms[] = {"amo",       "amas",      "amat",        "amamus",   "amatis",
                              "amant",     "laudabam",  "monueritis",  "rexerunt", "audiebantur",
                              "ceperimus", "ducentur",  "mittebantur", "faciam",   "dixissent"};

std::string generatedPage() {
  std::string page = "<?xml version='1.0' encoding='utf-8'?><html><head><title>Bench</title>"
                     "</head><body>";
  int n = 0;
  for (int p = 0; p < kParagraphs; ++p) {
    page += p % 10 == 0 ? "<h2>" : "<p>";
    for (int w = 0; w < kWordsPerParagraph; ++w, ++n) {
      const std::string form = kForms[(n * 7 + p) % 15];
      if (w > 0) page += ' ';
      switch (n % 11) {
        case 0: page += "<b>" + form + "</b>"; break;
        case 1: page += "<i>" + form + "</i>"; break;
        case 2: page += "<font color=\"#8b0000\" size=\"+2\">" + form + "</font>"; break;
        case 3: page += "<a href=\"quiz://latin/answer?form=" + form + "\">" + form + "</a>"; break;
        case 4: page += form + "<sup>" + std::to_string(n % 3 + 1) + "</sup>"; break;
        case 5: page += "<u>" + form + "</u>"; break;
        case 6: page += "<sc>" + form + "</sc>"; break;
        default: page += form; break;
      }
    }
    page += p % 10 == 0 ? "</h2>" : "</p>";
  }
  return page + "</body></html>";
}


// The page, the DC both sides measure with, and the page's words with their fonts
// in document order (blanks aside: the builder takes their extent from a cache).
class Fixture {
 public:
  static Fixture& get() {
    static Fixture kFixture;
    return kFixture;
  }

  // Builds and lays out the page into tree; the number of cells.
  int64_t buildAndLayout(std::unique_ptr<WispHtmlContainerCell>& tree) {
    WispHtmlParsingStructure context;
    context.SetDC(&m_dc);
    std::string error;
    if (!context.Parse(m_source, 100, error)) throw std::runtime_error(error);
    tree.reset(context.ReleaseTopCell());
    tree->Layout(kPageWidth);
    return static_cast<int64_t>(countCells(tree.get()));
  }

  // Measures every word once in its font; the sum of the widths.
  int64_t measureWords() {
    int64_t sum = 0;
    size_t font = SIZE_MAX;
    for (const auto& word : m_words) {
      if (word.first != font) {
        font = word.first;
        m_dc.SetFont(m_fonts[font]);
      }
      wxCoord width = 0;
      wxCoord height = 0;
      wxCoord descent = 0;
      m_dc.GetTextExtent(word.second, &width, &height, &descent);
      sum += width + height + descent;
    }
    return sum;
  }

  size_t wordCount() const { return m_words.size(); }

 private:
  Fixture() : m_bitmap(16, 16, 24), m_dc(m_bitmap), m_source(wxString::FromUTF8(generatedPage())) {
    WispHtmlParsingStructure context;
    context.SetDC(&m_dc);
    std::string error;
    if (!context.Parse(m_source, 100, error)) throw std::runtime_error(error);
    std::vector<const WispHtmlCell*> stack{context.GetTopCell()};
    while (!stack.empty()) {
      const WispHtmlCell* cell = stack.back();
      stack.pop_back();
      if (const auto* font = dynamic_cast<const WispHtmlFontCell*>(cell)) {
        m_fonts.push_back(font->GetFont());
      } else if (dynamic_cast<const WispHtmlWordCell*>(cell) && !cell->IsSpace()) {
        m_words.emplace_back(m_fonts.size() - 1, cell->GetText());
      }
      std::vector<const WispHtmlCell*> children;
      for (const WispHtmlCell* child = cell->GetFirstChild(); child; child = child->GetNext()) {
        children.push_back(child);
      }
      stack.insert(stack.end(), children.rbegin(), children.rend());
    }
  }

  static size_t countCells(const WispHtmlCell* top) {
    size_t count = 0;
    std::vector<const WispHtmlCell*> stack{top};
    while (!stack.empty()) {
      const WispHtmlCell* cell = stack.back();
      stack.pop_back();
      ++count;
      for (const WispHtmlCell* child = cell->GetFirstChild(); child; child = child->GetNext()) {
        stack.push_back(child);
      }
    }
    return count;
  }

  wxBitmap m_bitmap;
  wxMemoryDC m_dc;
  wxString m_source;
  std::vector<wxFont> m_fonts;
  std::vector<std::pair<size_t, wxString>> m_words;  // font index, word
};

template <class F>
double secondsOf(F f, int64_t& result) {
  const auto start = std::chrono::steady_clock::now();
  result = f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MeasureWords(benchmark::State& state) {
  startToolkit();
  Fixture& fixture = Fixture::get();
  int64_t sum = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sum = fixture.measureWords());
  state.counters["words"] = static_cast<double>(fixture.wordCount());
}

void BM_BuildAndLayout(benchmark::State& state) {
  startToolkit();
  Fixture& fixture = Fixture::get();
  int64_t cells = 0;
  for (auto _ : state) {
    std::unique_ptr<WispHtmlContainerCell> tree;
    benchmark::DoNotOptimize(cells = fixture.buildAndLayout(tree));
    state.PauseTiming();  // the tree is freed outside the time
    tree.reset();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(cells);
}

// Both in every iteration, alternating which goes first.
void BM_BuildAndLayoutOverMeasuring(benchmark::State& state) {
  startToolkit();
  Fixture& fixture = Fixture::get();
  double measure = 0;
  double build = 0;
  int64_t result = 0;
  bool buildFirst = false;
  for (auto _ : state) {
    std::unique_ptr<WispHtmlContainerCell> tree;
    if (buildFirst) build += secondsOf([&] { return fixture.buildAndLayout(tree); }, result);
    measure += secondsOf([&] { return fixture.measureWords(); }, result);
    if (!buildFirst) build += secondsOf([&] { return fixture.buildAndLayout(tree); }, result);
    buildFirst = !buildFirst;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["measure_ms"] = 1000 * measure / n;
  state.counters["build_ms"] = 1000 * build / n;
  state.counters["ratio"] = build / measure;
  state.counters["words"] = static_cast<double>(fixture.wordCount());
}

}  // namespace

BENCHMARK(BM_MeasureWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAndLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAndLayoutOverMeasuring)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
