// The output writer's XML, JSON and console rules.
#include "strata_output.h"

#include <iostream>

StrataOutput::StrataOutput(eCharset charset, std::ostream* stream, eOutputKind kind,
                           int32_t indent_step)
    : m_charset(charset), m_kind(kind), m_stream(stream), m_indent_level(0),
      m_indent_step(indent_step), m_value_written(false) {
  std::ios::sync_with_stdio(false);
}

StrataOutput::~StrataOutput() { m_stream->flush(); }

void StrataOutput::flush() { m_stream->flush(); }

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

void StrataOutput::writeXMLEscaped(const std::string& text) {
  if (text.find_first_of("&<\"") == std::string::npos) {
    *m_stream << text;
    return;
  }
  for (char c : text) {
    switch (c) {
      case '&': *m_stream << "&amp;"; break;
      case '"': *m_stream << "&quot;"; break;
      case '<': *m_stream << "&lt;"; break;
      case '>': *m_stream << "&gt;"; break;
      default: *m_stream << c; break;
    }
  }
}

// Besides the slash, the quote, the backslash and the line feed, every other byte
// below 0x20 is escaped too: written raw it would make the document invalid JSON.
void StrataOutput::writeJSONEscaped(const std::string& text) {
  bool plain = true;
  for (char c : text) {
    if (c == '/' || c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
      plain = false;
      break;
    }
  }
  if (plain) {
    *m_stream << text;
    return;
  }
  static const char kHex[] = "0123456789abcdef";
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    switch (c) {
      case '/': *m_stream << "\\/"; break;
      case '"': *m_stream << "\\\""; break;
      case '\\': *m_stream << "\\\\"; break;
      case '\n': *m_stream << "\\n"; break;
      case '\t': *m_stream << "\\t"; break;
      case '\r': *m_stream << "\\r"; break;
      case '\b': *m_stream << "\\b"; break;
      case '\f': *m_stream << "\\f"; break;
      default:
        if (byte < 0x20) {
          *m_stream << "\\u00" << kHex[byte >> 4] << kHex[byte & 0xF];
        } else {
          *m_stream << c;
        }
        break;
    }
  }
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
  *m_stream << '"' << key << "\":";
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
