// The parse context: runs the page parser with the page handler over one page
// source and keeps the tree it builds.
#include "wisp/parse/htmlparse.h"

#include <sstream>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/htmlhandler.h"
#include "wisp/parse/qdparser.h"
#include "wisp/parse/wisp_exception.h"

WispHtmlParsingStructure::WispHtmlParsingStructure(WispHtmlWindowInterface* window)
    : m_window(window) {}

WispHtmlParsingStructure::~WispHtmlParsingStructure() = default;

void WispHtmlParsingStructure::SetDC(wxDC* dc, double pixelScale) {
  m_dc = dc;
  m_pixelScale = pixelScale;
}

void WispHtmlParsingStructure::SetTopCell(WispHtmlContainerCell* cell) { m_topCell.reset(cell); }

bool WispHtmlParsingStructure::Parse(const wxString& source, int fontScale, std::string& error) {
  error.clear();
  m_topCell.reset();  // a failed parse leaves none
  wxCHECK_MSG(m_dc, false, "a device context must be set before a page is parsed");
  try {
    std::istringstream input(source.utf8_string());
    WispQDHTMLHandler handler(this, fontScale);
    WispQDParser parser;
    parser.parse(handler, input);
    return true;
  } catch (const WispQDException& e) {
    error = e.getMessage();
  } catch (...) {
    // Only a page that breaks the dialect is told why; any other failure (a widget
    // that cannot be made, say) is reported as one.
    error = "An unknown exception occurred while parsing HTML.";
  }
  return false;
}
