// Grammar of the JSON documents the library reads. Lemon makes the parse engine
// JSONParse from it; the actions build the JSONValue tree and hand the document
// to the owning JSONParser. Lists keep their written order; of repeated keys in
// an object the last one holds. The stack of 100 entries bounds the nesting.

%name JSONParse
%token_prefix JSON_TOKEN_
%token_type {Token*}
%token_destructor { pOwner->releaseToken($$); }
%extra_argument {JSONParser* pOwner}
%stack_size 100
%start_symbol document

%include {
#include <memory>
#include <string>
#include <utility>

#include "stratos/storage/json_parser.h"
#include "stratos/storage/json_scanner.h"
#include "stratos/storage/json_value.h"
#include "stratos/storage/token.h"

// Takes the text out of a string token and frees the token.
static std::string* takeText(Token* token) {
  std::string* text = token->m_pString;
  token->m_pString = nullptr;
  deleteToken(token);
  return text;
}

// Adds a member; a key met before loses its earlier value. The key's string goes
// back to the strings kept for the next token texts.
static void addMember(JSONValue::Object& members, Token* key, JSONValue* value) {
  std::unique_ptr<std::string, TokenStringRelease> name(takeText(key));
  // Keys often come in order: then the new member goes at the end without a search.
  if (members.empty() || members.rbegin()->first < *name) {
    members.emplace_hint(members.end(), std::move(*name), value);
    return;
  }
  JSONValue*& slot = members.try_emplace(std::move(*name), nullptr).first->second;
  delete slot;
  slot = value;
}
}

%syntax_error { pOwner->syntaxError(TOKEN); }
%stack_overflow { pOwner->stackOverflow(); }

// Declared in the order of eJSONTerminal, which gives them its numbers.
%token LBRACE RBRACE COMMA STRING COLON LBRACKET RBRACKET TRUE FALSE NULL INTEGER.

%code {
static_assert(JSON_TOKEN_LBRACE == kJSONTokLeftBrace && JSON_TOKEN_RBRACE == kJSONTokRightBrace &&
                  JSON_TOKEN_COMMA == kJSONTokComma && JSON_TOKEN_STRING == kJSONTokString &&
                  JSON_TOKEN_COLON == kJSONTokColon && JSON_TOKEN_LBRACKET == kJSONTokLeftBracket &&
                  JSON_TOKEN_RBRACKET == kJSONTokRightBracket && JSON_TOKEN_TRUE == kJSONTokTrue &&
                  JSON_TOKEN_FALSE == kJSONTokFalse && JSON_TOKEN_NULL == kJSONTokNull &&
                  JSON_TOKEN_INTEGER == kJSONTokInteger,
              "the grammar's terminal numbers are the scanner's");
}

%type value {JSONValue*}
%destructor value { delete $$; }
%type values {JSONValue::List*}
%destructor values { for (JSONValue* value : *$$) delete value; delete $$; }
%type members {JSONValue::Object*}
%destructor members { for (auto& member : *$$) delete member.second; delete $$; }

document ::= value(V).                                     { pOwner->setResult(V); }

value(A) ::= LBRACE RBRACE.                                { A = new JSONValue(JSONValue::Object()); }
value(A) ::= LBRACE members(M) comma RBRACE.               { A = new JSONValue(std::move(*M)); delete M; }
value(A) ::= LBRACKET RBRACKET.                            { A = new JSONValue(JSONValue::List()); }
value(A) ::= LBRACKET values(L) comma RBRACKET.            { A = new JSONValue(std::move(*L)); delete L; }
value(A) ::= STRING(S).                                    { A = new JSONValue(takeText(S)); }
value(A) ::= INTEGER(I).                                   { A = new JSONValue(I->m_integer); deleteToken(I); }
value(A) ::= TRUE.                                         { A = new JSONValue(true); }
value(A) ::= FALSE.                                        { A = new JSONValue(false); }
value(A) ::= NULL.                                         { A = new JSONValue(); }

// A trailing comma is allowed in objects and lists.
comma ::= COMMA.
comma ::= .

members(A) ::= STRING(K) COLON value(V).                   { A = new JSONValue::Object(); addMember(*A, K, V); }
members(A) ::= members(A) COMMA STRING(K) COLON value(V).  { addMember(*A, K, V); }

values(A) ::= value(V).                                    { A = new JSONValue::List(1, V); }
values(A) ::= values(A) COMMA value(V).                    { A->push_back(V); }
