// StrataOutput: the one writer through which the library prints results, as
// indented or compact XML, console text, or indented or compact JSON.
//
// It holds no document structure; callers call it in document order. It owns the
// rules for indentation, new lines, XML escaping, JSON separators and escaping.
// Each call hands its bytes to the stream before it returns, unless a Batch keeps
// them in the writer's buffer: long documents reach the stream in large pieces.
// Whatever bytes the texts hold, the XML and JSON it writes are well-formed: what
// the document cannot carry (ill-formed UTF-8, control bytes XML forbids) is
// written as U+FFFD. XML is written in the writer's character set, JSON always in
// UTF-8: text in an ISO 8859 part is converted to it. Console text shows control
// bytes escaped (consoleText), so that what a database holds cannot drive the
// terminal.
#ifndef STRATA_OUTPUT_H_
#define STRATA_OUTPUT_H_

#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stratos/storage/llist.h"
#include "stratos/storage/string_func.h"

enum eOutputKind : int32_t {
  kOKXML = 0,
  kOKConsole = 1,
  kOKCompactXML = 2,
  kOKJSON = 3,
  kOKCompactJSON = 4
};

// XML attributes, name then value, in order.
typedef LVlist<std::pair<std::string, std::string>> XMLAttributeList;

// One XML attribute whose name and value the caller keeps while the tag is written.
struct XMLAttribute {
  std::string_view name;
  std::string_view value;
};

// The text as the console shows it: every control byte (below 0x20, and 0x7F) as
// "\xHH", as the console sheaf shows string features; with keep_lines set, tabs and
// line feeds stay as they are (multi-line texts such as a statement or an error
// message). Every other byte is unchanged.
std::string consoleText(const std::string& text, bool keep_lines = false);

class StrataOutput {
 public:
  // The stream is the caller's and must outlive the writer. Construction turns off
  // the synchronisation of the standard streams with stdio for the whole process.
  StrataOutput(eCharset charset, std::ostream* stream, eOutputKind kind, int32_t indent_step);
  // Where the writer stands in its document: what a call writes next depends only on
  // this and on the kind, the charset and the indent step.
  struct Place {
    int32_t indent_level;
    bool value_written;  // JSON: the next key or value is preceded by a comma
    bool operator==(const Place& other) const {
      return indent_level == other.indent_level && value_written == other.value_written;
    }
    bool operator!=(const Place& other) const { return !(*this == other); }
  };
  // A writer of like's kind, charset and indent step that stands at place, writing to
  // stream (the caller's): what it writes fits like's document wherever like stands
  // at place. Callers make the text that many elements share with it once and
  // write it with outWritten.
  StrataOutput(const StrataOutput& like, Place place, std::ostream* stream);
  // Flushes the stream; a stream that fails here keeps the failure in its state.
  ~StrataOutput();
  StrataOutput(const StrataOutput&) = delete;
  StrataOutput& operator=(const StrataOutput&) = delete;

  // While a batch lives, what the writer is given stays in its buffer, which goes
  // to the stream when it fills, on flush, and when the outermost batch ends (also
  // by an exception). Nothing else may write to the stream meanwhile.
  class Batch {
   public:
    explicit Batch(StrataOutput* out) : m_out(out), m_uncaught(std::uncaught_exceptions()) {
      ++m_out->m_batches;
    }
    // Throws what the stream throws when the outermost batch ends normally.
    ~Batch() noexcept(false);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    StrataOutput* m_out;
    int m_uncaught;  // the exceptions under way when the batch began
  };

  eOutputKind getOutputKind() const { return m_kind; }
  eCharset getCharset() const { return m_charset; }
  Place getPlace() const { return Place{m_indent_level, m_value_written}; }
  // Writes text as it is and then stands at to. REQUIRES: a writer like this one
  // (above) wrote text starting from this writer's place and ending at to.
  void outWritten(std::string_view text, Place to) {
    put(text);
    m_indent_level = to.indent_level;
    m_value_written = to.value_written;
    done();
  }

  // Room for size bytes at the end of the buffer, for a caller that writes them
  // itself and then calls wrote; null when the buffer cannot hold that many.
  char* room(size_t size) {
    if (size > static_cast<size_t>(m_end - m_pos)) {
      makeRoom();
      if (size > kBufferSize) {
        return nullptr;
      }
    }
    return m_pos;
  }
  // Takes the bytes written from room up to end, and then stands at to. REQUIRES:
  // the bytes are what a writer like this one writes from its place to to.
  void wrote(char* end, Place to) {
    m_pos = end;
    m_indent_level = to.indent_level;
    m_value_written = to.value_written;
    done();
  }
  // Whether no byte of text needs escaping in a JSON string (json) or in XML, so
  // that the text is written as it is.
  static bool isPlain(std::string_view text, bool json) { return plainText(text, json); }
  // Writes value in decimal at to and returns the end. REQUIRES: kNumberRoom bytes of
  // room at to (more than the number takes: a sign and 16 bytes moved at once).
  static constexpr size_t kNumberRoom = 17;
  static char* writeNumber(char* to, int32_t value);

  void flush();
  // Whether the stream failed to take some of what it was given (a full disk, a
  // closed file): after flush, whether everything written so far reached its file.
  // A stream that throws on failure ends the document with its exception, which
  // takes along all that the writer held: the next document begins clean.
  bool writeFailed() const { return m_stream->fail(); }
  // Stands where a document starts (the first level, no value written), whatever an
  // earlier document on the stream left behind: each printout is a document of its
  // own.
  void startDocument();
  // Holds what is written from here on instead of writing it, until keepHeld writes
  // it out or dropHeld forgets it and puts the writer back as it was at hold: a part
  // of a document that fails half-way then leaves nothing behind. Holding again
  // while holding changes nothing. The text held is kept in chunks of the
  // buffer's size, each written once: holding costs no more than the text's own
  // room.
  void hold();
  void keepHeld();
  void dropHeld();
  void outString(std::string_view text);
  // A number in decimal, as it is (an attribute value, console text).
  void outNumber(int32_t value) {
    putNumber(value);
    done();
  }
  void outNumber(int64_t value) {
    putNumber(value);
    done();
  }
  void newline();
  void outdent();

  // XML.
  void printXMLDecl();
  void startDTD(const std::string& name);
  void endDTD();
  void startTag(std::string_view name, bool newline_before = false);
  void startTag(std::string_view name, const XMLAttributeList* attributes,
                bool newline_before = false);
  void emptyTag(std::string_view name, const XMLAttributeList* attributes,
                bool newline_before = false);
  // The same with count attributes in an array.
  void startTag(std::string_view name, const XMLAttribute* attributes, int32_t count,
                bool newline_before);
  void emptyTag(std::string_view name, const XMLAttribute* attributes, int32_t count,
                bool newline_before);
  void endTag(std::string_view name, bool newline_before = false);
  void printXMLAttributes(const XMLAttributeList* attributes);
  void printXMLCharData(std::string_view text);

  // JSON. Inside a list, callers write printJSONSeparator before each element.
  void startJSONObject();
  void startJSONList();
  void endJSONObject();
  void endJSONList();
  void printJSONKey(std::string_view key);
  void printJSONSeparator();
  void printJSONString(const std::string& text);
  void printJSONString(const char* text);
  void printJSONString(std::string_view text);
  void printJSONLong(int32_t value);
  void printJSONId_d(id_d value);  // null for nil
  void printJSONNull();
  void printJSONBool(bool value);

 private:
  static constexpr size_t kBufferSize = 1 << 16;

  bool indented() const { return m_kind == kOKXML || m_kind == kOKJSON; }
  void put(const char* data, size_t size) {
    if (size > static_cast<size_t>(m_end - m_pos)) {
      putLarge(data, size);
    } else if (size <= 16) {
      // Most pieces are this short: copied here rather than by a call.
      for (size_t i = 0; i < size; ++i) {
        m_pos[i] = data[i];
      }
      m_pos += size;
    } else {
      std::char_traits<char>::copy(m_pos, data, size);
      m_pos += size;
    }
  }
  void put(std::string_view text) { put(text.data(), text.size()); }
  void put(char c) {
    if (m_pos == m_end) {
      makeRoom();
    }
    *m_pos++ = c;
  }
  void putLarge(const char* data, size_t size);
  void putNumber(int32_t value) {
    if (static_cast<size_t>(m_end - m_pos) < kNumberRoom) {
      makeRoom();
    }
    m_pos = writeNumber(m_pos, value);
  }
  template <class Integer>
  void putNumber(Integer value) {
    constexpr ptrdiff_t kDigits = 20;  // "-" and the 19 digits of an int64_t
    if (m_end - m_pos < kDigits) {
      makeRoom();
    }
    m_pos = std::to_chars(m_pos, m_end, value).ptr;
  }
  // Ends a call: without a batch, its bytes go on.
  void done() {
    if (m_batches == 0) {
      drain();
    }
  }
  // Writes the buffer to the stream; while holding it keeps its bytes.
  void drain();
  // Empties the buffer: to the stream, or while holding into the chunks held (the
  // full buffer becomes a chunk and a new one takes its place, so that nothing held
  // is copied again or moved).
  void makeRoom();
  void startTagName(std::string_view name, bool newline_before) {
    if (m_kind == kOKXML) {
      if (newline_before) {
        newline();
      }
      ++m_indent_level;
    }
    put('<');
    put(name);
  }
  void emptyTagName(std::string_view name, bool newline_before) {
    if (m_kind == kOKXML && newline_before) {
      newline();
    }
    put('<');
    put(name);
  }
  void putAttributes(const XMLAttribute* attributes, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      put(' ');
      put(attributes[i].name);
      put("=\"");
      putXMLText(attributes[i].value);
      put('"');
    }
  }
  // Text escaped for XML or for a JSON string; what needs no escaping is copied.
  void putXMLText(std::string_view text) {
    if (plainText(text, false)) {
      put(text);
    } else {
      writeXMLEscaped(text);
    }
  }
  void putJSONText(std::string_view text) {
    if (plainText(text, true)) {
      put(text);
    } else {
      writeJSONEscaped(text);
    }
  }
  void writeXMLEscaped(std::string_view text);
  void writeJSONEscaped(std::string_view text);
  // Write the special byte at text[pos] (and what belongs to it) escaped; return
  // how many bytes they were.
  size_t writeXMLSpecial(std::string_view text, size_t pos, bool markup);
  size_t writeJSONSpecial(std::string_view text, size_t pos);
  // Whether no byte of text needs escaping in a JSON string (json) or in XML; eight
  // bytes at a time, so that a name written in the code is checked while it
  // compiles.
  static bool plainText(std::string_view text, bool json);
  void separateValue() {
    if (m_value_written) {
      put(',');
      if (m_kind == kOKJSON) {
        newline();
      }
    }
  }
  void startJSONContainer(char bracket);
  void endJSONContainer(char bracket);

  eCharset m_charset;
  eOutputKind m_kind;
  std::ostream* m_stream;
  int32_t m_indent_level;
  int32_t m_indent_step;
  bool m_value_written;
  // The texts are UTF-8 (the charset is UTF-8 or ASCII), not in an ISO 8859 part:
  // the XML declaration names UTF-8, and JSON needs no conversion.
  bool m_utf8;
  std::unique_ptr<char[]> m_buffer;  // kBufferSize bytes
  char* m_pos;                       // the end of what the buffer holds
  char* m_end;
  int32_t m_batches;  // the batches alive
  // While holding: the text held, in the order written, before what the buffer
  // holds; and the state at hold.
  struct HeldChunk {
    std::unique_ptr<char[]> data;
    size_t size;
  };
  bool m_holding;
  std::vector<HeldChunk> m_held;
  int32_t m_held_indent_level;
  bool m_held_value_written;
};

// ---- The calls made for every key and value of a document

// Two digits at a time, from the end, into a scratch buffer; then 16 bytes of it
// moved at once, the digits in front.
inline char* StrataOutput::writeNumber(char* to, int32_t value) {
  static const char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  uint32_t magnitude = static_cast<uint32_t>(value);
  if (value < 0) {
    *to++ = '-';
    magnitude = 0u - magnitude;
  }
  char scratch[32] = {};
  char* const end = scratch + 16;
  char* digit = end;
  while (magnitude >= 100) {
    const uint32_t pair = magnitude % 100;
    magnitude /= 100;
    digit -= 2;
    std::memcpy(digit, kPairs + 2 * pair, 2);
  }
  if (magnitude >= 10) {
    digit -= 2;
    std::memcpy(digit, kPairs + 2 * magnitude, 2);
  } else {
    *--digit = static_cast<char>('0' + magnitude);
  }
  std::memcpy(to, digit, 16);
  return to + (end - digit);
}

inline bool StrataOutput::plainText(std::string_view text, bool json) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  auto zero = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  // Both escape bytes below 0x20 (XML keeps tab, line feed and carriage return, but
  // they are rare) or from 0x80 on (checked for well-formed UTF-8), and '"'; JSON
  // '/' and '\\' too, XML '&', '<' and '>'.
  auto special = [&](uint64_t word) {
    uint64_t found = (word & kHighs) | ((word - kOnes * 0x20) & ~word & kHighs) |
                     zero(word ^ (kOnes * '"'));
    if (json) {
      found |= zero(word ^ (kOnes * '/')) | zero(word ^ (kOnes * '\\'));
    } else {
      found |= zero(word ^ (kOnes * '&')) | zero(word ^ (kOnes * '<')) |
               zero(word ^ (kOnes * '>'));
    }
    return found != 0;
  };
  size_t pos = 0;
  for (; pos + 8 <= text.size(); pos += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + pos, 8);
    if (special(word)) {
      return false;
    }
  }
  for (; pos < text.size(); ++pos) {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x20 || byte >= 0x80 || byte == '"' ||
        (json ? byte == '/' || byte == '\\' : byte == '&' || byte == '<' || byte == '>')) {
      return false;
    }
  }
  return true;
}

inline void StrataOutput::printJSONKey(std::string_view key) {
  separateValue();
  put('"');
  putJSONText(key);
  put(m_kind == kOKJSON ? std::string_view("\": ") : std::string_view("\":"));
  m_value_written = false;
  done();
}

inline void StrataOutput::printJSONString(std::string_view text) {
  put('"');
  putJSONText(text);
  put('"');
  m_value_written = true;
  done();
}

inline void StrataOutput::startTag(std::string_view name, bool newline_before) {
  startTagName(name, newline_before);
  put('>');
  done();
}

inline void StrataOutput::startTag(std::string_view name, const XMLAttribute* attributes,
                                   int32_t count, bool newline_before) {
  startTagName(name, newline_before);
  putAttributes(attributes, count);
  put('>');
  done();
}

inline void StrataOutput::emptyTag(std::string_view name, const XMLAttribute* attributes,
                                   int32_t count, bool newline_before) {
  emptyTagName(name, newline_before);
  putAttributes(attributes, count);
  put("/>");
  done();
}

inline void StrataOutput::endTag(std::string_view name, bool newline_before) {
  if (m_kind == kOKXML) {
    outdent();
    if (newline_before) {
      newline();
    }
  }
  put("</");
  put(name);
  put('>');
  done();
}

inline void StrataOutput::printXMLCharData(std::string_view text) {
  putXMLText(text);
  done();
}

inline void StrataOutput::startJSONContainer(char bracket) {
  separateValue();
  put(bracket);
  if (m_kind == kOKJSON) {
    ++m_indent_level;
    newline();
  }
  m_value_written = false;
  done();
}

inline void StrataOutput::endJSONContainer(char bracket) {
  if (m_kind == kOKJSON) {
    outdent();
    newline();
  }
  put(bracket);
  m_value_written = true;
  done();
}

inline void StrataOutput::startJSONObject() { startJSONContainer('{'); }
inline void StrataOutput::startJSONList() { startJSONContainer('['); }
inline void StrataOutput::endJSONObject() { endJSONContainer('}'); }
inline void StrataOutput::endJSONList() { endJSONContainer(']'); }

inline void StrataOutput::printJSONLong(int32_t value) {
  putNumber(value);
  m_value_written = true;
  done();
}

inline void StrataOutput::printJSONBool(bool value) {
  put(value ? std::string_view("true") : std::string_view("false"));
  m_value_written = true;
  done();
}

#endif  // STRATA_OUTPUT_H_
