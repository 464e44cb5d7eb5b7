// The token record and its description in syntax errors.
#include "token.h"

#include <cstring>

#include "string_func.h"

const char kTokenTagString[] = "*&$STRING$&*";
const char kTokenTagInteger[] = "*&$INTEGER$&*";
const char kTokenTagChar[] = "*&$CHAR$&*";

TokenValue::~TokenValue() = default;

Token::~Token() {
  delete m_pString;
  delete m_pValue;
  m_pString = nullptr;
  m_pValue = nullptr;
  m_tag = nullptr;
}

Token* newToken() { return new Token(); }

void deleteToken(Token* token) { delete token; }

std::string SiftParser::describeToken(const Token* token) {
  if (token == nullptr || token->m_tag == nullptr) {
    return "<<EOF>>";
  }
  // Tags are compared by their text, so a scanner may keep its own copies.
  if (std::strcmp(token->m_tag, kTokenTagString) == 0) {
    std::string text = token->m_pString == nullptr ? std::string() : *token->m_pString;
    return "the string '" + text + "'";
  }
  if (std::strcmp(token->m_tag, kTokenTagInteger) == 0) {
    return "the integer " + longlong2string(token->m_integer);
  }
  if (std::strcmp(token->m_tag, kTokenTagChar) == 0) {
    static const char kHex[] = "0123456789abcdef";
    unsigned char byte = static_cast<unsigned char>(token->m_char);
    return std::string("the character 0x") + kHex[byte >> 4] + kHex[byte & 0x0F];
  }
  return std::string("the token ") + token->m_tag;
}
