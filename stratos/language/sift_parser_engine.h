// The entry points of the Sift parse engine that lemon generates from sift_parser.y.
// Only the token pump (siftParse in sift_execute.cpp) drives it.
//
// Calling order: SiftParseAlloc; SiftParse once per terminal, then once with
// kSiftEnd; SiftParseFree. A record passed with a terminal other than kSiftEnd
// belongs to the engine from then on, except when the stack overflowed during that
// call: then the engine dropped it and the caller frees it. The record passed with
// kSiftEnd stays the caller's.
#ifndef SIFT_PARSER_ENGINE_H_
#define SIFT_PARSER_ENGINE_H_

#include <cstddef>

class SiftExecEnv;
class WrittenObjects;
struct Token;

// What the engine tells the pump besides the statement.
struct SiftParseContext {
  bool bOverflow = false;  // set whenever the stack overflows
  // The objects of CREATE OBJECTS while the engine holds them: from the rule that
  // starts them on, until the statement takes them or they are destroyed. Every
  // "]" that the engine takes meanwhile closes one of their objects.
  WrittenObjects* pObjects = nullptr;
};

// A new engine from allocate, null when that fails. The context must outlive the
// engine.
void* SiftParseAlloc(void* (*allocate)(size_t), SiftParseContext* context);

// Processes one terminal. Syntax errors go into the environment's error text and
// set its syntax-error flag; rule 0 stores the statement in it.
void SiftParse(void* engine, int terminal, Token* token, SiftExecEnv* env);

// Destroys every value still on the stack and hands the engine to release; accepts
// null.
void SiftParseFree(void* engine, void (*release)(void*));

#endif  // SIFT_PARSER_ENGINE_H_
