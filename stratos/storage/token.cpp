// The token record: its description in syntax errors and the reuse of records
// and strings per thread, through a recycler each.
#include "stratos/storage/token.h"

#include <cstring>
#include <new>

#include "stratos/common/address_sanitizer.h"
#include "stratos/storage/recycler.h"
#include "stratos/storage/string_func.h"

const char kTokenTagString[] = "*&$STRING$&*";
const char kTokenTagInteger[] = "*&$INTEGER$&*";
const char kTokenTagChar[] = "*&$CHAR$&*";

TokenValue::~TokenValue() = default;

namespace {

// A scanner makes a record for every terminal and a string for every identifier
// and literal, and its parser frees most of them soon after; reusing them spares
// the heap an allocation and a release per terminal, and keeps that churn from
// being interleaved with what the parser keeps. A parser's stack holds at most
// 2000 records, so a thread keeps up to twice that of each.
constexpr int32_t kKeptPerThread = 4096;
// A string whose buffer has grown beyond this many bytes is freed, not kept.
constexpr size_t kKeptStringCapacity = 256;

void discardRecord(void* block, size_t) noexcept { ::operator delete(block); }

void discardString(void* block, size_t) noexcept { delete static_cast<std::string*>(block); }

// Records, as new Token makes them; strings, emptied, with their buffers.
Recycler& records() {
  static Recycler recycler(sizeof(Token), sizeof(Token), kKeptPerThread, &discardRecord);
  return recycler;
}

Recycler& strings() {
  static Recycler recycler(sizeof(std::string), sizeof(std::string), kKeptPerThread,
                           &discardString);
  return recycler;
}

}  // namespace

Token::~Token() {
  releaseTokenString(m_pString);
  delete m_pValue;
}

Token* newToken() {
  if (void* kept = records().take(sizeof(Token))) {
    return new (kept) Token();
  }
  return new Token();
}

void deleteToken(Token* token) {
  if (token == nullptr) {
    return;
  }
  token->~Token();
  if (!records().keep(token, sizeof(Token))) {
    ::operator delete(token);  // as delete token would, the destructor having run
  }
}

std::string* newTokenString(const char* text, size_t length) {
  std::string* kept = static_cast<std::string*>(strings().take(sizeof(std::string)));
  if (kept == nullptr) {
    return new std::string(text, length);
  }
  // Most identifiers and literals fit into the bytes that a string holds without a
  // buffer of its own, as an empty one does; a kept string without such a buffer
  // is made anew in place.
  const size_t own_bytes = std::string().capacity();
  if (length <= own_bytes && kept->capacity() <= own_bytes) {
    kept->~basic_string();
    return new (kept) std::string(text, length);
  }
  kept->append(text, length);  // kept strings are empty
  return kept;
}

void releaseTokenString(std::string* text) {
  if (text == nullptr) {
    return;
  }
  if (text->capacity() <= kKeptStringCapacity) {
    text->clear();
    if (text->capacity() > std::string().capacity()) {
      lsanHeldByPool(text->data());  // its own buffer, kept with it
    }
    if (strings().keep(text, sizeof(std::string))) {
      return;
    }
  }
  delete text;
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
