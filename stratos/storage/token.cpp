// The token record: its description in syntax errors and the reuse of records
// and strings per thread.
#include "stratos/storage/token.h"

#include <cstring>

#include "stratos/storage/string_func.h"

const char kTokenTagString[] = "*&$STRING$&*";
const char kTokenTagInteger[] = "*&$INTEGER$&*";
const char kTokenTagChar[] = "*&$CHAR$&*";

TokenValue::~TokenValue() = default;

namespace token_recycling {

namespace {

// Frees what the thread kept when the thread ends.
struct KeptRelease {
  ~KeptRelease() {
    Recycler& recycler = t_recycler;
    recycler.state = kGone;
    for (int32_t i = 0; i < recycler.record_count; ++i) {
      ::operator delete(recycler.records[i]);
    }
    for (int32_t i = 0; i < recycler.string_count; ++i) {
      delete recycler.strings[i];
    }
    recycler.record_count = recycler.string_count = 0;
  }
};

}  // namespace

bool startKeeping() {
  static thread_local KeptRelease release;
  t_recycler.state = kKeeping;
  return true;
}

std::string* newString(const char* text, size_t length) {
  Recycler& recycler = t_recycler;
  if (recycler.string_count > 0) {
    std::string* kept = recycler.strings[--recycler.string_count];
    kept->append(text, length);  // kept strings are empty
    return kept;
  }
  return new std::string(text, length);
}

}  // namespace token_recycling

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
