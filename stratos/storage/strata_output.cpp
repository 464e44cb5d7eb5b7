// The output writer's XML, JSON and console rules.
#include "stratos/storage/strata_output.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "iso8859.h"

namespace {

// U+FFFD, the replacement character, in UTF-8.
const char kReplacementUTF8[] = "\xEF\xBF\xBD";

// Measures the UTF-8 sequence that starts at text[pos]. Returns its length when
// it is well-formed; otherwise the length of the longest piece that could have
// begun one (at least the first byte), which one U+FFFD replaces, and valid is
// false. This is the usual practice of decoders, so the texts a reader sees
// line up with the bytes.
size_t measureUTF8(std::string_view text, size_t pos, bool& valid) {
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

// Per byte, whether it cannot simply be copied: into XML text without markup
// characters (xml_plain), into XML text with them (xml_markup), or into a JSON
// string. Bytes from 0x80 on are checked one by one (UTF-8 well-formed, ISO-8859
// assigned) in every table.
struct SpecialBytes {
  bool xml_plain[256];
  bool xml_markup[256];
  bool json[256];

  SpecialBytes() {
    for (int byte = 0; byte < 256; ++byte) {
      const unsigned char b = static_cast<unsigned char>(byte);
      xml_plain[byte] = b >= 0x80 || xmlControl(b);
      xml_markup[byte] = xml_plain[byte] || b == '&' || b == '"' || b == '<' || b == '>';
      json[byte] = b >= 0x80 || b < 0x20 || b == '/' || b == '"' || b == '\\';
    }
  }
};

const SpecialBytes kSpecial;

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
      m_utf8(charset2XMLName(charset) == "UTF-8"), m_buffer(new char[kBufferSize]),
      m_pos(m_buffer.get()), m_end(m_buffer.get() + kBufferSize), m_batches(0),
      m_holding(false), m_held_indent_level(0), m_held_value_written(false) {
  std::ios::sync_with_stdio(false);
}

StrataOutput::StrataOutput(const StrataOutput& like, Place place, std::ostream* stream)
    : StrataOutput(like.m_charset, stream, like.m_kind, like.m_indent_step) {
  m_indent_level = place.indent_level;
  m_value_written = place.value_written;
}

// A failure of the stream here cannot be reported: the stream's state keeps it.
StrataOutput::~StrataOutput() {
  try {
    drain();
    m_stream->flush();
  } catch (...) {
  }
}

// Left by an exception, the batch writes what it can; should the stream throw as
// well, the exception under way already ends the printout, and a second one would
// end the process.
StrataOutput::Batch::~Batch() noexcept(false) {
  if (--m_out->m_batches != 0) {
    return;
  }
  if (std::uncaught_exceptions() == m_uncaught) {
    m_out->drain();
    return;
  }
  try {
    m_out->drain();
  } catch (...) {
  }
}

// The buffer is emptied before the write: a stream that throws takes the bytes with
// its exception, and the next printout does not begin with them.
void StrataOutput::drain() {
  if (!m_holding && m_pos != m_buffer.get()) {
    const std::streamsize size = m_pos - m_buffer.get();
    m_pos = m_buffer.get();
    m_stream->write(m_buffer.get(), size);
  }
}

void StrataOutput::makeRoom() {
  if (!m_holding) {
    drain();
    return;
  }
  if (m_pos == m_buffer.get()) {
    return;
  }
  std::unique_ptr<char[]> fresh(new char[kBufferSize]);
  m_held.push_back(HeldChunk{nullptr, static_cast<size_t>(m_pos - m_buffer.get())});
  m_held.back().data = std::move(m_buffer);
  m_buffer = std::move(fresh);
  m_pos = m_buffer.get();
  m_end = m_pos + kBufferSize;
}

void StrataOutput::putLarge(const char* data, size_t size) {
  makeRoom();
  if (size < kBufferSize) {
    put(data, size);
  } else if (!m_holding) {
    m_stream->write(data, static_cast<std::streamsize>(size));
  } else {
    std::unique_ptr<char[]> chunk(new char[size]);
    std::memcpy(chunk.get(), data, size);
    m_held.push_back(HeldChunk{std::move(chunk), size});
  }
}

// Nothing held reaches the stream before keepHeld.
void StrataOutput::flush() {
  drain();
  if (!m_holding) {
    m_stream->flush();
  }
}

void StrataOutput::startDocument() {
  m_indent_level = 0;
  m_value_written = false;
}

void StrataOutput::hold() {
  if (m_holding) {
    return;
  }
  drain();
  m_holding = true;
  m_held_indent_level = m_indent_level;
  m_held_value_written = m_value_written;
}

// Each chunk is freed once written. The chunks are the call's own while it writes
// them, so that a stream that throws part of the way takes all that is held with
// its exception.
void StrataOutput::keepHeld() {
  if (!m_holding) {
    return;
  }
  m_holding = false;
  std::vector<HeldChunk> held;
  held.swap(m_held);
  try {
    for (HeldChunk& chunk : held) {
      m_stream->write(chunk.data.get(), static_cast<std::streamsize>(chunk.size));
      chunk.data.reset();
    }
  } catch (...) {
    m_pos = m_buffer.get();
    throw;
  }
  drain();
}

void StrataOutput::dropHeld() {
  if (!m_holding) {
    return;
  }
  m_pos = m_buffer.get();
  m_holding = false;
  std::vector<HeldChunk>().swap(m_held);
  m_indent_level = m_held_indent_level;
  m_value_written = m_held_value_written;
}

void StrataOutput::outString(std::string_view text) {
  put(text);
  done();
}

void StrataOutput::newline() {
  put('\n');
  if (indented()) {
    static const char kBlanks[] = "                                ";
    constexpr int64_t kBlankCount = sizeof kBlanks - 1;
    for (int64_t blanks = static_cast<int64_t>(m_indent_step) * m_indent_level; blanks > 0;
         blanks -= kBlankCount) {
      put(kBlanks, static_cast<size_t>(std::min(blanks, kBlankCount)));
    }
  }
  done();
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
  put("<?xml version='1.0' encoding='");
  put(charset2XMLName(m_charset));
  put("' standalone='yes' ?>");
  done();
}

void StrataOutput::startDTD(const std::string& name) {
  put("<!DOCTYPE ");
  put(name);
  put(" [\n");
  done();
}

void StrataOutput::endDTD() {
  put("]>\n");
  done();
}

void StrataOutput::startTag(std::string_view name, const XMLAttributeList* attributes,
                            bool newline_before) {
  startTagName(name, newline_before);
  printXMLAttributes(attributes);
  put('>');
  done();
}

void StrataOutput::emptyTag(std::string_view name, const XMLAttributeList* attributes,
                            bool newline_before) {
  emptyTagName(name, newline_before);
  printXMLAttributes(attributes);
  put("/>");
  done();
}

void StrataOutput::printXMLAttributes(const XMLAttributeList* attributes) {
  if (attributes == nullptr) {
    return;
  }
  LVlistConstIterator<std::pair<std::string, std::string>> it = attributes->const_iterator();
  while (it.hasNext()) {
    const std::pair<std::string, std::string>& attribute = it.next();
    put(' ');
    put(attribute.first);
    put("=\"");
    putXMLText(attribute.second);
    put('"');
  }
  done();
}

// What the document cannot carry becomes U+FFFD: in a UTF-8 document ill-formed
// sequences, U+FFFE and U+FFFF; in an ISO-8859 document the unassigned bytes; in
// both the control bytes. An ISO-8859 document writes it as a character reference.
void StrataOutput::writeXMLEscaped(std::string_view text) {
  // "]]>" may not stand in character data: like the three markup characters, it
  // has every markup character escaped. Without them a ">" stays as it is.
  const bool markup = text.find_first_of("&<\"") != std::string_view::npos ||
                      text.find("]]>") != std::string_view::npos;
  const bool* special = markup ? kSpecial.xml_markup : kSpecial.xml_plain;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t run = pos;
    while (run < text.size() && !special[static_cast<unsigned char>(text[run])]) {
      ++run;
    }
    put(text.data() + pos, run - pos);
    if (run == text.size()) {
      break;
    }
    pos = run + writeXMLSpecial(text, run, markup);
  }
}

size_t StrataOutput::writeXMLSpecial(std::string_view text, size_t pos, bool markup) {
  const char* replacement = m_utf8 ? kReplacementUTF8 : "&#xFFFD;";
  unsigned char byte = static_cast<unsigned char>(text[pos]);
  if (byte >= 0x80 && m_utf8) {
    bool valid = false;
    size_t length = measureUTF8(text, pos, valid);
    // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
    bool noncharacter = valid && length == 3 && byte == 0xEF && text[pos + 1] == '\xBF' &&
                        static_cast<unsigned char>(text[pos + 2]) >= 0xBE;
    if (valid && !noncharacter) {
      put(text.data() + pos, length);
    } else {
      put(replacement);
    }
    return length;
  }
  if (xmlControl(byte) || (!m_utf8 && isoCodePoint(m_charset, byte) == kISOUnassigned)) {
    put(replacement);
  } else if (markup && byte == '&') {
    put("&amp;");
  } else if (markup && byte == '"') {
    put("&quot;");
  } else if (markup && byte == '<') {
    put("&lt;");
  } else if (markup && byte == '>') {
    put("&gt;");
  } else {
    put(static_cast<char>(byte));
  }
  return 1;
}

// Besides the slash, the quote, the backslash and the line feed, every other byte
// below 0x20 is escaped too, and ill-formed UTF-8 becomes U+FFFD: written raw
// they would make the document invalid JSON. Text in an ISO 8859 part has each
// byte from 0x80 on written as its character in UTF-8 (U+FFFD for a byte the part
// leaves unassigned).
void StrataOutput::writeJSONEscaped(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t run = pos;
    while (run < text.size() && !kSpecial.json[static_cast<unsigned char>(text[run])]) {
      ++run;
    }
    put(text.data() + pos, run - pos);
    if (run == text.size()) {
      break;
    }
    pos = run + writeJSONSpecial(text, run);
  }
}

size_t StrataOutput::writeJSONSpecial(std::string_view text, size_t pos) {
  static const char kHex[] = "0123456789abcdef";
  unsigned char byte = static_cast<unsigned char>(text[pos]);
  if (byte >= 0x80 && !m_utf8) {
    const int32_t code_point = isoCodePoint(m_charset, byte);
    if (code_point == kISOUnassigned) {
      put(kReplacementUTF8);
    } else {
      std::string character;
      charToUTF8(static_cast<uint32_t>(code_point), character);
      put(character);
    }
    return 1;
  }
  if (byte >= 0x80) {
    bool valid = false;
    size_t length = measureUTF8(text, pos, valid);
    if (valid) {
      put(text.data() + pos, length);
    } else {
      put(kReplacementUTF8);
    }
    return length;
  }
  switch (byte) {
    case '/': put("\\/"); break;
    case '"': put("\\\""); break;
    case '\\': put("\\\\"); break;
    case '\n': put("\\n"); break;
    case '\t': put("\\t"); break;
    case '\r': put("\\r"); break;
    case '\b': put("\\b"); break;
    case '\f': put("\\f"); break;
    default: {
      const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
      put(escape, sizeof escape);
      break;
    }
  }
  return 1;
}

// Clearing the flag lets a list element that writes its own comma (an object or a
// list) follow a separator without a second comma.
void StrataOutput::printJSONSeparator() {
  separateValue();
  m_value_written = false;
  done();
}

void StrataOutput::printJSONString(const std::string& text) {
  printJSONString(std::string_view(text));
}

void StrataOutput::printJSONString(const char* text) { printJSONString(std::string_view(text)); }

void StrataOutput::printJSONId_d(id_d value) {
  if (value == NIL) {
    put("null");
  } else {
    putNumber(value);
  }
  m_value_written = true;
  done();
}

void StrataOutput::printJSONNull() {
  put("null");
  m_value_written = true;
  done();
}
