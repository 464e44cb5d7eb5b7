// Laying out a generated page with Wisp (paragraphs of mixed formatting, a table of
// 200 rows and nested lists) against the unavoidable cost of any layout of it:
// measuring every word of the page once with the same device context and fonts.
// In one run it reports the time to build the page (parse, cells, words measured),
// its first layout (tables measure their columns then), a layout alone (the page
// laid out again for another width, as on a resize) and measuring the words, with
// the ratios to measuring.
//
// Needs a display: run it under xvfb-run -a where there is none.
#include <benchmark/benchmark.h>
#include <wx/dc.h>
#include <wx/font.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "wisp/cells/htmlcell.h"
#include "wisp_bench_page.h"
#include "wisp_bench_toolkit.h"

namespace {

// Every word of a tree with the font it is shown in, in document order; blanks,
// which the page handler never measures, are left out.
std::vector<std::pair<wxFont, wxString>> wordsOf(const WispHtmlCell* top) {
  std::vector<std::pair<wxFont, wxString>> found;
  wxFont font;
  std::vector<const WispHtmlCell*> stack{top};
  while (!stack.empty()) {
    const WispHtmlCell* cell = stack.back();
    stack.pop_back();
    if (const auto* fontCell = dynamic_cast<const WispHtmlFontCell*>(cell)) {
      font = fontCell->GetFont();
    } else if (dynamic_cast<const WispHtmlWordCell*>(cell) && !cell->IsSpace()) {
      found.emplace_back(font, cell->GetText());
    }
    std::vector<const WispHtmlCell*> children;
    for (const WispHtmlCell* child = cell->GetFirstChild(); child; child = child->GetNext()) {
      children.push_back(child);
    }
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
  return found;
}

// The plain way: each word's extent once, the font changed only where it changes.
int64_t measureAll(wxDC& dc, const std::vector<std::pair<wxFont, wxString>>& words) {
  int64_t sum = 0;
  const wxFont* current = nullptr;
  for (const auto& word : words) {
    if (!current || !current->IsSameAs(word.first)) {
      dc.SetFont(word.first);
      current = &word.first;
    }
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    dc.GetTextExtent(word.second, &width, &height, &descent);
    sum += width + height + descent;
  }
  return sum;
}

template <class F>
double secondsOf(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LayoutOverMeasuring(benchmark::State& state) {
  startToolkit();
  wisp_bench::Measuring measuring;
  const wxString page = wxString::FromUTF8(wisp_bench::generatedPage());
  const std::vector<std::pair<wxFont, wxString>> allWords =
      wordsOf(wisp_bench::build(measuring, page).get());
  std::unique_ptr<WispHtmlContainerCell> top = wisp_bench::build(measuring, page);
  double built = 0;
  double firstLayout = 0;  // of a tree just built: the tables measure their columns
  double laidOut = 0;
  double measured = 0;
  int width = 800;
  for (auto _ : state) {
    measured += secondsOf([&] { benchmark::DoNotOptimize(measureAll(measuring.dc, allWords)); });
    std::unique_ptr<WispHtmlContainerCell> fresh;
    built += secondsOf([&] { fresh = wisp_bench::build(measuring, page); });
    firstLayout += secondsOf([&] {
      fresh->Layout(800);
      benchmark::DoNotOptimize(fresh->GetHeight());
    });
    fresh.reset();
    width = width == 800 ? 799 : 800;
    laidOut += secondsOf([&] {
      top->Layout(width);
      benchmark::DoNotOptimize(top->GetHeight());
    });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["words"] = static_cast<double>(allWords.size());
  state.counters["measure_ms"] = 1000 * measured / n;
  state.counters["build_ms"] = 1000 * built / n;
  state.counters["first_layout_ms"] = 1000 * firstLayout / n;
  state.counters["layout_ms"] = 1000 * laidOut / n;
  state.counters["build_layout_ratio"] = (built + firstLayout) / measured;
  state.counters["first_layout_ratio"] = firstLayout / measured;
  state.counters["layout_ratio"] = laidOut / measured;
}

}  // namespace

BENCHMARK(BM_LayoutOverMeasuring)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

