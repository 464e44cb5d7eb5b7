// wisp_render: lays a page file out at a given width and writes a PNG of it, the
// way the HTML window shows a page (border and background from the page's body,
// the page centred in the border); with --dump it also prints the cell tree.
// Pictures are opened relative to the page's folder; --memory puts a file into the
// toolkit's memory file system for "memory:" locations. Needs a display (Xvfb).
//
// Usage: wisp_render [--dump] [--font-scale PERCENT] [--pixel-scale SCALE]
//                    [--memory NAME=FILE]... PAGE WIDTH OUTPUT.png
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "htmlcell.h"
#include "htmlparse.h"
#include "htmlrendering.h"
#include "minidom.h"

namespace {

const char kUsage[] =
    "Usage: wisp_render [--dump] [--font-scale PERCENT] [--pixel-scale SCALE]\n"
    "                   [--memory NAME=FILE]... PAGE WIDTH OUTPUT.png\n";

struct Options {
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
    if (arg == "--dump") {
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

// What the page's body gives the window.
class OffscreenWindow : public WispHtmlWindowInterface {
 public:
  void SetHTMLWindowTitle(const wxString&) override {}
  void OnHTMLLinkClicked(const WispHtmlLinkInfo&) override {}
  int OnHTMLOpeningURL(int, const wxString&, wxString*) const override { return 0; }
  wxPoint HTMLCoordsToWindow(WispHtmlCell*, const wxPoint& pos) const override { return pos; }
  wxWindow* GetHTMLWindow() override { return nullptr; }
  wxColour GetHTMLBackgroundColour() const override { return m_background; }
  void SetHTMLBackgroundColour(const wxColour& colour) override { m_background = colour; }
  void SetHTMLBackgroundImage(const wxBitmap& bitmap, int repeat) override {
    m_picture = bitmap;
    m_repeat = repeat;
  }
  void SetHTMLStatusText(const wxString&) override {}
  wxCursor GetHTMLCursor(int) const override { return wxCursor(); }
  void SetHTMLBorders(int pixels) override { m_border = pixels; }

  // The window's background: its colour, and its picture tiled from the top-left
  // corner by the repeat mode.
  void PaintBackground(wxDC& dc, int width, int height) const {
    dc.SetBackground(wxBrush(m_background.IsOk() ? m_background : *wxWHITE));
    dc.Clear();
    if (!m_picture.IsOk()) return;
    const int tileWidth = m_picture.GetWidth();
    const int tileHeight = m_picture.GetHeight();
    const int across = m_repeat == 1 || m_repeat == 3 ? width : 1;
    const int down = m_repeat == 2 || m_repeat == 3 ? height : 1;
    for (int x = 0; x < across; x += tileWidth) {
      for (int y = 0; y < down; y += tileHeight) dc.DrawBitmap(m_picture, x, y, true);
    }
  }

  int m_border = 0;
  wxColour m_background;
  wxBitmap m_picture;
  int m_repeat = 3;
};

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
  OffscreenWindow window;
  WispHtmlParsingStructure context(&window);
  context.SetDC(&measureDC, options.pixelScale);
  context.SetFileSystem(&fileSystem);
  std::string error;
  if (!context.Parse(wxString::FromUTF8(source.data(), source.size()), options.fontScale, error)) {
    std::cerr << "wisp_render: " << error << '\n';
    return 1;
  }
  WispHtmlContainerCell* top = context.GetTopCell();
  top->SetIndents(window.m_border, window.m_border, window.m_border, window.m_border);
  top->SetAlignHor(kWispAlignCentre);
  top->Layout(options.width);
  if (options.dump) dumpTree(top, std::cout);

  const int height = std::max(top->GetHeight(), 1);
  wxBitmap picture(options.width, height, 24);
  {
    wxMemoryDC dc(picture);
    window.PaintBackground(dc, options.width, height);
    dc.SetMapMode(wxMM_TEXT);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    WispHtmlRenderingInfo info;
    info.m_windowBackground = window.m_background;
    top->Draw(dc, 0, 0, 0, height - 1, info);
  }
  if (!picture.ConvertToImage().SaveFile(wxString::FromUTF8(options.output), wxBITMAP_TYPE_PNG)) {
    std::cerr << "wisp_render: cannot write " << options.output << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::cerr << "wisp_render: the toolkit could not start: is there a display (DISPLAY)?\n";
    return 1;
  }
  wxInitAllImageHandlers();
  const int result = render(options);
  wxEntryCleanup();
  return result;
}
