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
  ~Token();  // frees the text with releaseTokenString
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
Token* newToken();

// Frees token with its text and value object; accepts null. The record may also
// come from new Token.
void deleteToken(Token* token);

// An ordinary heap string holding the length bytes at text, for a record's
// m_pString. Caller owns the result and may keep it apart from any record.
std::string* newTokenString(const char* text, size_t length);

// Frees a heap string, one that newTokenString made or any other, or keeps it for
// the thread's next token text; accepts null. A parser's tree that takes the texts
// out of the records frees them so, which spares the scanner of the next statement
// an allocation for each of them.
void releaseTokenString(std::string* text);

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

#endif  // TOKEN_H_
