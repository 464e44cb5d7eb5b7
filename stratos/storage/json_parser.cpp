// The JSON reader: feeds the scanner's tokens to the generated parse engine and
// turns its callbacks into a result or a failure text.
#include "stratos/storage/json_parser.h"

#include <cstdlib>
#include <new>

JSONParser::JSONParser() : m_bError(false), m_bStackOverflow(false) {}

JSONParser::~JSONParser() = default;

JSONValue* JSONParser::parse(const std::string& text, bool& ok) {
  m_pScanner = std::make_unique<JSONScanner>(text);
  m_pResult.reset();
  m_error.clear();
  ok = true;
  m_bError = false;
  m_bStackOverflow = false;

  void* engine = JSONParseAlloc(std::malloc);
  if (engine == nullptr) {
    throw std::bad_alloc();
  }
  Token* token = nullptr;
  int32_t terminal = m_pScanner->scan(token);
  while (terminal != kJSONTokEnd) {
    JSONParse(engine, terminal, token, this);
    if (m_bStackOverflow) {
      releaseToken(token);
    }
    token = nullptr;
    if (m_bError) {
      break;
    }
    terminal = m_pScanner->scan(token);
  }
  if (!m_bError) {
    if (token != nullptr) {
      // The text ended inside a string: a failure even after a complete document.
      syntaxError(token);
      releaseToken(token);
    } else {
      JSONParse(engine, kJSONTokEnd, nullptr, this);
    }
  }
  JSONParseFree(engine, std::free);

  if (m_bError) {
    ok = false;
    m_error = "Parsing failed\n\n" + m_error;
    m_pResult.reset();
    return nullptr;
  }
  return m_pResult.release();
}

void JSONParser::setResult(JSONValue* value) { m_pResult.reset(value); }

void JSONParser::addError(const std::string& text) { m_error += text + "\n"; }

void JSONParser::syntaxError(const Token* token) {
  m_bError = true;
  addError("syntax error near " + SiftParser::describeToken(token));
}

void JSONParser::stackOverflow() {
  m_bError = true;
  m_bStackOverflow = true;
  addError("stack overflow: the document is nested too deeply");
}

void JSONParser::releaseToken(Token* token) {
  if (token != nullptr && !m_pScanner->isSharedToken(token)) {
    deleteToken(token);
  }
}
