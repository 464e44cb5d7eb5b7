// The page parser's state machine: reading bytes with the line-end rules, and the
// transition of every state. Reference decoding and encoding names are in
// qdentities.cpp.
#include "wisp/parse/qdparser.h"

#include <cstdio>
#include <string>
#include <utility>

#include "wisp/parse/qdentities.h"
#include "wisp/parse/wisp_exception.h"

namespace {

// The stream is read in blocks of this size.
constexpr size_t kBlockSize = 1048576;

// stateName indexes this table with the state number, so the place of each name must equal the
// value of its kState constant.
const char* const kStateNames[] = {
    "TEXT",         "ENTITY",   "OPEN_TAG",          "CLOSE_TAG",
    "START_TAG",    "ATTRIBUTE_LVALUE",  "ATTRIBUTE_EQUAL", "ATTRIBUTE_RVALUE",
    "QUOTE",        "IN_TAG",   "SINGLE_TAG",        "COMMENT",
    "DONE",         "DOCTYPE",  "IN_XMLDECLARATION", "BEFORE_XMLDECLARATION",
    "OPEN_XMLDECLARATION", "CDATA"};

// Space, line feed, carriage return, tab, vertical tab and form feed.
bool isWhitespace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

bool endsWith(const std::string& text, const char* tail) {
  const std::string::size_type n = std::char_traits<char>::length(tail);
  // The size test comes first because the subtraction would wrap round for a text shorter than the
  // tail.
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// The bytes a reference may be made of between "&" and ";": those of the five
// names, of decimal and hexadecimal numbers, and the other name characters of XML
// that are ASCII. Any other byte shows that the "&" began no reference.
bool isReferenceByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '#' || c == '-' || c == '+' || c == '.' || c == '_' || c == ':';
}

const char kBareAmpersand[] = "A bare & begins no reference (write it as &amp;)";

std::string positionSuffix(int line, int column) {
  return " near line " + std::to_string(line) + ", column " + std::to_string(column) + "!\n";
}

std::string invalidUTF8Message(unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return std::string("Invalid UTF-8 byte ") + hex + " (a page is read as UTF-8)";
}

}  // namespace

// The default handler ignores every event, so a derived handler overrides just those it needs.
void WispQDDocHandler::startElement(const std::string&, const WispAttributes&) {}
void WispQDDocHandler::endElement(const std::string&) {}
void WispQDDocHandler::surplusEndElement(const std::string&) {}
void WispQDDocHandler::startDocument() {}
void WispQDDocHandler::endDocument() {}
void WispQDDocHandler::text(const std::string&) {}
void WispQDDocHandler::comment(const std::string&) {}

// parse sets most of these again, so one parser can read several pages in turn. It leaves out
// m_quote and the remembered positions, which are written before they are read.
WispQDParser::WispQDParser()
    : m_encoding(kEncodingUtf8),
      m_line(1),
      m_column(0),
      m_input(nullptr),
      m_handler(nullptr),
      m_afterCR(false),
      m_quote('"'),
      m_state(kStateBeforeXmlDeclaration),
      m_doctypeSubset(false),
      m_entityLine(1),
      m_entityColumn(0),
      m_characterByte(0),
      m_characterLine(1),
      m_characterColumn(0),
      m_readPos(0),
      m_dataEnd(0),
      m_atEnd(false) {}

std::string WispQDParser::stateName(int state) {
  // Both ends are tested because the number is used directly as an array index.
  if (state < 0 || state >= static_cast<int>(sizeof kStateNames / sizeof *kStateNames)) {
    throw WispQDException("Unknown state: " + std::to_string(state));
  }
  return kStateNames[state];
}

void WispQDParser::pushState(int state) { m_stateStack.push_back(state); }

int WispQDParser::popState() {
  if (m_stateStack.empty()) {
    // error throws, so back() below is not reached with an empty stack.
    error("WispQDParser::popState: Attempted to pop off of an empty StateStack.");
  }
  const int state = m_stateStack.back();
  m_stateStack.pop_back();
  return state;
}

void WispQDParser::error(const std::string& message) const {
  // The position is that of the byte read last. Where the cause lies further back, callers pass a
  // remembered position to errorAt instead.
  errorAt(message, m_line, m_column);
}

void WispQDParser::errorAt(const std::string& message, int line, int column) const {
  throw WispQDException(message + positionSuffix(line, column));
}

// Counts lines and columns as readByte does.
std::string WispQDParser::FindInvalidUTF8(const std::string& bytes) {
  // Works on local variables alone and returns the message instead of throwing it, so it neither
  // needs nor disturbs a running parse. An empty result means that the bytes are valid UTF-8.
  WispUTF8Checker checker;
  int line = 1;
  int column = 0;
  bool afterCR = false;
  unsigned char first = 0;
  int firstLine = 1;
  int firstColumn = 0;
  for (const char c : bytes) {
    // CR LF counts as one line end: the CR starts the new line and the LF after it changes neither
    // count.
    if (c == '\r' || (c == '\n' && !afterCR)) {
      ++line;
      column = 0;
    } else if (c != '\n') {
      // Columns count bytes, not characters: a character of two bytes takes two columns.
      ++column;
    }
    afterCR = c == '\r';
    // Tested before Accept takes the byte, while the checker still tells whether this byte begins
    // a character. The first byte is what an error names, even if a later one is wrong.
    if (!checker.InCharacter()) {
      first = static_cast<unsigned char>(c);
      firstLine = line;
      firstColumn = column;
    }
    if (!checker.Accept(static_cast<unsigned char>(c))) {
      return invalidUTF8Message(first) + positionSuffix(firstLine, firstColumn);
    }
  }
  // The bytes ended in the middle of a character, which Accept alone cannot notice.
  if (checker.InCharacter()) return invalidUTF8Message(first) + positionSuffix(firstLine, firstColumn);
  return std::string();
}

void WispQDParser::parse(WispQDDocHandler& handler, std::istream& input) {
  // A parse that ended in an exception never reached the release at its end, so a buffer and read
  // position left from it are dropped here.
  releaseInput();
  m_input = &input;
  m_handler = &handler;
  m_openElements.clear();
  m_openCounts.clear();
  m_utf8 = WispUTF8Checker();
  m_encoding = kEncodingUtf8;
  m_line = 1;
  m_column = 0;
  m_attributes.clear();
  m_elementName.clear();
  m_attributeName.clear();
  m_attributeValue.clear();
  m_entityName.clear();
  m_textBuffer.clear();
  m_stateStack.clear();
  m_doctypeSubset = false;

  handler.startDocument();
  m_afterCR = false;
  m_state = kStateBeforeXmlDeclaration;
  char c = readByte();
  // In DONE any further byte ends the parse without being read.
  while (inputRemains() && m_state != kStateDone) {
    // The check comes before the byte is handled, so an invalid byte gets into no name, value or
    // text.
    checkUTF8(c);
    handleByte(c);
    c = readByte();
  }
  if (m_state != kStateDone) {
    // At the end of the input the most exact cause is reported first: a broken character, then an
    // unfinished reference at its "&", then the missing end tag.
    if (m_utf8.InCharacter()) {
      errorAt(invalidUTF8Message(m_characterByte), m_characterLine, m_characterColumn);
    }
    if (m_state == kStateEntity) errorAt(kBareAmpersand, m_entityLine, m_entityColumn);
    error("missing end tag");
  }
  // A page whose outermost element is a single tag reaches DONE with its attributes still stored.
  m_attributes.clear();
  // Reached only after the outermost element has closed; a failed parse leaves by exception, and
  // its handler gets no endDocument.
  handler.endDocument();
  releaseInput();
}

// ---- Input ----

bool WispQDParser::inputRemains() const { return !(m_atEnd && m_readPos >= m_dataEnd); }

void WispQDParser::fillBuffer() {
  if (!m_buffer) m_buffer.reset(new char[kBlockSize + 1]);
  // read fills the block unless the stream ends or fails, so a short count marks the last block. A
  // page of exactly one block needs a second call, which gets 0 bytes.
  m_input->read(m_buffer.get(), kBlockSize);
  const size_t count = static_cast<size_t>(m_input->gcount());
  m_readPos = 0;
  m_dataEnd = count;
  if (count < kBlockSize) {
    // The 0 byte after the data is read but never handled.
    m_buffer[count] = '\0';
    // Counting the 0 byte keeps inputRemains true while the last real byte is handled. With 3
    // bytes m_dataEnd is 4: after the third read m_readPos is 3 and the byte is handled, after the
    // fourth it is 4 and the loop in parse stops.
    m_dataEnd = count + 1;
    m_atEnd = true;
  }
}

void WispQDParser::releaseInput() {
  m_buffer.reset();
  m_readPos = 0;
  m_dataEnd = 0;
  m_atEnd = false;
}

char WispQDParser::readByte() {
  // Goes round again only to skip the LF of a CR LF pair. That LF may lie in the next block, which
  // works because m_afterCR is a member and outlives fillBuffer.
  for (;;) {
    if (m_readPos >= m_dataEnd) {
      if (!m_atEnd) fillBuffer();
      if (m_readPos >= m_dataEnd) return '\0';  // past the end; never handled
    }
    const char c = m_buffer[m_readPos++];
    if (c == '\r') {
      ++m_line;
      m_column = 0;
      m_afterCR = true;
      return '\n';
    }
    if (c == '\n') {
      if (m_afterCR) {  // the LF of a CR LF pair: already counted
        m_afterCR = false;
        continue;
      }
      ++m_line;
      m_column = 0;
      return '\n';
    }
    ++m_column;
    m_afterCR = false;
    return c;
  }
}

// A byte that is not UTF-8 where it stands ends the parse with its line and column;
// a character broken off is reported at its first byte.
void WispQDParser::checkUTF8(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Remembers where each character begins, before Accept moves the checker on; parse uses the same
  // values for a character cut off by the end of the input.
  if (!m_utf8.InCharacter()) {
    m_characterByte = byte;
    m_characterLine = m_line;
    m_characterColumn = m_column;
  }
  if (!m_utf8.Accept(byte)) {
    errorAt(invalidUTF8Message(m_characterByte), m_characterLine, m_characterColumn);
  }
}

// ---- Transitions ----

void WispQDParser::handleByte(char c) {
  switch (m_state) {
    case kStateBeforeXmlDeclaration: beforeXmlDeclaration(c); break;
    case kStateInXmlDeclaration: inXmlDeclaration(c); break;
    case kStateText: inText(c); break;
    case kStateEntity: inEntity(c); break;
    case kStateStartTag: inStartTag(c); break;
    case kStateOpenTag: inOpenTag(c); break;
    case kStateInTag: inTag(c); break;
    case kStateAttributeLvalue: inAttributeLvalue(c); break;
    case kStateAttributeEqual: inAttributeEqual(c); break;
    case kStateAttributeRvalue: inAttributeRvalue(c); break;
    case kStateQuote: inQuote(c); break;
    case kStateSingleTag: inSingleTag(c); break;
    case kStateCloseTag: inCloseTag(c); break;
    case kStateComment: inComment(c); break;
    case kStateCdata: inCdata(c); break;
    case kStateDoctype: inDoctype(c); break;
    // parse stops at DONE without coming here, so this catches a state that has no transition.
    // stateName itself throws when the number is outside its table.
    default: error("Error: Unknown state: " + stateName(m_state));
  }
}

void WispQDParser::beforeXmlDeclaration(char c) {
  // A byte order mark is skipped this way too, though the skipped bytes must still be valid UTF-8.
  if (c != '<') return;  // anything before the first "<" is skipped
  // These bytes are read directly and bypass checkUTF8, which loses nothing: each must equal a
  // given ASCII character. At the end of the input readByte gives 0, which fails the comparison.
  if (readByte() != '?') error("Document must start with <?; it does not.");
  if (readByte() != 'x') error("Document must start with '<?x'. It does not.");
  if (readByte() != 'm') error("Document must start with '<?xm'. It does not.");
  if (readByte() != 'l') error("Document must start with '<?xml'. It does not.");
  if (!isWhitespace(readByte())) {
    error("Document must start with '<?xml' + <whitespace>. It does not.");
  }
  m_state = kStateInXmlDeclaration;
}

void WispQDParser::inXmlDeclaration(char c) {
  if (c == '?') {
    if (readByte() != '>') error("XML declaration must end with '?>'");
    // The declaration's attributes stay until the first start tag begins.
    const auto encoding = m_attributes.find("encoding");
    // A missing or unknown encoding name counts as UTF-8, which lets decodeEntity accept numeric
    // references above 255.
    int code = kEncodingUtf8;
    if (encoding == m_attributes.end() || !setEncoding(encoding->second, code)) {
      code = kEncodingUtf8;
    }
    m_encoding = code;
    m_state = kStateText;
  } else if (!isWhitespace(c)) {
    // The attribute states serve both the declaration and start tags; the state pushed here is the
    // one inQuote returns to after the closing quote.
    pushState(kStateInXmlDeclaration);
    m_attributeName.assign(1, c);
    m_attributeValue.clear();
    m_state = kStateAttributeLvalue;
  }
}

void WispQDParser::inText(char c) {
  if (c == '&') {
    pushState(kStateText);
    m_entityName.clear();
    m_entityLine = m_line;
    m_entityColumn = m_column;
    m_state = kStateEntity;
  } else if (c == '<') {
    // Text is handed over before the markup is read, so the handler gets events in page order.
    // Decoded references are already in the buffer and do not split the text.
    if (!m_textBuffer.empty()) {
      m_handler->text(m_textBuffer);
      m_textBuffer.clear();
    }
    pushState(kStateText);
    m_elementName.clear();
    m_state = kStateStartTag;
  } else {
    m_textBuffer += c;
  }
}

void WispQDParser::inEntity(char c) {
  if (c == ';') {
    // The state must be popped first: decodeEntity needs it to choose between the attribute value
    // and the text buffer.
    const int state = popState();
    decodeEntity(state);
    m_state = state;
  } else if (isReferenceByte(c)) {
    m_entityName += c;
  } else {
    // In "A & B" the space after "&" ends up here, and the error points at the "&" instead of the
    // space.
    errorAt(kBareAmpersand, m_entityLine, m_entityColumn);
  }
}

void WispQDParser::inStartTag(char c) {
  if (c == '/') {
    m_state = kStateCloseTag;
  } else if (c == '?') {
    error("A second XML declaration or a processing instruction: only the declaration at the "
          "start of a page may begin with <?");
  } else {
    m_elementName.assign(1, c);
    // This also drops the attributes of the XML declaration, which would otherwise go to the first
    // element.
    m_attributes.clear();
    m_state = kStateOpenTag;
  }
}

void WispQDParser::reportStartTag() {
  // The stack and the counts must change together: inCloseTag trusts a count to mean that the name
  // is on the stack.
  m_openElements.push_back(m_elementName);
  ++m_openCounts[m_elementName];
  m_handler->startElement(m_elementName, m_attributes);
  m_attributes.clear();
  m_elementName.clear();
  m_state = popState();
}

void WispQDParser::inOpenTag(char c) {
  if (c == '/') {
    m_state = kStateSingleTag;
  } else if (c == '>') {
    reportStartTag();
  } else if (isWhitespace(c)) {
    m_state = kStateInTag;
  } else {
    m_elementName += c;
    // Comments, CDATA sections and the document type begin like an element and are recognised once
    // the name so far matches. Testing the last byte first avoids a string comparison for most
    // bytes; the first "[" of "![CDATA[" passes that test but not the comparison.
    if (c == '-' && m_elementName == "!--") {
      pushState(kStateText);
      m_state = kStateComment;
    } else if (c == '[' && m_elementName == "![CDATA[") {
      m_textBuffer.clear();
      pushState(kStateText);
      m_state = kStateCdata;
    } else if (c == 'E' && m_elementName == "!DOCTYPE") {
      pushState(kStateText);
      m_textBuffer.clear();
      m_elementName.clear();
      m_doctypeSubset = false;
      m_state = kStateDoctype;
    }
  }
}

void WispQDParser::inTag(char c) {
  if (c == '/') {
    m_state = kStateSingleTag;
  } else if (c == '>') {
    reportStartTag();
  } else if (!isWhitespace(c)) {
    pushState(kStateInTag);
    m_attributeName.assign(1, c);
    m_attributeValue.clear();
    m_state = kStateAttributeLvalue;
  }
}

void WispQDParser::inAttributeLvalue(char c) {
  if (c == '=') {
    m_state = kStateAttributeRvalue;
  } else if (isWhitespace(c)) {
    m_state = kStateAttributeEqual;
  } else {
    m_attributeName += c;
  }
}

void WispQDParser::inAttributeEqual(char c) {
  if (c == '=') {
    m_state = kStateAttributeRvalue;
  } else if (!isWhitespace(c)) {
    error("Error while processing attribute: After lvalue, there should only be whitespace or '='.");
  }
}

void WispQDParser::inAttributeRvalue(char c) {
  if (c == '\'' || c == '"') {
    m_quote = c;
    m_state = kStateQuote;
  } else if (!isWhitespace(c)) {
    error(R"(Error while processing attribute: After =, there should only be whitespace or '\'' or '\"'.)");
  }
}

void WispQDParser::inQuote(char c) {
  // A line end or tab typed in a value becomes a space, while one written as a numeric reference
  // is added by decodeEntity and stays as it is.
  if (c == '\t' || c == '\n' || c == '\r') {
    m_attributeValue += ' ';
  } else if (c == '&') {
    pushState(kStateQuote);
    m_entityName.clear();
    m_entityLine = m_line;
    m_entityColumn = m_column;
    // While a reference is read, m_quote keeps the opening mark, so the value still ends at the
    // right one. The other kind of quote is an ordinary character in it.
    m_state = kStateEntity;
  } else if (c == m_quote) {
    m_attributes.emplace(m_attributeName, m_attributeValue);  // a repeated name keeps its first value
    m_state = popState();
  } else {
    m_attributeValue += c;
  }
}

void WispQDParser::inSingleTag(char c) {
  if (c != '>') {
    error("While processing single tag: Expected > for tag: <" + m_elementName + "/>");
  }
  // A single tag gives both events at once and never enters m_openElements. With no element open
  // it is the whole document, so the parse is done.
  m_handler->startElement(m_elementName, m_attributes);
  m_handler->endElement(m_elementName);
  if (m_openElements.empty()) {
    m_state = kStateDone;
  } else {
    m_elementName.clear();
    m_attributes.clear();
    m_state = popState();
  }
}

// An end tag closes the innermost open element of its name and, before it, every
// element opened inside it, each reported as ended, so that the handler always sees
// elements nested. An end tag that names no open element closes nothing and is
// reported as surplus: it never ends the page early.
void WispQDParser::inCloseTag(char c) {
  if (c != '>') {
    m_elementName += c;
    return;
  }
  const int state = popState();
  const auto open = m_openCounts.find(m_elementName);
  // Stored before the loop because the loop may erase the entry that open points to.
  const bool closes = open != m_openCounts.end();
  // With body, p and b open, an end tag for p reports b, then p, and leaves body. The loop cannot
  // empty the stack without a match, since a count above zero means the name is on it.
  while (closes) {
    std::string name = std::move(m_openElements.back());
    m_openElements.pop_back();
    const auto count = m_openCounts.find(name);
    // Entries are removed at zero, so finding a name in the map is enough to know that it is open.
    if (--count->second == 0) m_openCounts.erase(count);
    m_handler->endElement(name);
    if (name == m_elementName) break;
  }
  if (!closes) m_handler->surplusEndElement(m_elementName);
  m_elementName.clear();
  // A surplus end tag before the first element also finds the stack empty, so closes is needed to
  // keep it from ending the page.
  m_state = closes && m_openElements.empty() ? kStateDone : state;
}

void WispQDParser::inComment(char c) {
  m_textBuffer += c;
  // The handler gets the closing "-->" as part of the comment, but not the opening mark, which
  // went into m_elementName.
  if (c == '>' && endsWith(m_textBuffer, "-->")) {
    m_handler->comment(m_textBuffer);
    m_textBuffer.clear();
    m_state = popState();
  }
}

void WispQDParser::inCdata(char c) {
  // The ">" is not in the buffer yet, so just "]]" is tested and cut off: "a]]]>" gives "a]". An
  // empty section is reported as an empty text, and "&" has no special meaning here.
  if (c == '>' && endsWith(m_textBuffer, "]]")) {
    m_handler->text(m_textBuffer.substr(0, m_textBuffer.size() - 2));
    m_state = popState();
    m_textBuffer.clear();
  } else {
    m_textBuffer += c;
  }
}

// A declaration with an internal subset ("[ ... ]") ends at "]>"; one without ends
// at its first ">".
void WispQDParser::inDoctype(char c) {
  // m_elementName serves as a scratch text of recent bytes, restarted at each "<" and "]".
  m_elementName += c;
  switch (c) {
    case '<':
      m_elementName.clear();
      break;
    case '-':
      // Comments are left to inComment, so a ">" or "]>" inside one does not end the declaration.
      if (m_elementName == "!--") {
        pushState(kStateDoctype);
        m_state = kStateComment;
      }
      break;
    case '[':
      m_doctypeSubset = true;
      break;
    case ']':
      m_elementName = "]";
      break;
    case '>':
      // Within a subset the ">" of an inner declaration finds other text than "]>" in
      // m_elementName, so reading goes on.
      if (!m_doctypeSubset || m_elementName == "]>") m_state = popState();
      break;
    default:
      break;
  }
}
