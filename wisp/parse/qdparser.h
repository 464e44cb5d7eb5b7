// The page parser: a small XML reader that reports the structure of one UTF-8 page
// text to a document handler as a sequence of calls (start and end of the document,
// of each element with its attributes, character data, comments). It builds no tree
// and keeps nothing after a parse. It is a byte-driven state machine with an explicit
// state stack, so that nesting depth costs no native stack.
#ifndef WISP_QDPARSER_H
#define WISP_QDPARSER_H

#include <cstddef>
#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "wisp/parse/wisp_text.h"

// Attribute names and values as the page wrote them (UTF-8), in byte order of the names.
using WispAttributes = std::map<std::string, std::string>;

// Receives the events of one parse. Every operation does nothing unless overridden.
class WispQDDocHandler {
 public:
  virtual ~WispQDDocHandler() = default;
  virtual void startElement(const std::string& name, const WispAttributes& attributes);
  virtual void endElement(const std::string& name);
  // An end tag that names no open element: it closes nothing.
  virtual void surplusEndElement(const std::string& name);
  virtual void startDocument();
  virtual void endDocument();
  virtual void text(const std::string& data);
  virtual void comment(const std::string& data);
};

// The parser's states; WispQDParser::stateName gives their names.
enum WispParserState : int {
  kStateText = 0,
  kStateEntity = 1,
  kStateOpenTag = 2,
  kStateCloseTag = 3,
  kStateStartTag = 4,
  kStateAttributeLvalue = 5,
  kStateAttributeEqual = 6,
  kStateAttributeRvalue = 7,
  kStateQuote = 8,
  kStateInTag = 9,
  kStateSingleTag = 10,
  kStateComment = 11,
  kStateDone = 12,
  kStateDoctype = 13,
  kStateInXmlDeclaration = 14,
  kStateBeforeXmlDeclaration = 15,
  kStateOpenXmlDeclaration = 16,
  kStateCdata = 17,
};

class WispQDParser {
 public:
  WispQDParser();

  // Parses the whole document from input and reports it to handler; returns only
  // after handler.endDocument(). Throws WispQDException (with line and column) on
  // any error; an exception of the handler passes through unchanged.
  // REQUIRES: handler and input outlive the call.
  void parse(WispQDDocHandler& handler, std::istream& input);

  // The name of a state; any other number throws WispQDException.
  static std::string stateName(int state);

  // True and the code when name is a known encoding name; false and code untouched
  // otherwise.
  static bool setEncoding(const std::string& name, int& code);

  void pushState(int state);
  int popState();

  // Throws WispQDException with message and the current line and column.
  [[noreturn]] void error(const std::string& message) const;

  // The error text the parser gives for the first byte of bytes that is not UTF-8,
  // with its line and column; empty when all of bytes is UTF-8. For callers that
  // hold a page's bytes before they become text.
  static std::string FindInvalidUTF8(const std::string& bytes);

 private:
  // Reads the next byte with the line-end rules (CR LF and lone CR both deliver one
  // line feed and count one line).
  char readByte();
  bool inputRemains() const;
  void fillBuffer();
  void releaseInput();

  // The transitions, one per state the byte arrives in.
  void handleByte(char c);
  void beforeXmlDeclaration(char c);
  void inXmlDeclaration(char c);
  void inText(char c);
  void inEntity(char c);
  void inStartTag(char c);
  void inOpenTag(char c);
  void inTag(char c);
  void inAttributeLvalue(char c);
  void inAttributeEqual(char c);
  void inAttributeRvalue(char c);
  void inQuote(char c);
  void inSingleTag(char c);
  void inCloseTag(char c);
  void inComment(char c);
  void inCdata(char c);
  void inDoctype(char c);
  void reportStartTag();
  void checkUTF8(char c);
  [[noreturn]] void errorAt(const std::string& message, int line, int column) const;

  // Decodes the entity name collected after "&" and appends the bytes to the
  // attribute value when the reference was read in a quoted value, else to the text
  // buffer (qdentities.cpp).
  void decodeEntity(int state);

  int m_encoding;
  int m_line;
  int m_column;
  WispAttributes m_attributes;
  std::istream* m_input;
  WispQDDocHandler* m_handler;
  std::string m_elementName;  // also the scratch text of a document type declaration
  std::string m_attributeName;
  std::string m_attributeValue;
  bool m_afterCR;
  char m_quote;
  std::string m_entityName;
  std::string m_textBuffer;  // also the body of a comment or CDATA section
  std::deque<int> m_stateStack;
  int m_state;
  bool m_doctypeSubset;  // a "[" was seen in the document type declaration

  // The elements opened by a start tag and not yet closed, outermost first (their
  // number is the depth), and how many of each name are open.
  std::vector<std::string> m_openElements;
  std::unordered_map<std::string, int> m_openCounts;

  int m_entityLine;  // where the "&" of the reference being read stands
  int m_entityColumn;

  // The character being read, and where its first byte stands.
  WispUTF8Checker m_utf8;
  unsigned char m_characterByte;
  int m_characterLine;
  int m_characterColumn;

  // One block of input at a time: bytes [m_readPos, m_dataEnd) are still unread. At
  // the end of the stream a 0 byte is written after the data; m_atEnd is then set and
  // the input remains until that byte has been read.
  std::unique_ptr<char[]> m_buffer;  // one block and the 0 byte, or null
  size_t m_readPos;
  size_t m_dataEnd;
  bool m_atEnd;
};

#endif  // WISP_QDPARSER_H
