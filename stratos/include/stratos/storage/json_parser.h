// JSONParser: reads a JSON text into a tree of JSONValues, with the scanner of
// json_scanner.h and the parse engine that lemon generates from json.y.
#ifndef JSON_PARSER_H_
#define JSON_PARSER_H_

#include <cstddef>
#include <memory>
#include <string>

#include "stratos/storage/json_scanner.h"
#include "stratos/storage/json_value.h"
#include "stratos/storage/token.h"

class JSONParser {
 public:
  JSONParser();
  ~JSONParser();
  JSONParser(const JSONParser&) = delete;
  JSONParser& operator=(const JSONParser&) = delete;

  // Reads text as one document. On success ok is true and the caller owns the
  // result; on failure ok is false, the result is null and getError() holds
  // "Parsing failed\n\n" and the reason. A parser may read several texts in turn.
  JSONValue* parse(const std::string& text, bool& ok);

  // The error text of the last parse.
  const std::string& getError() const { return m_error; }

  // Called back by the parse engine only.
  void setResult(JSONValue* value);  // takes over value
  void addError(const std::string& text);
  void syntaxError(const Token* token);
  void stackOverflow();
  // Frees token unless it is one of the scanner's shared records; accepts null.
  void releaseToken(Token* token);

 private:
  std::string m_error;
  std::unique_ptr<JSONValue> m_pResult;  // until handed over
  std::unique_ptr<JSONScanner> m_pScanner;  // lives from one parse to the next
  bool m_bError;
  // Set when the engine's stack overflowed: it then drops the token it was fed
  // without freeing it.
  bool m_bStackOverflow;
};

// The parse engine generated from json.y. A token fed with a terminal other
// than kJSONTokEnd belongs to the engine from then on.
void* JSONParseAlloc(void* (*allocate)(size_t));
void JSONParse(void* engine, int terminal, Token* token, JSONParser* owner);
void JSONParseFree(void* engine, void (*release)(void*));

#endif  // JSON_PARSER_H_
