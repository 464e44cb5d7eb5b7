// Fuzz target of the whole HTML engine: any bytes, shown as one page. The page is
// parsed with the page handler into a cell tree, laid out at a wide and a narrow
// width, and drawn into a memory bitmap after each layout, the way the window
// shows it. Pictures named "memory:..." or by a bare name find a few small ones.
//
// It needs the toolkit started, so a display: run it under xvfb-run (the leak
// check knows the toolkit's own allocations). Besides what
// the sanitizers catch, it checks that a page either gives a tree or an error text
// (never both, never neither), and that laying a tree out again at a width it had
// before gives the same size.
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlrendering.h"
#include "wisp/parse/htmlparse.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The widths a page is laid out at, and the most of its height that is drawn.
constexpr int kWideWidth = 640;
constexpr int kNarrowWidth = 97;
constexpr int kMostDrawnHeight = 1200;

// A window that takes what a page's body gives it and hosts no widgets, so a page
// with form controls fails as it does without a window.
class QuietWindow : public WispHtmlWindowInterface {
 public:
  void SetHTMLWindowTitle(const wxString&) override {}
  void OnHTMLLinkClicked(const WispHtmlLinkInfo&) override {}
  int OnHTMLOpeningURL(int, const wxString&, wxString*) const override { return 0; }
  wxPoint HTMLCoordsToWindow(WispHtmlCell*, const wxPoint& pos) const override { return pos; }
  wxWindow* GetHTMLWindow() override { return nullptr; }
  wxColour GetHTMLBackgroundColour() const override { return m_background; }
  void SetHTMLBackgroundColour(const wxColour& colour) override { m_background = colour; }
  void SetHTMLBackgroundImage(const wxBitmap&, int) override {}
  void SetHTMLStatusText(const wxString&) override {}
  wxCursor GetHTMLCursor(int) const override { return wxCursor(); }
  void SetHTMLBorders(int pixels) override { m_border = pixels; }

  wxColour m_background;
  int m_border = 0;
};

void addPicture(const char* name, int width, int height, unsigned char red) {
  wxImage picture(width, height);
  picture.SetRGB(wxRect(0, 0, width, height), red, 90, 160);
  wxMemoryFSHandler::AddFile(name, picture, wxBITMAP_TYPE_PNG);
}

// Starts the toolkit once; it is ended when the program exits.
void startToolkit() {
  static bool started = false;
  if (started) return;
  started = true;
  wxApp::SetInstance(new wxApp());
  int argc = 1;
  char name[] = "page_fuzz";
  char* argv[] = {name, nullptr};
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "The toolkit could not start: is there a display (DISPLAY)?\n");
    std::abort();
  }
  std::atexit([] { wxEntryCleanup(); });
  wxLog::EnableLogging(false);
  wxInitAllImageHandlers();
  wxFileSystem::AddHandler(new wxMemoryFSHandler);
  addPicture("picture.png", 30, 20, 200);
  addPicture("tile.png", 8, 8, 120);
  addPicture("memory_picture.png", 24, 24, 40);
}

// Lays top out at width and draws the top of it; returns its size.
wxSize layOutAndDraw(WispHtmlContainerCell* top, const QuietWindow& window, int width) {
  top->Layout(width);
  const wxSize size(top->GetWidth(), top->GetHeight());
  const int height = std::max(1, std::min(top->GetHeight(), kMostDrawnHeight));
  wxBitmap canvas(width, height, 24);
  wxMemoryDC dc(canvas);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  WispHtmlRenderingInfo info;
  info.m_windowBackground = window.m_background;
  top->Draw(dc, 0, 0, 0, height - 1, info);
  return size;
}

}  // namespace

// The toolkit's system libraries keep allocations until the process ends: they are
// not leaks of the engine.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAGE_FUZZ_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PAGE_FUZZ_ADDRESS_SANITIZER)
extern "C" const char* __lsan_default_suppressions() { return TOOLKIT_LEAK_SUPPRESSIONS; }
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  startToolkit();
  const std::string page(reinterpret_cast<const char*>(data), size);

  wxBitmap measure(1, 1, 24);
  wxMemoryDC measureDC(measure);
  wxFileSystem fileSystem;
  fileSystem.ChangePathTo("memory:", true);
  QuietWindow window;
  WispHtmlParsingStructure context(&window);
  context.SetDC(&measureDC, 1.0);
  context.SetFileSystem(&fileSystem);
  std::string error;
  const bool shown = context.Parse(wxString::FromUTF8(page.data(), page.size()), 100, error);
  require(shown == error.empty());
  require(shown == (context.GetTopCell() != nullptr));
  if (!shown) return 0;

  WispHtmlContainerCell* top = context.GetTopCell();
  top->SetIndents(window.m_border, window.m_border, window.m_border, window.m_border);
  const wxSize wide = layOutAndDraw(top, window, kWideWidth);
  layOutAndDraw(top, window, kNarrowWidth);
  require(layOutAndDraw(top, window, kWideWidth) == wide);
  return 0;
}
