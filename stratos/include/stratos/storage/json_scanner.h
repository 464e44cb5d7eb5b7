// JSONScanner: cuts a JSON text into the terminals of the JSON grammar (json.y)
// for the parse engine behind JSONParser.
#ifndef JSON_SCANNER_H_
#define JSON_SCANNER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "stratos/storage/token.h"

// Terminal numbers; the grammar declares its terminals in this order.
enum eJSONTerminal : int32_t {
  kJSONTokEnd = 0,
  kJSONTokLeftBrace = 1,
  kJSONTokRightBrace = 2,
  kJSONTokComma = 3,
  kJSONTokString = 4,
  kJSONTokColon = 5,
  kJSONTokLeftBracket = 6,
  kJSONTokRightBracket = 7,
  kJSONTokTrue = 8,
  kJSONTokFalse = 9,
  kJSONTokNull = 10,
  kJSONTokInteger = 11
};

class JSONScanner {
 public:
  // Keeps its own copy of text.
  explicit JSONScanner(const std::string& text);
  virtual ~JSONScanner();
  JSONScanner(const JSONScanner&) = delete;
  JSONScanner& operator=(const JSONScanner&) = delete;

  // The next terminal. Punctuation and the literals come with one of the scanner's
  // shared records, strings and integers with a new record that the caller owns.
  // kJSONTokEnd comes at the end of the text and at any byte that starts no
  // terminal, with token null, except when the text ends inside a string: then
  // token is that string's record, which the caller owns.
  int32_t scan(Token*& token);

  // Whether token is one of the shared records, which only the scanner frees.
  bool isSharedToken(const Token* token) const;

 private:
  // Punctuation and the literals: every terminal but strings and integers.
  static constexpr int32_t kSharedCount = 9;

  // Hands out the shared record of terminal and steps over length bytes.
  int32_t shared(int32_t terminal, size_t length, Token*& token);
  int32_t scanLiteral(const char* word, int32_t terminal, Token*& token);
  int32_t scanInteger(Token*& token);
  int32_t scanString(Token*& token);
  // Decodes the escape whose backslash is at m_pos, appends it to text and steps
  // over it; a backslash that starts no escape is kept and only it is stepped over.
  void scanEscape(std::string& text);

  std::string m_text;
  size_t m_pos;
  Token m_shared[kSharedCount];  // in terminal order
};

#endif  // JSON_SCANNER_H_
