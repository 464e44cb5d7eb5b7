// The context of one page parse. The window fills it with what the page handler
// needs (the device context that measures text, the file system that opens
// pictures, the page background colour, the pixel scale, the window itself), calls
// Parse with the page source and takes the cell tree it builds. The handler that
// builds the tree is in htmlhandler.h.
#ifndef WISP_HTMLPARSE_H
#define WISP_HTMLPARSE_H

#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <string>

#include "wisp/window/htmlform.h"

class wxDC;
class wxFileSystem;
class WispHtmlContainerCell;
class WispHtmlWindowInterface;

class WispHtmlParsingStructure {
 public:
  // window may be null: the page is then read without one (nothing receives the
  // page's border and background). Not owned.
  explicit WispHtmlParsingStructure(WispHtmlWindowInterface* window = nullptr);
  virtual ~WispHtmlParsingStructure();
  WispHtmlParsingStructure(const WispHtmlParsingStructure&) = delete;
  WispHtmlParsingStructure& operator=(const WispHtmlParsingStructure&) = delete;

  // Not owned; null: no picture can be opened.
  virtual wxFileSystem* GetFileSystem() const { return m_fileSystem; }
  virtual void SetFileSystem(wxFileSystem* fileSystem) { m_fileSystem = fileSystem; }
  // Not owned. pixelScale is the window's content scale factor: 2 or more asks
  // for the high-resolution ("@2x") forms of pictures.
  virtual wxDC* GetDC() const { return m_dc; }
  virtual void SetDC(wxDC* dc, double pixelScale = 1.0);
  // The page background; invalid until the page's body sets it.
  virtual void SetBackgroundColour(const wxColour& colour) { m_backgroundColour = colour; }
  virtual wxColour GetBackgroundColour() const { return m_backgroundColour; }
  // The root of the tree the last parse built; null until a parse ends.
  virtual WispHtmlContainerCell* GetTopCell() const { return m_topCell.get(); }
  // Takes ownership of cell; a top cell held before is deleted.
  virtual void SetTopCell(WispHtmlContainerCell* cell);

  // Parses source and builds its cell tree, font sizes scaled by fontScale percent.
  // True with the top cell here; false with error set to the reason, and no top
  // cell: the text of a WispQDException (the page breaks the dialect), or "An
  // unknown exception occurred while parsing HTML." for any other exception (a
  // widget that cannot be made among them). A top cell held before is deleted.
  // REQUIRES: a device context is set.
  virtual bool Parse(const wxString& source, int fontScale, std::string& error);

  // Hands the top cell over to the caller, who owns it; null when there is none.
  WispHtmlContainerCell* ReleaseTopCell() { return m_topCell.release(); }
  // The page's forms by number, made at its first "form"; null before.
  WispHtmlForms* GetForms() const { return m_forms.get(); }
  WispHtmlForms& MakeForms() {
    if (!m_forms) m_forms.reset(new WispHtmlForms);
    return *m_forms;
  }
  // Hands the forms over to the caller, who owns them; null when there are none.
  WispHtmlForms* ReleaseForms() { return m_forms.release(); }
  double GetPixelScale() const { return m_pixelScale; }
  WispHtmlWindowInterface* GetWindow() const { return m_window; }

 private:
  std::unique_ptr<WispHtmlContainerCell> m_topCell;
  std::unique_ptr<WispHtmlForms> m_forms;
  wxFileSystem* m_fileSystem = nullptr;
  wxDC* m_dc = nullptr;
  wxColour m_backgroundColour;
  double m_pixelScale = 1.0;
  WispHtmlWindowInterface* m_window;
};

#endif  // WISP_HTMLPARSE_H
