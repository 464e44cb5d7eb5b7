// Tag parameters and colours: the upper-cased parameter arrays of a start tag and
// their typed readers.
#include "wisp/parse/htmltag.h"

#include <cmath>
#include <limits>

#include "wisp/parse/wisp_exception.h"

wxIMPLEMENT_CLASS(WispHtmlTag, wxObject);

namespace {

struct NamedColour {
  const char* name;
  unsigned char red, green, blue;
};

// The sixteen basic colour keywords of HTML 4.01, in the order they are tried.
const NamedColour kNamedColours[] = {
    {"black", 0, 0, 0},       {"silver", 192, 192, 192}, {"gray", 128, 128, 128},
    {"white", 255, 255, 255}, {"maroon", 128, 0, 0},     {"red", 255, 0, 0},
    {"purple", 128, 0, 128},  {"fuchsia", 255, 0, 255},  {"green", 0, 128, 0},
    {"lime", 0, 255, 0},      {"olive", 128, 128, 0},    {"yellow", 255, 255, 0},
    {"navy", 0, 0, 128},      {"blue", 0, 0, 255},       {"teal", 0, 128, 128},
    {"aqua", 0, 255, 255}};

// A whole base-10 number with nothing after it, within a signed 32-bit number.
bool toInt(const wxString& text, int* value) {
  long number = 0;
  if (!text.ToLong(&number, 10)) return false;
  // Where long has 64 bits, ToLong accepts 3000000000, which the cast below would turn into
  // another number.
  if (number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  *value = static_cast<int>(number);
  return true;
}

// Whether a length in pixels can be stored as an int once truncated.
bool fitsInt(double pixels) {
  // The cast to int drops the fraction, so the excluded bounds lie one beyond the int range:
  // 2147483647.9 passes and becomes 2147483647, 2147483648.0 fails. Infinity and NaN must be
  // refused because converting them to int is undefined.
  return std::isfinite(pixels) && pixels > std::numeric_limits<int>::min() - 1.0 &&
         pixels < std::numeric_limits<int>::max() + 1.0;
}

}  // namespace

WispHtmlTag::WispHtmlTag(const wxString& name, const WispAttributes& attributes)
    : m_name(name.Upper()) {
  for (const auto& attribute : attributes) {
    // Names that differ only in case become equal here; Index finds the first, so the earlier one
    // in map order wins.
    m_paramNames.Add(WispFromUTF8(attribute.first).MakeUpper());
    m_paramValues.Add(WispFromUTF8(attribute.second).MakeUpper());
  }
}

bool WispHtmlTag::HasParam(const wxString& name) const {
  return m_paramNames.Index(name, false) != wxNOT_FOUND;
}

wxString WispHtmlTag::GetParam(const wxString& name, bool withQuotes) const {
  const int index = m_paramNames.Index(name, false);
  // Without quotes an absent parameter and an empty value look the same; HasParam tells them
  // apart.
  if (index == wxNOT_FOUND) return wxString();
  if (withQuotes) return "\"" + m_paramValues[index] + "\"";
  return m_paramValues[index];
}

bool WispHtmlTag::GetParamAsColour(const wxString& name, wxColour* colour) const {
  wxCHECK_MSG(colour, false, "invalid colour argument");
  return GetStringAsColour(GetParam(name), colour);
}

bool WispHtmlTag::GetParamAsInt(const wxString& name, int* value) const {
  if (!HasParam(name)) return false;
  wxString text = GetParam(name);
  if (text.EndsWith("PX")) text.RemoveLast(2);
  return toInt(text, value);
}

bool WispHtmlTag::GetParamAsIntOrPercent(const wxString& name, int* value,
                                         bool* isPercent) const {
  if (!HasParam(name)) return false;
  wxString text = GetParam(name);
  if (text.EndsWith("%")) {
    *isPercent = true;
    text.RemoveLast();
  } else {
    *isPercent = false;
    if (text.EndsWith("PX")) text.RemoveLast(2);
  }
  return toInt(text, value);
}

bool WispHtmlTag::GetParamAsLength(const wxString& name, int* value,
                                   double pixelsPerInch) const {
  if (!HasParam(name)) return false;
  wxString number = GetParam(name);
  double factor = 1.0;
  if (number.EndsWith("IN")) {
    number.RemoveLast(2);
    // At 96 pixels per inch, "1.5IN" gives 1.5 * 96 = 144.
    factor = pixelsPerInch;
  } else if (number.EndsWith("PX")) {
    number.RemoveLast(2);
  } else if (number.empty() || number.Last() < '0' || number.Last() > '9') {
    // Without a unit the last character must be a digit, so "50%" and "12PT" are refused here.
    return false;
  }
  double read = 0;
  if (!number.ToDouble(&read)) {
    // A page written with "." read in a locale that writes ",".
    number.Replace(".", ",");
    if (!number.ToDouble(&read)) return false;
  }
  const double pixels = read * factor;
  if (!fitsInt(pixels)) return false;
  *value = static_cast<int>(pixels);
  return true;
}

bool GetStringAsColour(const wxString& text, wxColour* colour) {
  wxCHECK_MSG(colour, false, "invalid colour argument");
  if (text.length() > 1 && !text.StartsWith("#")) {
    // The table is tried before the toolkit's parser, so "GREEN" is 0, 128, 0 here whatever the
    // toolkit gives that name.
    for (const NamedColour& named : kNamedColours) {
      if (text.IsSameAs(named.name, false)) {
        colour->Set(named.red, named.green, named.blue, wxALPHA_OPAQUE);
        return true;
      }
    }
  }
  return colour->Set(text);
}

std::string getAttribute(const WispAttributes& attributes, const std::string& name) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) {
    throw WispQDException("Could not find attribute with name '" + name + "'");
  }
  return found->second;
}
