// The output writer's XML, JSON and console rules.
#include "stratos/storage/strata_output.h"

#include <iostream>

namespace {

// U+FFFD, the replacement character, in UTF-8.
const char kReplacementUTF8[] = "\xEF\xBF\xBD";

// Measures the UTF-8 sequence that starts at text[pos]. Returns its length when
// it is well-formed; otherwise the length of the longest piece that could have
// begun one (at least the first byte), which one U+FFFD replaces, and valid is
// false. This is the usual practice of decoders, so the texts a reader sees
// line up with the bytes.
size_t measureUTF8(const std::string& text, size_t pos, bool& valid) {
  unsigned char lead = static_cast<unsigned char>(text[pos]);
  valid = false;
  // The continuation bytes that may follow; the second byte's range is narrower
  // after some leads (no overlong forms, no surrogates, nothing past U+10FFFF).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  size_t length;
  if (lead < 0x80) {
    valid = true;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 1;
  }
  for (size_t i = 1; i < length; ++i) {
    if (pos + i >= text.size()) {
      return i;
    }
    unsigned char byte = static_cast<unsigned char>(text[pos + i]);
    if (byte < low || byte > high) {
      return i;
    }
    low = 0x80;
    high = 0xBF;
  }
  valid = true;
  return length;
}

// XML allows no control character but tab, line feed and carriage return.
bool xmlControl(unsigned char byte) {
  return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// The bytes that an ISO-8859 part leaves unassigned: a parser refuses them. The
// other parts assign every byte.
bool isoUnassigned(eCharset charset, unsigned char byte) {
  switch (charset) {
    case kCSISO_8859_3:
      return byte == 0xA5 || byte == 0xAE || byte == 0xBE || byte == 0xC3 || byte == 0xD0 ||
             byte == 0xE3 || byte == 0xF0;
    case kCSISO_8859_6:
      return (byte >= 0xA1 && byte <= 0xBE && byte != 0xA4 && byte != 0xAC && byte != 0xAD &&
              byte != 0xBB) ||
             byte == 0xC0 || (byte >= 0xDB && byte <= 0xDF) || byte >= 0xF3;
    case kCSISO_8859_7:
      return byte == 0xAE || byte == 0xD2 || byte == 0xFF;
    case kCSISO_8859_8:
      return byte == 0xA1 || (byte >= 0xBF && byte <= 0xDE) || byte == 0xFB || byte == 0xFC ||
             byte == 0xFF;
    default:
      return false;
  }
}

}  // namespace

std::string consoleText(const std::string& text, bool keep_lines) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if ((byte >= 0x20 && byte != 0x7F) || (keep_lines && (byte == '\n' || byte == '\t'))) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

StrataOutput::StrataOutput(eCharset charset, std::ostream* stream, eOutputKind kind,
                           int32_t indent_step)
    : m_charset(charset), m_kind(kind), m_stream(stream), m_indent_level(0),
      m_indent_step(indent_step), m_value_written(false),
      m_xml_utf8(charset2XMLName(charset) == "UTF-8"), m_held_for(nullptr),
      m_held_indent_level(0), m_held_value_written(false) {
  std::ios::sync_with_stdio(false);
}

StrataOutput::~StrataOutput() { m_stream->flush(); }

void StrataOutput::flush() { m_stream->flush(); }

void StrataOutput::hold() {
  if (m_held) {
    return;
  }
  m_held.reset(new std::stringstream());
  m_held_for = m_stream;
  m_stream = m_held.get();
  m_held_indent_level = m_indent_level;
  m_held_value_written = m_value_written;
}

void StrataOutput::keepHeld() {
  if (!m_held) {
    return;
  }
  m_stream = m_held_for;
  if (m_held->tellp() > 0) {
    *m_stream << m_held->rdbuf();
  }
  m_held.reset();
}

void StrataOutput::dropHeld() {
  if (!m_held) {
    return;
  }
  m_stream = m_held_for;
  m_indent_level = m_held_indent_level;
  m_value_written = m_held_value_written;
  m_held.reset();
}

void StrataOutput::outString(const std::string& text) { *m_stream << text; }

void StrataOutput::newline() {
  *m_stream << '\n';
  if (indented()) {
    int64_t blanks = static_cast<int64_t>(m_indent_step) * m_indent_level;
    if (blanks > 0) {
      *m_stream << std::string(static_cast<size_t>(blanks), ' ');
    }
  }
}

void StrataOutput::outdent() {
  if (!indented()) {
    return;
  }
  --m_indent_level;
  if (m_indent_level < 0) {
    STRATOS_THROW(StratosException, "strata_output", "Current indent less than 0");
  }
}

void StrataOutput::printXMLDecl() {
  *m_stream << "<?xml version='1.0' encoding='" << charset2XMLName(m_charset)
            << "' standalone='yes' ?>";
}

void StrataOutput::startDTD(const std::string& name) {
  *m_stream << "<!DOCTYPE " << name << " [\n";
}

void StrataOutput::endDTD() { *m_stream << "]>\n"; }

void StrataOutput::startTag(const std::string& name, bool newline_before) {
  startTag(name, nullptr, newline_before);
}

void StrataOutput::startTag(const std::string& name, const XMLAttributeList* attributes,
                            bool newline_before) {
  if (m_kind == kOKXML) {
    if (newline_before) {
      newline();
    }
    ++m_indent_level;
  }
  *m_stream << '<' << name;
  printXMLAttributes(attributes);
  *m_stream << '>';
}

void StrataOutput::emptyTag(const std::string& name, const XMLAttributeList* attributes,
                            bool newline_before) {
  if (m_kind == kOKXML && newline_before) {
    newline();
  }
  *m_stream << '<' << name;
  printXMLAttributes(attributes);
  *m_stream << "/>";
}

void StrataOutput::endTag(const std::string& name, bool newline_before) {
  if (m_kind == kOKXML) {
    outdent();
    if (newline_before) {
      newline();
    }
  }
  *m_stream << "</" << name << '>';
}

void StrataOutput::printXMLAttributes(const XMLAttributeList* attributes) {
  if (attributes == nullptr) {
    return;
  }
  LVlistConstIterator<std::pair<std::string, std::string>> it = attributes->const_iterator();
  while (it.hasNext()) {
    const std::pair<std::string, std::string>& attribute = it.next();
    *m_stream << ' ' << attribute.first << "=\"";
    writeXMLEscaped(attribute.second);
    *m_stream << '"';
  }
}

void StrataOutput::printXMLCharData(const std::string& text) { writeXMLEscaped(text); }

// What the document cannot carry becomes U+FFFD: in a UTF-8 document ill-formed
// sequences, U+FFFE and U+FFFF; in an ISO-8859 document the unassigned bytes; in
// both the control bytes. An ISO-8859 document writes it as a character reference.
void StrataOutput::writeXMLEscaped(const std::string& text) {
  // "]]>" may not stand in character data: like the three markup characters, it
  // has every markup character escaped. Without them a ">" stays as it is.
  bool markup = text.find_first_of("&<\"") != std::string::npos ||
                text.find("]]>") != std::string::npos;
  const char* replacement = m_xml_utf8 ? kReplacementUTF8 : "&#xFFFD;";
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x80 && m_xml_utf8) {
      bool valid = false;
      size_t length = measureUTF8(text, pos, valid);
      // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
      bool noncharacter = valid && length == 3 && byte == 0xEF && text[pos + 1] == '\xBF' &&
                          static_cast<unsigned char>(text[pos + 2]) >= 0xBE;
      if (valid && !noncharacter) {
        out.append(text, pos, length);
      } else {
        out += replacement;
      }
      pos += length;
      continue;
    }
    if (xmlControl(byte) || isoUnassigned(m_charset, byte)) {
      out += replacement;
    } else if (markup && byte == '&') {
      out += "&amp;";
    } else if (markup && byte == '"') {
      out += "&quot;";
    } else if (markup && byte == '<') {
      out += "&lt;";
    } else if (markup && byte == '>') {
      out += "&gt;";
    } else {
      out += static_cast<char>(byte);
    }
    ++pos;
  }
  *m_stream << out;
}

// Besides the slash, the quote, the backslash and the line feed, every other byte
// below 0x20 is escaped too, and ill-formed UTF-8 becomes U+FFFD: written raw
// they would make the document invalid JSON.
void StrataOutput::writeJSONEscaped(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x80) {
      bool valid = false;
      size_t length = measureUTF8(text, pos, valid);
      if (valid) {
        out.append(text, pos, length);
      } else {
        out += kReplacementUTF8;
      }
      pos += length;
      continue;
    }
    switch (byte) {
      case '/': out += "\\/"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += static_cast<char>(byte);
        }
        break;
    }
    ++pos;
  }
  *m_stream << out;
}

void StrataOutput::separateValue() {
  if (m_value_written) {
    *m_stream << ',';
    if (m_kind == kOKJSON) {
      newline();
    }
  }
}

void StrataOutput::startJSONContainer(char bracket) {
  separateValue();
  *m_stream << bracket;
  if (m_kind == kOKJSON) {
    ++m_indent_level;
    newline();
  }
  m_value_written = false;
}

void StrataOutput::endJSONContainer(char bracket) {
  if (m_kind == kOKJSON) {
    outdent();
    newline();
  }
  *m_stream << bracket;
  m_value_written = true;
}

void StrataOutput::startJSONObject() { startJSONContainer('{'); }
void StrataOutput::startJSONList() { startJSONContainer('['); }
void StrataOutput::endJSONObject() { endJSONContainer('}'); }
void StrataOutput::endJSONList() { endJSONContainer(']'); }

void StrataOutput::printJSONKey(const char* key) {
  separateValue();
  *m_stream << '"';
  writeJSONEscaped(key);
  *m_stream << "\":";
  if (m_kind == kOKJSON) {
    *m_stream << ' ';
  }
  m_value_written = false;
}

// Clearing the flag lets a list element that writes its own comma (an object or a
// list) follow a separator without a second comma.
void StrataOutput::printJSONSeparator() {
  separateValue();
  m_value_written = false;
}

void StrataOutput::printJSONString(const std::string& text) {
  *m_stream << '"';
  writeJSONEscaped(text);
  *m_stream << '"';
  m_value_written = true;
}

void StrataOutput::printJSONString(const char* text) { printJSONString(std::string(text)); }

void StrataOutput::printJSONLong(int32_t value) {
  *m_stream << long2string(value);
  m_value_written = true;
}

void StrataOutput::printJSONId_d(id_d value) {
  if (value == NIL) {
    *m_stream << "null";
  } else {
    *m_stream << long2string(value);
  }
  m_value_written = true;
}

void StrataOutput::printJSONNull() {
  *m_stream << "null";
  m_value_written = true;
}

void StrataOutput::printJSONBool(bool value) {
  *m_stream << (value ? "true" : "false");
  m_value_written = true;
}
