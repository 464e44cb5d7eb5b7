// The execution pipeline: the loop over the splitter's pieces, the token pump, the
// stages of one statement, the result envelope with each statement's status and
// error, and the console error block.
#include "stratos/language/sift_execute.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "sift_parser_engine.h"
#include "sift_statement_transaction.h"
#include "sift_written_objects.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/language/sift_gq_scanner.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/table.h"

namespace {

// Frame of the console error block around the statement text.
const char kErrorRule[] = "--------------------------------------------";

// The name the error report gives a compiler stage.
const char* stageName(int32_t stage) {
  static const char* const kNames[] = {"none", "parse", "weed", "symbol", "type", "monads", "exec"};
  return stage >= kStageNone && stage <= kStageExec ? kNames[stage] : "none";
}

bool isXML(const StrataOutput* out) {
  return out->getOutputKind() == kOKXML || out->getOutputKind() == kOKCompactXML;
}

bool isJSON(const StrataOutput* out) {
  return out->getOutputKind() == kOKJSON || out->getOutputKind() == kOKCompactJSON;
}

std::string dbErrorMessage(SiftExecEnv* env) {
  return env->m_pDB == nullptr ? std::string() : env->m_pDB->errorMessage();
}

// Whether the piece holds nothing but tabs, line feeds, carriage returns and spaces.
bool isBlankPiece(const std::string& piece) {
  for (const char c : piece) {
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
      return false;
    }
  }
  return true;
}

// The statement text as the console error block shows it: the literal after WITH
// KEY, the database key, reads "***".
std::string withKeyHidden(const std::string& text) {
  std::string shown;
  SiftScanner scanner(text);
  size_t copied = 0;
  int32_t before = kSiftEnd;
  int32_t last = kSiftEnd;
  for (;;) {
    size_t start = scanner.offset();
    Token token;
    int32_t terminal = scanner.scan(&token);
    bool literal = terminal == kSift_STRING || (terminal == kSiftEnd && token.m_pString != nullptr);
    if (literal && before == kSift_WITH && last == kSift_KEY) {
      start = text.find_first_not_of(" \t\r\n", start);
      shown.append(text, copied, start - copied);
      shown += "***";
      copied = scanner.offset();
    }
    if (terminal == kSiftEnd) {
      break;
    }
    before = last;
    last = terminal;
  }
  shown.append(text, copied, std::string::npos);
  return shown;
}

void writeErrorBlock(const char* heading, const std::string& text, const std::string* db_error,
                     const std::string& compiler_error) {
  std::cerr << heading << std::endl;
  std::cerr << kErrorRule << std::endl;
  std::cerr << consoleText(withKeyHidden(text), true) << std::endl;
  std::cerr << kErrorRule << std::endl;
  if (db_error != nullptr) {
    std::cerr << consoleText(*db_error, true) << std::endl;
  }
  std::cerr << consoleText(compiler_error, true) << std::endl;
}

void openEnvelope(StrataOutput* out) {
  out->startDocument();
  if (isXML(out)) {
    out->printXMLDecl();
    out->startDTD("sift_results");
    SiftResult::printDTD(out);
    Table().printDTD(out);
    Sheaf::printDTD(out);
    FlatSheaf::printDTD(out);
    out->endDTD();
    out->startTag("sift_results", true);
    out->newline();
    out->flush();
  } else if (isJSON(out)) {
    out->startJSONObject();
    out->printJSONKey("sift_results");
    out->startJSONList();
  }
}

// Flushes in every kind, so that a write that fails shows before the run ends.
void closeEnvelope(StrataOutput* out) {
  if (isXML(out)) {
    out->endTag("sift_results", true);
    out->newline();
  } else if (isJSON(out)) {
    out->endJSONList();
    out->endJSONObject();
    out->newline();
  }
  out->flush();
}

void emptyTagWith(StrataOutput* out, const char* name, const char* attribute,
                  const std::string& value) {
  XMLAttributeList attributes;
  attributes.append(std::make_pair(std::string(attribute), value));
  out->emptyTag(name, &attributes, true);
}

void printStatus(SiftExecEnv* env, bool bDBOK, bool bCompilerOK) {
  StrataOutput* out = env->m_pOut;
  bool success = bDBOK && bCompilerOK;
  const char* source = bDBOK ? "compiler" : "db";
  if (isXML(out)) {
    emptyTagWith(out, "status", "success", bool2string(success));
    if (!success) {
      out->startTag("error", true);
      emptyTagWith(out, "error_source", "source", source);
      emptyTagWith(out, "error_stage", "stage", stageName(env->m_stage));
      out->startTag("error_message_db", true);
      out->printXMLCharData(dbErrorMessage(env));
      out->endTag("error_message_db", true);
      out->startTag("error_message_compiler", true);
      out->printXMLCharData(env->m_pError->getError());
      out->endTag("error_message_compiler", true);
      out->endTag("error", true);
    }
    out->flush();
  } else if (isJSON(out)) {
    out->printJSONKey("status_success");
    out->printJSONBool(success);
    if (!success) {
      out->printJSONKey("error");
      out->startJSONObject();
      out->printJSONKey("error_source");
      out->printJSONString(source);
      out->printJSONKey("error_stage");
      out->printJSONString(stageName(env->m_stage));
      out->printJSONKey("error_message_db");
      out->printJSONString(dbErrorMessage(env));
      out->printJSONKey("error_message_compiler");
      out->printJSONString(env->m_pError->getError());
      out->endJSONObject();
    }
  }
}

// Ends a statement that a StatementFailure or an allocation failure stopped where it
// was: its error says why and in which stage; the statement and all it built are
// freed at once.
void failStatement(SiftExecEnv* env, const std::string& message, bool& bDBOK,
                   bool& bCompilerOK) {
  const int32_t stage = env->m_stage;
  env->m_pScanner.reset();
  env->m_pStatement.reset();
  env->m_stage = stage;
  env->m_pError->appendError(message);
  bDBOK = true;
  bCompilerOK = false;
}

// The status of a statement, and its result when it succeeded and the hook (if any)
// lets it show. Printing its result may fail too (out of memory, a statement
// failure): then nothing of its status and result is written, the statement fails
// with an error that says so, and what it built is freed.
void printStatusAndResult(SiftExecEnv* env, bool& bDBOK, bool& bCompilerOK, bool bReportError) {
  StrataOutput* out = env->m_pOut;
  std::string failure;
  bool out_of_memory = false;
  out->hold();
  try {
    printStatus(env, bDBOK, bCompilerOK);
    const bool bShow = env->m_pHook == nullptr || env->m_pHook->mayShowResult();
    if (bDBOK && bCompilerOK && bShow && env->m_pStatement != nullptr &&
        env->m_pStatement->getResult() != nullptr) {
      env->m_pStatement->getResult()->out(out);
      out->flush();
    }
    out->keepHeld();
    return;
  } catch (const StatementFailure& caught) {
    failure = caught.what();
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  } catch (...) {
    // Any other exception leaves the run at once: what was printed stays printed,
    // and the writer holds nothing back from the next printout.
    out->keepHeld();
    throw;
  }
  // The text held goes first, so that the error can be made.
  out->dropHeld();
  failStatement(env,
                out_of_memory ? "Out of memory: printing the result of the statement needed more "
                                "memory than could be had, and was given up.\n"
                              : "Printing the result of the statement failed: " + failure,
                bDBOK, bCompilerOK);
  printStatus(env, bDBOK, bCompilerOK);
  if (bReportError && out->getOutputKind() == kOKConsole) {
    std::cerr << "ERROR: Error while printing the result of a query:" << std::endl
              << consoleText(env->m_pError->getError(), true) << std::endl;
  }
}

void openResult(StrataOutput* out) {
  if (isXML(out)) {
    out->startTag("sift_result", true);
    out->flush();
  } else if (isJSON(out)) {
    out->startJSONObject();
  }
}

void closeResult(StrataOutput* out) {
  if (isXML(out)) {
    out->endTag("sift_result", true);
    out->newline();
    out->flush();
  } else if (isJSON(out)) {
    out->endJSONObject();
  }
}

// Runs one statement of a text inside the envelope; folds its outcome into the
// text's.
void runInEnvelope(SiftExecEnv* env, std::string text, bool bPrintResult,
                   bool bReportError, bool& bDBResult, bool& bCompilerResult) {
  StrataOutput* out = env->m_pOut;
  if (bPrintResult) {
    openResult(out);
  }
  bool bDBOK = true;
  bool bCompilerOK = true;
  siftExecuteStatement(env, std::move(text), bDBOK, bCompilerOK, bPrintResult, bReportError);
  if (bPrintResult) {
    printStatusAndResult(env, bDBOK, bCompilerOK, bReportError);
  } else if (env->m_pHook != nullptr) {
    env->m_pHook->mayShowResult();
  }
  bDBResult = bDBResult && bDBOK;
  bCompilerResult = bCompilerResult && bCompilerOK;
  if (bPrintResult) {
    closeResult(out);
  }
}

// Reports that the input failed before its end as the error of the run, after the
// statements read before: in the printout as one more result, failed, and on the
// standard error stream when asked. The last statement and its result stay.
void reportInputFailure(SiftExecEnv* env, int64_t bytes_read, bool bPrintResult,
                        bool bReportError) {
  env->m_pError->clearError();
  env->m_pError->appendError("The input could not be read after its first " +
                             std::to_string(bytes_read) +
                             " bytes; statements not read whole were not run.\n");
  if (env->m_pDB != nullptr) {
    env->m_pDB->clearLocalError();
  }
  env->m_stage = kStageNone;
  StrataOutput* out = env->m_pOut;
  if (bPrintResult) {
    openResult(out);
    printStatus(env, false, true);
    closeResult(out);
  }
  if (bReportError && out != nullptr && out->getOutputKind() == kOKConsole) {
    std::cerr << "ERROR: Error while reading the input:" << std::endl
              << consoleText(env->m_pError->getError(), true) << std::endl;
  }
}

// The parse engine's memory (its stack of fixed depth, tens of kilobytes) is kept for
// the thread's next statement: a fresh block that large costs the allocator a sweep
// of its small free chunks every time. A parse that starts while another holds the
// block (a hook that runs a statement) gets one of its own.
struct SpareEngine {
  ~SpareEngine() { std::free(block); }
  void* block = nullptr;
  size_t size = 0;
  bool busy = false;
};

thread_local SpareEngine t_spareEngine;

void* allocateEngine(size_t size) {
  SpareEngine& spare = t_spareEngine;
  if (spare.busy) {
    return std::malloc(size);
  }
  if (spare.size < size) {
    std::free(spare.block);
    spare.size = 0;
    spare.block = std::malloc(size);
    if (spare.block == nullptr) {
      return nullptr;
    }
    spare.size = size;
  }
  spare.busy = true;
  return spare.block;
}

void releaseEngine(void* engine) {
  SpareEngine& spare = t_spareEngine;
  if (engine == spare.block) {
    spare.busy = false;
  } else {
    std::free(engine);
  }
}

// The buffer of a statement's text is kept for the thread's next statement, which
// is cut into it: most texts are short, and a new buffer costs an allocation and a
// release each time. A long one is not kept.
constexpr size_t kKeptTextCapacity = 4096;

thread_local std::string t_spareText;

// An empty text, with the kept buffer when there is one.
std::string takeSpareText() {
  std::string text(std::move(t_spareText));
  t_spareText.clear();  // left valid but unspecified by the move
  text.clear();
  return text;
}

void keepSpareText(std::string&& text) {
  if (text.capacity() <= kKeptTextCapacity && text.capacity() > t_spareText.capacity()) {
    t_spareText = std::move(text);
  }
}

struct EngineRelease {
  void operator()(void* engine) const { SiftParseFree(engine, releaseEngine); }
};

struct TokenRelease {
  void operator()(Token* token) const { deleteToken(token); }
};

}  // namespace

bool QuitStatement::exec() {
  m_pEnv->m_bQuit = true;
  return true;
}

namespace {

// Runs the pieces that splitter cuts, one statement each, inside the envelope.
bool runPieces(SiftExecEnv* env, SiftGQScanner& splitter, bool& bCompilerOK,
               bool bPrintResult, bool bReportError, SiftHook* pHook) {
  env->m_pHook = pHook;
  env->m_bQuit = false;  // a QUIT of an earlier run ends nothing of this one
  if (bPrintResult) {
    openEnvelope(env->m_pOut);
  }
  bool bDBResult = true;
  bool bCompilerResult = true;
  for (;;) {
    // The piece is cut straight into the statement's text, which has room for
    // " GO" behind it.
    std::string text = takeSpareText();
    splitter.scanInto(text);
    // The piece that a failure of the input cut off is not the statement written:
    // it is not run.
    const bool cut_off = splitter.inputFailed() && splitter.isAtEnd();
    if (!cut_off && !isBlankPiece(text)) {
      text.append(" GO", 3);
      runInEnvelope(env, std::move(text), bPrintResult, bReportError, bDBResult, bCompilerResult);
    } else {
      keepSpareText(std::move(text));
    }
    if (splitter.isAtEnd() || env->m_bQuit) {
      break;
    }
  }
  // After a QUIT, the rest of the input does not matter, read or not.
  if (splitter.inputFailed() && !env->m_bQuit) {
    reportInputFailure(env, splitter.bytesRead(), bPrintResult, bReportError);
    bDBResult = false;
  }
  // A printout that did not reach its file fails the run, whatever its statements
  // did: the caller would otherwise take a cut-off document for the answer.
  if (bPrintResult) {
    closeEnvelope(env->m_pOut);
    if (env->m_pOut->writeFailed()) {
      bDBResult = false;
    }
  }
  bCompilerOK = bCompilerResult;
  env->m_pHook = nullptr;
  // A stream set to throw throws to the caller, once the printout is whole.
  if (splitter.inputException() != nullptr && !env->m_bQuit) {
    std::rethrow_exception(splitter.inputException());
  }
  return bDBResult;
}

}  // namespace

bool siftExecuteStream(SiftExecEnv* env, std::istream& input, bool& bCompilerOK,
                       bool bPrintResult, bool bReportError, SiftHook* pHook) {
  SiftGQScanner splitter(&input);
  return runPieces(env, splitter, bCompilerOK, bPrintResult, bReportError, pHook);
}

bool siftExecuteString(SiftExecEnv* env, const std::string& text, bool& bCompilerOK,
                       bool bPrintResult, bool bReportError, SiftHook* pHook) {
  SiftGQScanner splitter(text);  // split where it lies: no stream, no copy
  return runPieces(env, splitter, bCompilerOK, bPrintResult, bReportError, pHook);
}

void siftExecuteStatement(SiftExecEnv* env, std::string text, bool& bDBOK, bool& bCompilerOK,
                          bool /*bPrintResult*/, bool bReportError) {
  env->clean();
  env->m_pScanner.reset(new SiftScanner(text));
  env->m_pError->clearError();
  if (env->m_pDB != nullptr) {
    env->m_pDB->clearLocalError();
  }
  bCompilerOK = true;
  bDBOK = true;
  env->m_stage = kStageParse;
  try {
    if (siftParse(env) != 0) {
      bCompilerOK = false;
      env->m_pError->prependError("Parsing failed\n");
    }
    // The scanner reads this call's copy of the text: it must not outlive it.
    env->m_pScanner.reset();
    bDBOK = bCompilerOK ? siftExecuteStages(env, bCompilerOK) : true;
  } catch (const StatementFailure& failure) {
    failStatement(env, failure.what(), bDBOK, bCompilerOK);
    if (env->m_stage == kStageExec) {
      // Met while the statement ran: reported as every failure of exec is.
      env->m_pError->prependError("Executing failed with database error\n");
      bDBOK = false;
      bCompilerOK = true;
    }
  } catch (const std::bad_alloc&) {
    // What the statement built is freed with it; the next statement starts afresh.
    failStatement(env,
                  "Out of memory: the statement needed more memory than could be had, and "
                  "was given up.\n",
                  bDBOK, bCompilerOK);
  }

  if (bReportError && env->m_pOut != nullptr && env->m_pOut->getOutputKind() == kOKConsole) {
    if (!bDBOK) {
      std::string db_error = dbErrorMessage(env);
      writeErrorBlock("ERROR: Database error while executing query:", text, &db_error,
                      env->m_pError->getError());
    } else if (!bCompilerOK) {
      writeErrorBlock("ERROR: Compile error while executing query:", text, nullptr,
                      env->m_pError->getError());
    }
  }
  keepSpareText(std::move(text));
}

bool siftExecuteStages(SiftExecEnv* env, bool& bCompilerOK) {
  bCompilerOK = true;
  env->m_stage = kStageWeed;
  Statement* statement = env->m_pStatement.get();
  if (statement == nullptr) {
    STRATOS_THROW(StratosException, "sift_execute", "pStatement was 0");
  }
  SiftError* error = env->m_pError.get();

  statement->weed(bCompilerOK);
  if (!bCompilerOK) {
    error->prependError("Weeding failed with compiler error\n");
    return true;
  }
  std::optional<ReadTransaction> reading;
  if (statement->onlyReads() && env->m_pDB != nullptr) {
    reading.emplace(env->m_pDB);
  }

  struct Stage {
    eCompilerStage stage;
    bool (Statement::*run)(bool&);
    const char* dbFailure;
    const char* compilerFailure;
  };
  static const Stage kStages[] = {
      {kStageSymbol, &Statement::symbol, "Symbolchecking failed with database error\n",
       "Symbolchecking failed with compiler error\n"},
      {kStageType, &Statement::type, "Typechecking failed with database error\n",
       "Typechecking failed with compiler error\n"},
      {kStageMonads, &Statement::monads, "Monads-checking failed with database error\n",
       "Monads-checking failed with compiler error\n"},
  };
  for (const Stage& stage : kStages) {
    env->m_stage = stage.stage;
    if (!(statement->*stage.run)(bCompilerOK)) {
      error->prependError(stage.dbFailure);
      return false;
    }
    if (!bCompilerOK) {
      error->prependError(stage.compilerFailure);
      return true;
    }
  }

  env->m_stage = kStageExec;
  StrataOutput* out = env->m_pOut;
  if (out != nullptr && isXML(out)) {
    out->startTag("sift_progress", true);
    out->newline();
    out->flush();
    out->endTag("sift_progress", true);
    out->flush();
  }
  if (!statement->exec()) {
    error->prependError("Executing failed with database error\n");
    return false;
  }
  return true;
}

int siftParse(SiftExecEnv* env) {
  env->m_bSyntaxError = false;
  env->m_bBadNumber = false;
  SiftParseContext context;
  bool bOverflowed = false;
  std::unique_ptr<void, EngineRelease> engine(SiftParseAlloc(allocateEngine, &context));
  if (engine == nullptr) {
    throw std::bad_alloc();
  }
  std::unique_ptr<Token, TokenRelease> token(newToken());
  int32_t terminal = SiftScanner::yylex(token.get(), env);
  while (terminal != kSiftEnd && !env->m_bSyntaxError) {
    context.bOverflow = false;
    SiftParse(engine.get(), terminal, token.get(), env);
    if (context.bOverflow) {
      bOverflowed = true;  // the engine dropped the record: it is still ours
    } else {
      token.release();  // the engine's now
    }
    // After the "]" that closes an object of CREATE OBJECTS, the objects written
    // plainly go straight into the list, as the engine's rules would add them.
    if (terminal == kSift_CLOSE_SQUARE_BRACKET && context.pObjects != nullptr &&
        !env->m_bSyntaxError && !generalPathsOnly()) {
      context.pObjects->readPlainObjects(static_cast<SiftScanner*>(env->m_pScanner.get()));
    }
    token.reset(newToken());
    terminal = SiftScanner::yylex(token.get(), env);
  }
  context.bOverflow = false;
  SiftParse(engine.get(), kSiftEnd, token.get(), env);
  bOverflowed = bOverflowed || context.bOverflow;
  engine.reset();
  // A parse that overflowed threw part of the statement away, and one that stored
  // no statement has nothing to run: both failed, with or without a syntax error.
  return (env->m_bSyntaxError || env->m_bBadNumber || bOverflowed ||
          env->m_pStatement == nullptr)
             ? 1
             : 0;
}
