// The smallest document object: one tag with its name, kind and attributes, able to
// write itself back as markup. Tag cells keep one so that a cell tree turned into
// text shows the block elements and the presentation applied to them.
#ifndef WISP_MINIDOM_H
#define WISP_MINIDOM_H

#include <wx/string.h>

#include <map>
#include <string>

class WispMiniDOMTag {
 public:
  // The kinds of tag.
  static constexpr int kEmptyTag = 0;  // <name/>
  static constexpr int kStartTag = 1;  // <name>
  static constexpr int kEndTag = 2;    // </name>

  WispMiniDOMTag(const std::string& name, int kind) : m_name(name), m_kind(kind) {}
  virtual ~WispMiniDOMTag() = default;

  // Stores value (UTF-8, unescaped) under exactly name, replacing an earlier value.
  void SetAttribute(const std::string& name, const std::string& value);

  // The tag as markup, attributes in byte order of their names with escaped values.
  // Throws WispException for a kind other than the three above.
  virtual wxString toString() const;

 private:
  std::string m_name;
  int m_kind;
  std::map<std::string, std::string> m_attributes;
};

#endif  // WISP_MINIDOM_H
