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
#include <wx/dcmemory.h>
#include <wx/filesys.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "htmlcell.h"
#include "htmlparse.h"
#include "wisp_bench_toolkit.h"

namespace {

const char* const kWords[] = {"amo",      "amas",     "amat",       "amavissemus", "laudaveratis",
                              "monuerint", "rexerunt", "audiebantur", "et",          "in"};

std::string words(int count, int seed) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    const char* word = kWords[(seed * 7 + i * 3) % 10];
    switch ((seed + i) % 9) {
      case 0: text += std::string("<b>") + word + "</b>"; break;
      case 4: text += std::string("<i>") + word + "</i>"; break;
      default: text += word;
    }
  }
  return text;
}

// 300 paragraphs, a table of 200 rows and three columns, and 60 list items each
// holding a list of three.
std::string generatedPage() {
  std::string page = "<?xml version='1.0' encoding='utf-8'?><html><body>";
  for (int i = 0; i < 300; ++i) page += "<p>" + words(14, i) + "</p>";
  page += "<table border='1'>";
  for (int row = 0; row < 200; ++row) {
    page += "<tr><td>" + words(2, row) + "</td><td align='right'>" + std::to_string(row * 37) +
            "</td><td>" + words(5, row + 1) + "</td></tr>";
  }
  page += "</table><ol>";
  for (int item = 0; item < 60; ++item) {
    page += "<li>" + words(6, item) + "<ul>";
    for (int inner = 0; inner < 3; ++inner) page += "<li>" + words(4, item + inner) + "</li>";
    page += "</ul></li>";
  }
  return page + "</ol></body></html>";
}

// What the page needs of a device context.
struct Measuring {
  Measuring() : bitmap(1, 1, 24), dc(bitmap) {}
  wxBitmap bitmap;
  wxMemoryDC dc;
  wxFileSystem fileSystem;
};

std::unique_ptr<WispHtmlContainerCell> build(Measuring& measuring, const wxString& page) {
  WispHtmlParsingStructure context(nullptr);
  context.SetDC(&measuring.dc, 1.0);
  context.SetFileSystem(&measuring.fileSystem);
  std::string error;
  if (!context.Parse(page, 100, error)) {
    std::fprintf(stderr, "the page does not parse: %s\n", error.c_str());
    std::abort();
  }
  return std::unique_ptr<WispHtmlContainerCell>(context.ReleaseTopCell());
}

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
  Measuring measuring;
  const wxString page = wxString::FromUTF8(generatedPage());
  const std::vector<std::pair<wxFont, wxString>> allWords = wordsOf(build(measuring, page).get());
  std::unique_ptr<WispHtmlContainerCell> top = build(measuring, page);
  double built = 0;
  double firstLayout = 0;  // of a tree just built: the tables measure their columns
  double laidOut = 0;
  double measured = 0;
  int width = 800;
  for (auto _ : state) {
    measured += secondsOf([&] { benchmark::DoNotOptimize(measureAll(measuring.dc, allWords)); });
    std::unique_ptr<WispHtmlContainerCell> fresh;
    built += secondsOf([&] { fresh = build(measuring, page); });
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

