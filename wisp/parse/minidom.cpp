// Writing a kept tag back as markup.
#include "wisp/parse/minidom.h"

#include "wisp/parse/qdentities.h"
#include "wisp/parse/wisp_exception.h"
#include "wisp/parse/wisp_text.h"

// Collects attributes in a sorted map and builds the markup afresh at each toString call, so later
// changes show in the next text. Values are escaped while writing, not while storing.
void WispMiniDOMTag::SetAttribute(const std::string& name, const std::string& value) {
  m_attributes[name] = value;
}

wxString WispMiniDOMTag::toString() const {
  // An end tag returns before the attribute loop, so attributes set on it do not show.
  if (m_kind == kEndTag) return "</" + WispFromUTF8(m_name) + ">";
  wxString text = "<" + WispFromUTF8(m_name);
  for (const auto& attribute : m_attributes) {
    text << ' ' << WispFromUTF8(attribute.first) << "=\""
         << WispFromUTF8(escapeXML(attribute.second)) << '"';
  }
  if (m_kind == kEmptyTag) return text + "/>";
  if (m_kind == kStartTag) return text + ">";
  throw WispException("WispMiniDOMTag: m_kind wasn't kStartTag.");
}
