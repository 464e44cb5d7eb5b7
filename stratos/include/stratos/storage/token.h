// The token record that the scanners of Sift and of JSON fill and hand to their
// parse engines, and the description of a token in a syntax error. Records and
// their strings are reused per thread; the machinery of that stands at the end,
// inline, because a scanner's caller makes and frees a record per terminal.
#ifndef TOKEN_H_
#define TOKEN_H_

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

// Tags that mark a token by its kind instead of by its written form.
extern const char kTokenTagString[];   // "*&$STRING$&*": identifiers and string literals
extern const char kTokenTagInteger[];  // "*&$INTEGER$&*"
extern const char kTokenTagChar[];     // "*&$CHAR$&*"

// Base of the value objects a parser may hang on a token; the token deletes them.
class TokenValue {
 public:
  virtual ~TokenValue();
};

// One terminal with what its parser's actions need. A record belongs to whoever
// holds it: the scanner's caller until it hands it to a parser, then the parser.
struct Token {
  Token() = default;
  ~Token();
  Token(const Token&) = delete;
  Token& operator=(const Token&) = delete;

  std::string* m_pString = nullptr;  // owned, or null
  TokenValue* m_pValue = nullptr;    // owned, or null
  int64_t m_integer = 0;
  // Static text, or null at the end of input: the written form of a keyword or
  // punctuation terminal, or one of the kind tags above.
  const char* m_tag = nullptr;
  char m_char = 0;  // the byte of a character token
};

// A record with every field empty. Caller owns the result, which may also be freed
// with delete.
inline Token* newToken();

// Frees token with its text and value object; accepts null. The record may also
// come from new Token.
inline void deleteToken(Token* token);

// An ordinary heap string holding the length bytes at text, for a record's
// m_pString. Caller owns the result and may keep it apart from any record.
inline std::string* newTokenString(const char* text, size_t length);

// Frees a heap string, one that newTokenString made or any other, or keeps it for
// the thread's next token text; accepts null. A parser's tree that takes the texts
// out of the records frees them so, which spares the scanner of the next statement
// an allocation for each of them.
inline void releaseTokenString(std::string* text);

// The deleter of a heap string that releaseTokenString frees.
struct TokenStringRelease {
  void operator()(std::string* text) const { releaseTokenString(text); }
};

class SiftParser {
 public:
  // What "syntax error near " is followed by: "<<EOF>>" for null or an untagged
  // token, "the string '...'", "the integer N", "the character 0xhh", else
  // "the token " and the tag.
  static std::string describeToken(const Token* token);
};

// Machinery: what a thread keeps for reuse. Nothing outside this header and
// token.cpp uses it.
namespace token_recycling {

// A scanner makes a record for every terminal and a string for every identifier
// and literal, and its parser frees most of them soon after; reusing them spares
// the heap an allocation and a release per terminal, and keeps that churn from
// being interleaved with what the parser keeps. A parser's stack holds at most
// 2000 records, so a thread keeps up to twice that of each.
constexpr int32_t kKeptPerThread = 4096;
// A string whose buffer has grown beyond this many bytes is freed, not kept.
constexpr size_t kKeptStringCapacity = 256;

enum eRecyclerState : unsigned char {
  kUnused = 0,  // nothing kept yet; the release at thread exit not arranged
  kKeeping,
  kGone  // the thread is ending: nothing more is kept
};

// Plain data, zero at the start of a thread, so that reaching it costs no check.
// The counts stand first: behind the two arrays of 32 KB their addresses would
// end in the same twelve bits as the arrays' first entries', and the processor
// makes a load of one wait for a store to the other as if they were the same.
struct Recycler {
  int32_t record_count;
  int32_t string_count;
  eRecyclerState state;
  void* records[kKeptPerThread];  // storage for a Token, as new Token had it
  std::string* strings[kKeptPerThread];
};

inline thread_local Recycler t_recycler;

// newTokenString for what its inline part leaves: long texts, and kept strings
// with a buffer of their own, which is filled instead of freed.
std::string* newString(const char* text, size_t length);

// Arranges that what the thread keeps is freed when it ends. Whether it keeps.
bool startKeeping();

inline bool keeping(Recycler& recycler) {
  return recycler.state == kKeeping || (recycler.state == kUnused && startKeeping());
}

// Frees text, or keeps it, emptied, where it is small and the list has room.
inline void releaseString(std::string* text) {
  Recycler& recycler = t_recycler;
  if (recycler.string_count < kKeptPerThread && text->capacity() <= kKeptStringCapacity &&
      keeping(recycler)) {
    text->clear();
    recycler.strings[recycler.string_count++] = text;
    return;
  }
  delete text;
}

}  // namespace token_recycling

inline void releaseTokenString(std::string* text) {
  if (text != nullptr) {
    token_recycling::releaseString(text);
  }
}

inline Token::~Token() {
  if (m_pString != nullptr) {
    token_recycling::releaseString(m_pString);
  }
  delete m_pValue;
}

inline std::string* newTokenString(const char* text, size_t length) {
  token_recycling::Recycler& recycler = token_recycling::t_recycler;
  // Most identifiers and literals fit into the bytes that a string holds without a
  // buffer of its own, as an empty one does. A kept string without such a buffer is
  // made anew in place: the constructor is compiled here, where appending to it
  // would call into the library twice.
  const size_t own_bytes = std::string().capacity();
  if (length <= own_bytes && recycler.string_count > 0 &&
      recycler.strings[recycler.string_count - 1]->capacity() <= own_bytes) {
    std::string* kept = recycler.strings[--recycler.string_count];
    kept->~basic_string();
    return new (kept) std::string(text, length);
  }
  return token_recycling::newString(text, length);
}

inline Token* newToken() {
  token_recycling::Recycler& recycler = token_recycling::t_recycler;
  if (recycler.record_count > 0) {
    return new (recycler.records[--recycler.record_count]) Token();
  }
  return new Token();
}

inline void deleteToken(Token* token) {
  if (token == nullptr) {
    return;
  }
  token->~Token();
  token_recycling::Recycler& recycler = token_recycling::t_recycler;
  if (recycler.record_count < token_recycling::kKeptPerThread &&
      token_recycling::keeping(recycler)) {
    recycler.records[recycler.record_count++] = token;
    return;
  }
  ::operator delete(token);  // as delete token would, the destructor having run
}

#endif  // TOKEN_H_
