// The execution pipeline: runs a Sift text statement by statement through the
// splitter, the scanner and parser, and the stages weed, symbol, type, monads and
// exec; collects each statement's compiler and database outcome; and, when asked,
// prints the result envelope around the results and reports a failing statement
// on the standard error stream. Also QUIT, the statement that ends a run.
#ifndef SIFT_EXECUTE_H_
#define SIFT_EXECUTE_H_

#include <istream>
#include <string>

#include "stratos/query/sift_statement.h"

class SiftExecEnv;
class SiftHook;

// QUIT: runs with success and no result, and ends the run.
class QuitStatement : public Statement {
 public:
  explicit QuitStatement(SiftExecEnv* env) : Statement(env) {}
  bool exec() override;
};

// Runs every statement of input. Answers true when no statement had a database
// error and, when printing, the writer's stream took the whole printout; bCompilerOK
// becomes true when none had a compiler error. bPrintResult prints the envelope,
// one document each run, with every statement's status, error and result through
// the environment's writer, and flushes it at the end; bReportError writes a
// failing statement's error block to the standard error stream when the writer's
// kind is console text. The hook, when not null, is asked after each statement
// whether its result may be shown. An exception thrown by a statement leaves at
// once, the envelope left open.
//
// An input that fails before its end (failbit or badbit, or a buffer that throws)
// fails the run: the statements read whole before the failure run, the one it cut
// off does not, and the failure is reported after them as the environment's error
// text and, when printing, one more result, failed, in a whole envelope. When the
// stream's exception mask made it throw, its exception then reaches the caller. A
// run that QUIT ends takes no notice of the input after it.
bool siftExecuteStream(SiftExecEnv* env, std::istream& input, bool& bCompilerOK,
                       bool bPrintResult, bool bReportError, SiftHook* pHook);

// siftExecuteStream over text, read where it lies. REQUIRES: text does not change
// while its statements run.
bool siftExecuteString(SiftExecEnv* env, const std::string& text, bool& bCompilerOK,
                       bool bPrintResult, bool bReportError, SiftHook* pHook);

// Runs one statement text (ending in GO) after cleaning the environment: parse, then
// the stages. bDBOK and bCompilerOK receive its outcome. bPrintResult is not used
// here; the caller prints.
void siftExecuteStatement(SiftExecEnv* env, std::string text, bool& bDBOK, bool& bCompilerOK,
                          bool bPrintResult, bool bReportError);

// Runs the five stages of the parsed statement and answers the database flag.
// Throws StratosException when the environment holds no statement.
bool siftExecuteStages(SiftExecEnv* env, bool& bCompilerOK);

// The token pump between the environment's scanner and the parser: 0 when the
// statement text parsed into a statement, 1 when it did not.
int siftParse(SiftExecEnv* env);

#endif  // SIFT_EXECUTE_H_
