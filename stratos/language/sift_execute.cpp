// The execution pipeline: the loop over the splitter's pieces, the token pump, the
// stages of one statement, the result envelope with each statement's status and
// error, and the console error block.
#include "stratos/language/sift_execute.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <streambuf>
#include <utility>

#include "sift_parser_engine.h"
#include "sift_statement_transaction.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/language/sift_gq_scanner.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/bigstring.h"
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

std::string dbErrorMessage(SiftExecEnv* pEnv) {
  return pEnv->m_pDB == nullptr ? std::string() : pEnv->m_pDB->errorMessage();
}

// Whether the piece holds nothing but tabs, line feeds, carriage returns and spaces.
bool isBlankPiece(const Bigstring& piece) {
  for (const ArenaChunk* chunk = piece.firstChunk(); chunk != nullptr; chunk = chunk->next) {
    for (int32_t i = 0; i < chunk->used; ++i) {
      unsigned char c = chunk->data[i];
      if (c != '\t' && c != '\n' && c != '\r' && c != ' ') {
        return false;
      }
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

void closeEnvelope(StrataOutput* out) {
  if (isXML(out)) {
    out->endTag("sift_results", true);
    out->newline();
    out->flush();
  } else if (isJSON(out)) {
    out->endJSONList();
    out->endJSONObject();
    out->newline();
  }
}

void emptyTagWith(StrataOutput* out, const char* name, const char* attribute,
                  const std::string& value) {
  XMLAttributeList attributes;
  attributes.append(std::make_pair(std::string(attribute), value));
  out->emptyTag(name, &attributes, true);
}

void printStatus(SiftExecEnv* pEnv, bool bDBOK, bool bCompilerOK) {
  StrataOutput* out = pEnv->m_pOut;
  bool success = bDBOK && bCompilerOK;
  const char* source = bDBOK ? "compiler" : "db";
  if (isXML(out)) {
    emptyTagWith(out, "status", "success", bool2string(success));
    if (!success) {
      out->startTag("error", true);
      emptyTagWith(out, "error_source", "source", source);
      emptyTagWith(out, "error_stage", "stage", stageName(pEnv->m_stage));
      out->startTag("error_message_db", true);
      out->printXMLCharData(dbErrorMessage(pEnv));
      out->endTag("error_message_db", true);
      out->startTag("error_message_compiler", true);
      out->printXMLCharData(pEnv->m_pError->getError());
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
      out->printJSONString(stageName(pEnv->m_stage));
      out->printJSONKey("error_message_db");
      out->printJSONString(dbErrorMessage(pEnv));
      out->printJSONKey("error_message_compiler");
      out->printJSONString(pEnv->m_pError->getError());
      out->endJSONObject();
    }
  }
}

// Runs one statement of a text inside the envelope; folds its outcome into the
// text's.
void runInEnvelope(SiftExecEnv* pEnv, std::string text, bool bPrintResult,
                   bool bReportError, bool& bDBResult, bool& bCompilerResult) {
  StrataOutput* out = pEnv->m_pOut;
  if (bPrintResult) {
    if (isXML(out)) {
      out->startTag("sift_result", true);
      out->flush();
    } else if (isJSON(out)) {
      out->startJSONObject();
    }
  }
  bool bDBOK = true;
  bool bCompilerOK = true;
  siftExecuteStatement(pEnv, std::move(text), bDBOK, bCompilerOK, bPrintResult, bReportError);
  bDBResult = bDBResult && bDBOK;
  bCompilerResult = bCompilerResult && bCompilerOK;
  if (bPrintResult) {
    printStatus(pEnv, bDBOK, bCompilerOK);
  }
  bool bShow = pEnv->m_pHook == nullptr || pEnv->m_pHook->mayShowResult();
  if (bDBOK && bCompilerOK && bShow && bPrintResult && pEnv->m_pStatement != nullptr &&
      pEnv->m_pStatement->getResult() != nullptr) {
    pEnv->m_pStatement->getResult()->out(out);
    out->flush();
  }
  if (bPrintResult) {
    if (isXML(out)) {
      out->endTag("sift_result", true);
      out->newline();
      out->flush();
    } else if (isJSON(out)) {
      out->endJSONObject();
    }
  }
}

// A read-only stream buffer over a text that outlives it, so that a long text is
// split without a copy of its own.
class TextBuffer : public std::streambuf {
 public:
  explicit TextBuffer(const std::string& text) {
    char* start = const_cast<char*>(text.data());  // only ever read
    setg(start, start, start + text.size());
  }
};

// Ends a statement that a StatementFailure or an allocation failure stopped where it
// was: its error says why and in which stage; the statement and all it built are
// freed at once.
void failStatement(SiftExecEnv* pEnv, const std::string& message, bool& bDBOK,
                   bool& bCompilerOK) {
  const int32_t stage = pEnv->m_stage;
  pEnv->m_pScanner.reset();
  pEnv->m_pStatement.reset();
  pEnv->m_stage = stage;
  pEnv->m_pError->appendError(message);
  bDBOK = true;
  bCompilerOK = false;
}

struct EngineRelease {
  void operator()(void* engine) const { SiftParseFree(engine, std::free); }
};

struct TokenRelease {
  void operator()(Token* token) const { deleteToken(token); }
};

}  // namespace

bool QuitStatement::exec() {
  m_pEnv->m_bQuit = true;
  return true;
}

bool siftExecuteStream(SiftExecEnv* pEnv, std::istream& input, bool& bCompilerOK,
                       bool bPrintResult, bool bReportError, SiftHook* pHook) {
  pEnv->m_pHook = pHook;
  if (bPrintResult) {
    openEnvelope(pEnv->m_pOut);
  }
  bool bDBResult = true;
  bool bCompilerResult = true;
  SiftGQScanner splitter(&input);
  for (;;) {
    std::unique_ptr<Bigstring> piece(splitter.scan());
    if (!isBlankPiece(*piece)) {
      piece->addChars(" GO", 3);
      std::string text = piece->toString();
      piece.reset();
      runInEnvelope(pEnv, std::move(text), bPrintResult, bReportError, bDBResult, bCompilerResult);
    }
    if (splitter.isAtEnd() || pEnv->m_bQuit) {
      break;
    }
  }
  if (bPrintResult) {
    closeEnvelope(pEnv->m_pOut);
  }
  bCompilerOK = bCompilerResult;
  pEnv->m_pHook = nullptr;
  return bDBResult;
}

bool siftExecuteString(SiftExecEnv* pEnv, const std::string& text, bool& bCompilerOK,
                       bool bPrintResult, bool bReportError, SiftHook* pHook) {
  TextBuffer buffer(text);
  std::istream input(&buffer);
  return siftExecuteStream(pEnv, input, bCompilerOK, bPrintResult, bReportError, pHook);
}

void siftExecuteStatement(SiftExecEnv* pEnv, std::string text, bool& bDBOK, bool& bCompilerOK,
                          bool /*bPrintResult*/, bool bReportError) {
  pEnv->clean();
  pEnv->m_pScanner.reset(new SiftScanner(text));
  pEnv->m_pError->clearError();
  if (pEnv->m_pDB != nullptr) {
    pEnv->m_pDB->clearLocalError();
  }
  bCompilerOK = true;
  bDBOK = true;
  pEnv->m_stage = kStageParse;
  try {
    if (siftParse(pEnv) != 0) {
      bCompilerOK = false;
      pEnv->m_pError->prependError("Parsing failed\n");
    }
    // The scanner reads this call's copy of the text: it must not outlive it.
    pEnv->m_pScanner.reset();
    bDBOK = bCompilerOK ? siftExecuteStages(pEnv, bCompilerOK) : true;
  } catch (const StatementFailure& failure) {
    failStatement(pEnv, failure.what(), bDBOK, bCompilerOK);
  } catch (const std::bad_alloc&) {
    // What the statement built is freed with it; the next statement starts afresh.
    failStatement(pEnv,
                  "Out of memory: the statement needed more memory than could be had, and "
                  "was given up.\n",
                  bDBOK, bCompilerOK);
  }

  if (bReportError && pEnv->m_pOut != nullptr && pEnv->m_pOut->getOutputKind() == kOKConsole) {
    if (!bDBOK) {
      std::string db_error = dbErrorMessage(pEnv);
      writeErrorBlock("ERROR: Database error while executing query:", text, &db_error,
                      pEnv->m_pError->getError());
    } else if (!bCompilerOK) {
      writeErrorBlock("ERROR: Compile error while executing query:", text, nullptr,
                      pEnv->m_pError->getError());
    }
  }
}

bool siftExecuteStages(SiftExecEnv* pEnv, bool& bCompilerOK) {
  bCompilerOK = true;
  pEnv->m_stage = kStageWeed;
  Statement* statement = pEnv->m_pStatement.get();
  if (statement == nullptr) {
    STRATOS_THROW(StratosException, "sift_execute", "pStatement was 0");
  }
  SiftError* error = pEnv->m_pError.get();

  statement->weed(bCompilerOK);
  if (!bCompilerOK) {
    error->prependError("Weeding failed with compiler error\n");
    return true;
  }
  std::unique_ptr<ReadTransaction> reading;
  if (statement->onlyReads() && pEnv->m_pDB != nullptr) {
    reading.reset(new ReadTransaction(pEnv->m_pDB));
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
    pEnv->m_stage = stage.stage;
    if (!(statement->*stage.run)(bCompilerOK)) {
      error->prependError(stage.dbFailure);
      return false;
    }
    if (!bCompilerOK) {
      error->prependError(stage.compilerFailure);
      return true;
    }
  }

  pEnv->m_stage = kStageExec;
  StrataOutput* out = pEnv->m_pOut;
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

int siftParse(SiftExecEnv* pEnv) {
  pEnv->m_bSyntaxError = false;
  pEnv->m_bBadNumber = false;
  bool bOverflow = false;
  bool bOverflowed = false;
  std::unique_ptr<void, EngineRelease> engine(SiftParseAlloc(std::malloc, &bOverflow));
  if (engine == nullptr) {
    throw std::bad_alloc();
  }
  std::unique_ptr<Token, TokenRelease> token(newToken());
  int32_t terminal = SiftScanner::yylex(token.get(), pEnv);
  while (terminal != kSiftEnd && !pEnv->m_bSyntaxError) {
    bOverflow = false;
    SiftParse(engine.get(), terminal, token.get(), pEnv);
    if (bOverflow) {
      bOverflowed = true;  // the engine dropped the record: it is still ours
    } else {
      token.release();  // the engine's now
    }
    token.reset(newToken());
    terminal = SiftScanner::yylex(token.get(), pEnv);
  }
  SiftParse(engine.get(), kSiftEnd, token.get(), pEnv);
  bOverflowed = bOverflowed || bOverflow;
  engine.reset();
  // A parse that overflowed threw part of the statement away, and one that stored
  // no statement has nothing to run: both failed, with or without a syntax error.
  return (pEnv->m_bSyntaxError || pEnv->m_bBadNumber || bOverflowed ||
          pEnv->m_pStatement == nullptr)
             ? 1
             : 0;
}
