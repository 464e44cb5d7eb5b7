// wisp_render: lays a page file out at a given width and writes a PNG of it, the
// way the HTML window shows a page (border and background from the page's body,
// the page centred in the border, form widgets as the toolkit draws them); with
// --dump it also prints the cell tree. Pictures are opened relative to the page's
// folder; --memory puts a file into the toolkit's memory file system for
// "memory:" locations. Needs a display (Xvfb).
//
// A command-line tool: the toolkit's messages and failed assertions go to the
// standard error stream, never into a dialog. Pages are drawn in bands, since a
// toolkit bitmap is at most 32767 pixels high; a page taller than kMaxHeight is cut
// there, with a message.
//
// Usage: wisp_render [--dump] [--font-scale PERCENT] [--pixel-scale SCALE]
//                    [--memory NAME=FILE]... PAGE WIDTH OUTPUT.png
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlrendering.h"
#include "wisp/parse/htmlparse.h"
#include "wisp/parse/minidom.h"
#include "wisp/parse/qdparser.h"
#include "wisp/window/htmlwindow_null.h"

namespace {

const char kUsage[] =
    "Usage: wisp_render [--dump] [--font-scale PERCENT] [--pixel-scale SCALE]\n"
    "                   [--memory NAME=FILE]... PAGE WIDTH OUTPUT.png\n";

const char kHelp[] =
    "Lays the page file PAGE out at WIDTH pixels and writes a PNG of it as the HTML\n"
    "window shows it. Needs a display: run it under xvfb-run -a where there is none.\n"
    "\n"
    "  --dump                print the cell tree, one line per cell\n"
    "  --font-scale PERCENT  scale the fonts (100 by default)\n"
    "  --pixel-scale SCALE   the screen's pixel scale, for \"@2x\" pictures (1 by default)\n"
    "  --memory NAME=FILE    put FILE into the memory file system as \"memory:NAME\"\n"
    "  --help                print this text\n"
    "\n"
    "Exit status: 0 when the picture was written, 1 when it could not be, 2 for a bad\n"
    "command line.\n";

// The page is drawn in bands of this height: a toolkit bitmap is at most 32767
// pixels high.
constexpr int kBandHeight = 4096;
// The tallest picture written; a longer page is cut here.
constexpr int kMaxHeight = 100000;

// Failed toolkit assertions are reported and the run goes on, as in a release
// build of the toolkit.
void reportAssert(const wxString& file, int line, const wxString&, const wxString& condition,
                  const wxString& message) {
  std::cerr << "wisp_render: toolkit assertion failed at " << file.utf8_string() << ':' << line
            << ": " << condition.utf8_string();
  if (!message.empty()) std::cerr << ": " << message.utf8_string();
  std::cerr << '\n';
}

struct Options {
  bool help = false;
  bool dump = false;
  int fontScale = 100;
  double pixelScale = 1.0;
  std::vector<std::pair<std::string, std::string>> memoryFiles;  // name, file
  std::string page;
  int width = 0;
  std::string output;
};

bool toInt(const char* text, int& value) {
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || number < -1000000 || number > 1000000) return false;
  value = static_cast<int>(number);
  return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help") {
      options.help = true;
      return true;
    } else if (arg == "--dump") {
      options.dump = true;
    } else if (arg == "--font-scale" && hasValue) {
      if (!toInt(argv[++i], options.fontScale)) return false;
    } else if (arg == "--pixel-scale" && hasValue) {
      options.pixelScale = std::strtod(argv[++i], nullptr);
    } else if (arg == "--memory" && hasValue) {
      const std::string spec = argv[++i];
      const size_t equals = spec.find('=');
      if (equals == std::string::npos) return false;
      options.memoryFiles.emplace_back(spec.substr(0, equals), spec.substr(equals + 1));
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 3) return false;
  options.page = positional[0];
  options.output = positional[2];
  return toInt(positional[1].c_str(), options.width) && options.width > 0;
}

bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  return true;
}

// The window's background in the band of the page from top, height rows high, as
// the page's body gave it: its colour, and its picture tiled from the page's
// top-left corner by the repeat mode.
void paintBackground(const WispHtmlNullWindow& window, wxDC& dc, int width, int top, int height) {
  const wxColour background = window.GetHTMLBackgroundColour();
  dc.SetBackground(wxBrush(background.IsOk() ? background : *wxWHITE));
  dc.Clear();
  const wxBitmap& picture = window.GetHTMLBackgroundImage();
  if (!picture.IsOk()) return;
  const int repeat = window.GetHTMLBackgroundRepeat();
  const int tileWidth = picture.GetWidth();
  const int tileHeight = picture.GetHeight();
  const int across = repeat == 1 || repeat == 3 ? width : 1;
  const int down = repeat == 2 || repeat == 3 ? top + height : 1;
  const int first = repeat == 2 || repeat == 3 ? top / tileHeight * tileHeight : 0;
  for (int x = 0; x < across; x += tileWidth) {
    for (int y = first; y < down; y += tileHeight) dc.DrawBitmap(picture, x, y, true);
  }
}

std::string colourText(const wxColour& colour) {
  return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() : "none";
}

// One line per cell in document order, indented by depth, with the cell's page
// position and size and what it sets; words also name the font in force.
void dumpTree(const WispHtmlCell* top, std::ostream& out) {
  std::vector<std::pair<const WispHtmlCell*, int>> stack{{top, 0}};
  wxString font = "none";
  while (!stack.empty()) {
    const WispHtmlCell* cell = stack.back().first;
    const int depth = stack.back().second;
    stack.pop_back();
    const wxPoint at = cell->GetAbsPos();
    wxString line = wxString(' ', depth * 2) + cell->GetClassInfo()->GetClassName() +
                    wxString::Format(" at %d,%d size %dx%d descent %d", at.x, at.y,
                                     cell->GetWidth(), cell->GetHeight(), cell->GetDescent());
    if (const auto* container = dynamic_cast<const WispHtmlContainerCell*>(cell)) {
      line += wxString::Format(
          " align %d/%d width %d%s indents %d,%d,%d,%d whitespace %d", container->GetAlignHor(),
          container->GetAlignVer(), container->GetWidthValue(),
          container->GetWidthUnits() == kWispUnitsPercent ? "%" : "px",
          container->GetIndentLeft(), container->GetIndentRight(), container->GetIndentTop(),
          container->GetIndentBottom(), container->GetWhiteSpace());
      if (container->GetBackgroundColour().IsOk()) {
        line += " background " + colourText(container->GetBackgroundColour());
      }
      for (int side = 0; side < 4 && container->HasBorder(); ++side) {
        line += wxString::Format(" border%d %d/%dpx/%s", side, container->GetBorderStyle(side),
                                 container->GetBorderWidth(side),
                                 colourText(container->GetBorderColour(side, 0)));
      }
      if (container->GetBackgroundImage().IsOk()) {
        line += wxString::Format(" picture %dx%d repeat %d",
                                 container->GetBackgroundImage().GetWidth(),
                                 container->GetBackgroundImage().GetHeight(),
                                 container->GetBackgroundRepeat());
      }
    } else if (const auto* fontCell = dynamic_cast<const WispHtmlFontCell*>(cell)) {
      const wxFont& f = fontCell->GetFont();
      font = wxString::Format("%s/%d%s%s%s", f.GetFaceName(), f.GetPointSize(),
                              f.GetWeight() >= wxFONTWEIGHT_BOLD ? "/bold" : "",
                              f.GetStyle() == wxFONTSTYLE_ITALIC ? "/italic" : "",
                              fontCell->GetUnderline() ? "/underline" : "");
      line += " " + font;
    } else if (const auto* colour = dynamic_cast<const WispHtmlColourCell*>(cell)) {
      line += " " + colourText(colour->GetColour()) +
              (colour->GetFlags() == WispHtmlColourCell::kTextColour ? " text" : " background");
    } else if (dynamic_cast<const WispHtmlWordCell*>(cell)) {
      line += " \"" + cell->GetText() + "\" font " + font;
      if (cell->GetScriptMode() != 0) {
        line += wxString::Format(" script %d/%d", cell->GetScriptMode(), cell->GetScriptOffset());
      }
    } else if (const auto* anchor = dynamic_cast<const WispHtmlAnchorCell*>(cell)) {
      line += " name \"" + anchor->GetAnchorName() + "\"";
    } else if (const auto* tag = dynamic_cast<const WispHtmlTagCell*>(cell)) {
      line += " " + tag->GetText();
    } else if (const auto* image = dynamic_cast<const WispHtmlImageCell*>(cell)) {
      if (image->HasFrame()) line += " frame";
    }
    if (const WispHtmlLinkInfo* link = cell->GetLink()) {
      if (cell->IsTerminalCell()) line += " link \"" + link->GetHref() + "\"";
    }
    if (!cell->GetId().empty()) line += " id " + cell->GetId();
    out << line.utf8_string() << '\n';

    std::vector<const WispHtmlCell*> children;
    for (const WispHtmlCell* child = cell->GetFirstChild(); child; child = child->GetNext()) {
      children.push_back(child);
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(*it, depth + 1);
  }
}

// The form widgets on the page, photographed one at a time where the toolkit draws
// them (the frame shown at the screen's top-left corner) and pasted into the page's
// picture at the places their cells gave them.
void pasteWidgets(wxScrolledWindow* page, wxImage& picture) {
  std::vector<std::pair<wxWindow*, wxRect>> widgets;
  for (wxWindow* child : page->GetChildren()) widgets.emplace_back(child, child->GetRect());
  if (widgets.empty()) return;
  wxSize largest(1, 1);
  for (const auto& widget : widgets) {
    widget.first->Hide();
    largest.IncTo(widget.second.GetSize());
  }
  wxWindow* frame = page->GetParent();
  frame->SetClientSize(largest);
  frame->Move(0, 0);
  frame->Show();
  for (const auto& widget : widgets) {
    const wxRect& place = widget.second;
    if (place.GetBottom() >= picture.GetHeight() || place.GetRight() >= picture.GetWidth()) {
      continue;  // on a part of the page that was cut
    }
    widget.first->SetSize(wxRect(wxPoint(0, 0), place.GetSize()));
    widget.first->Show();
    page->Refresh();
    page->Update();
    for (int round = 0; round < 5; ++round) {
      wxMilliSleep(20);
      wxYield();
    }
    wxBitmap shot(place.GetWidth(), place.GetHeight(), 24);
    {
      wxMemoryDC memory(shot);
      wxClientDC shown(page);
      memory.Blit(0, 0, place.GetWidth(), place.GetHeight(), &shown, 0, 0);
    }
    picture.Paste(shot.ConvertToImage(), place.GetX(), place.GetY());
    widget.first->Hide();
  }
  frame->Hide();
}

int render(const Options& options) {
  std::string source;
  if (!readFile(options.page, source)) {
    std::cerr << "wisp_render: cannot read " << options.page << '\n';
    return 1;
  }
  wxFileSystem::AddHandler(new wxMemoryFSHandler);
  for (const auto& memoryFile : options.memoryFiles) {
    std::string bytes;
    if (!readFile(memoryFile.second, bytes)) {
      std::cerr << "wisp_render: cannot read " << memoryFile.second << '\n';
      return 1;
    }
    wxMemoryFSHandler::AddFile(wxString::FromUTF8(memoryFile.first), bytes.data(), bytes.size());
  }
  wxFileSystem fileSystem;
  wxFileName pagePath(wxString::FromUTF8(options.page));
  pagePath.MakeAbsolute();
  fileSystem.ChangePathTo(pagePath.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR), true);

  wxBitmap measure(1, 1, 24);
  wxMemoryDC measureDC(measure);
  // The form widgets are made on the page, in a frame that is shown only while they
  // are photographed; it goes after the page's cells.
  std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame(
      new wxFrame(nullptr, wxID_ANY, "wisp_render"), [](wxFrame* f) { f->Destroy(); });
  wxScrolledWindow* page = new wxScrolledWindow(frame.get());
  WispHtmlNullWindow window(page);
  WispHtmlParsingStructure context(&window);
  context.SetDC(&measureDC, options.pixelScale);
  context.SetFileSystem(&fileSystem);
  std::string error = WispQDParser::FindInvalidUTF8(source);
  if (!error.empty() ||
      !context.Parse(wxString::FromUTF8(source.data(), source.size()), options.fontScale, error)) {
    std::cerr << "wisp_render: " << error << '\n';
    return 1;
  }
  WispHtmlContainerCell* top = context.GetTopCell();
  const int border = window.GetHTMLBorders();
  top->SetIndents(border, border, border, border);
  top->SetAlignHor(kWispAlignCentre);
  top->Layout(options.width);
  if (options.dump) dumpTree(top, std::cout);

  int height = std::max(top->GetHeight(), 1);
  if (height > kMaxHeight) {
    std::cerr << "wisp_render: the page is " << height << " pixels high; the picture is cut at "
              << kMaxHeight << '\n';
    height = kMaxHeight;
  }
  wxImage picture(options.width, height, false);
  WispHtmlRenderingInfo info;
  info.m_windowBackground = window.GetHTMLBackgroundColour();
  for (int bandTop = 0; bandTop < height; bandTop += kBandHeight) {
    const int bandHeight = std::min(kBandHeight, height - bandTop);
    wxBitmap band(options.width, bandHeight, 24);
    {
      wxMemoryDC dc(band);
      dc.SetDeviceOrigin(0, -bandTop);
      paintBackground(window, dc, options.width, bandTop, bandHeight);
      dc.SetMapMode(wxMM_TEXT);
      dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
      top->Draw(dc, 0, 0, bandTop, bandTop + bandHeight - 1, info);
    }
    picture.Paste(band.ConvertToImage(), 0, bandTop);
  }
  pasteWidgets(page, picture);

  bool written = false;
  {
    wxLogNull quiet;  // the toolkit's own words for it are not needed
    written = picture.SaveFile(wxString::FromUTF8(options.output), wxBITMAP_TYPE_PNG);
  }
  if (!written) {
    std::cerr << "wisp_render: cannot write " << options.output << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// A sanitizer build's leak check knows the toolkit's system libraries, which keep
// allocations until the process ends: the tool exits 0 there as well.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return TOOLKIT_LEAK_SUPPRESSIONS; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage << '\n' << kHelp;
    return 0;
  }
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::cerr << "wisp_render: the toolkit could not start: is there a display (DISPLAY)?\n";
    return 1;
  }
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(reportAssert);
  wxInitAllImageHandlers();
  const int result = render(options);
  wxEntryCleanup();
  return result;
}
