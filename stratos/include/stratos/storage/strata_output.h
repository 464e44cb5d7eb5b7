// StrataOutput: the one writer through which the library prints results, as
// indented or compact XML, console text, or indented or compact JSON.
//
// It holds no document structure; callers call it in document order. It owns the
// rules for indentation, new lines, XML escaping, JSON separators and escaping.
// Whatever bytes the texts hold, the XML and JSON it writes are well-formed: what
// the document cannot carry (ill-formed UTF-8, control bytes XML forbids) is
// written as U+FFFD. Console text shows control bytes escaped (consoleText), so
// that what a database holds cannot drive the terminal.
#ifndef STRATA_OUTPUT_H_
#define STRATA_OUTPUT_H_

#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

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
  // Flushes the stream.
  ~StrataOutput();
  StrataOutput(const StrataOutput&) = delete;
  StrataOutput& operator=(const StrataOutput&) = delete;

  eOutputKind getOutputKind() const { return m_kind; }
  eCharset getCharset() const { return m_charset; }

  void flush();
  // Holds what is written from here on instead of writing it, until keepHeld writes
  // it out or dropHeld forgets it and puts the writer back as it was at hold: a part
  // of a document that fails half-way then leaves nothing behind. Holding again
  // while holding changes nothing.
  void hold();
  void keepHeld();
  void dropHeld();
  void outString(const std::string& text);
  void newline();
  void outdent();

  // XML.
  void printXMLDecl();
  void startDTD(const std::string& name);
  void endDTD();
  void startTag(const std::string& name, bool newline_before = false);
  void startTag(const std::string& name, const XMLAttributeList* attributes,
                bool newline_before = false);
  void emptyTag(const std::string& name, const XMLAttributeList* attributes,
                bool newline_before = false);
  void endTag(const std::string& name, bool newline_before = false);
  void printXMLAttributes(const XMLAttributeList* attributes);
  void printXMLCharData(const std::string& text);

  // JSON. Inside a list, callers write printJSONSeparator before each element.
  void startJSONObject();
  void startJSONList();
  void endJSONObject();
  void endJSONList();
  void printJSONKey(const char* key);
  void printJSONSeparator();
  void printJSONString(const std::string& text);
  void printJSONString(const char* text);
  void printJSONLong(int32_t value);
  void printJSONId_d(id_d value);  // null for nil
  void printJSONNull();
  void printJSONBool(bool value);

 private:
  bool indented() const { return m_kind == kOKXML || m_kind == kOKJSON; }
  void writeXMLEscaped(const std::string& text);
  void writeJSONEscaped(const std::string& text);
  void separateValue();
  void startJSONContainer(char bracket);
  void endJSONContainer(char bracket);

  eCharset m_charset;
  eOutputKind m_kind;
  std::ostream* m_stream;
  int32_t m_indent_level;
  int32_t m_indent_step;
  bool m_value_written;
  bool m_xml_utf8;  // the XML declaration names UTF-8, not an ISO-8859 part
  // While holding: the text held, the stream it goes to, and the state at hold.
  std::unique_ptr<std::stringstream> m_held;
  std::ostream* m_held_for;
  int32_t m_held_indent_level;
  bool m_held_value_written;
};

#endif  // STRATA_OUTPUT_H_
