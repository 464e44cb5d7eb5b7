// The generated page the HTML engine's layout benchmarks lay out (300 paragraphs of
// mixed formatting, a bordered table of 200 rows and three columns with the middle
// one right-aligned, and 60 list items each holding a list of three), and how they
// build it with Wisp: parsed into a cell tree, every word measured with a memory
// device context.
#ifndef BENCH_WISP_BENCH_PAGE_H
#define BENCH_WISP_BENCH_PAGE_H

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/string.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/htmlparse.h"

namespace wisp_bench {

inline std::string words(int count, int seed) {
  static const char* const kWords[] = {"amo", "amas", "amat", "amavissemus", "laudaveratis",
                                       "monuerint", "rexerunt", "audiebantur", "et", "in"};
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

inline std::string generatedPage() {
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

// The cell tree of page, not laid out yet; aborts when the page does not parse.
inline std::unique_ptr<WispHtmlContainerCell> build(Measuring& measuring, const wxString& page) {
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

}  // namespace wisp_bench

#endif  // BENCH_WISP_BENCH_PAGE_H
