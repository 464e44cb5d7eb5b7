// The token record and its description in syntax errors.
#include "token.h"

#include <cstddef>
#include <cstring>
#include <vector>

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

namespace {

// Records freed on this thread, kept for newToken to hand out again. A scanner
// makes, and its parser frees, one record per token; reusing them spares the heap
// the churn of a small block per token of a long text, which would otherwise be
// interleaved with what the parser keeps. At most kKeptTokens are kept.
constexpr size_t kKeptTokens = 4096;

struct FreeTokens {
  std::vector<Token*> records;
  ~FreeTokens();
};

// Set once the thread's list is gone (at thread exit), after which records are
// made and freed plainly.
thread_local bool t_free_tokens_gone = false;
thread_local FreeTokens t_free_tokens;

FreeTokens::~FreeTokens() {
  t_free_tokens_gone = true;
  for (Token* token : records) {
    delete token;
  }
}

}  // namespace

Token* newToken() {
  if (t_free_tokens_gone || t_free_tokens.records.empty()) {
    return new Token();
  }
  Token* token = t_free_tokens.records.back();
  t_free_tokens.records.pop_back();
  return token;
}

void deleteToken(Token* token) {
  if (token == nullptr) {
    return;
  }
  if (t_free_tokens_gone || t_free_tokens.records.size() >= kKeptTokens) {
    delete token;
    return;
  }
  delete token->m_pString;
  delete token->m_pValue;
  token->m_pString = nullptr;
  token->m_pValue = nullptr;
  token->m_integer = 0;
  token->m_tag = nullptr;
  token->m_char = 0;
  t_free_tokens.records.push_back(token);
}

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
