// The presentation parameters of one start tag, for the handler and the style
// setters: the element name and the attributes as wide text in upper case, with
// typed readers (text, integer, integer or percentage, length with units, colour).
// Also the colour reader for names and "#rrggbb" texts, the exact-name lookup in the
// parser's attribute map.
#ifndef WISP_HTMLTAG_H
#define WISP_HTMLTAG_H

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

#include <string>

#include "wisp/parse/qdparser.h"
#include "wisp/parse/wisp_text.h"

class WispHtmlTag : public wxObject {
 public:
  // Names and values are converted from UTF-8 and upper-cased, in map order.
  WispHtmlTag(const wxString& name, const WispAttributes& attributes);

  wxString GetName() const { return m_name; }
  // Parameter names match without regard to case.
  bool HasParam(const wxString& name) const;
  // The value (upper case), between double quotes when withQuotes; empty when absent.
  wxString GetParam(const wxString& name, bool withQuotes = false) const;

  // Each reader returns false and leaves its output untouched when the parameter is
  // absent or unreadable, so that callers keep their defaults.
  bool GetParamAsColour(const wxString& name, wxColour* colour) const;
  // A whole number, optionally ending in "PX".
  bool GetParamAsInt(const wxString& name, int* value) const;
  // As GetParamAsInt, or a whole number ending in "%" (isPercent true).
  bool GetParamAsIntOrPercent(const wxString& name, int* value, bool* isPercent) const;
  // A number, optionally fractional, in pixels ("PX" or no unit) or inches ("IN").
  bool GetParamAsLength(const wxString& name, int* value, double pixelsPerInch) const;

 private:
  wxString m_name;
  wxArrayString m_paramNames;
  wxArrayString m_paramValues;

  wxDECLARE_CLASS(WispHtmlTag);
};

// Sets colour from one of the sixteen HTML colour names (any case) or from a text
// the toolkit's colour parser reads ("#24356a").
bool GetStringAsColour(const wxString& text, wxColour* colour);

// The value stored under exactly name (case counts). Throws WispQDException
// "Could not find attribute with name '<name>'" when it is absent.
std::string getAttribute(const WispAttributes& attributes, const std::string& name);

#endif  // WISP_HTMLTAG_H
