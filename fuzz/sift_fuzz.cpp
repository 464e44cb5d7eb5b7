// Fuzz target of the Sift text path: any bytes, split into statements, each
// scanned and parsed as the pipeline does (the stages are not run: the parser
// builds statements but executes nothing).
//
// Besides what the sanitizers catch, it checks that a parse succeeds exactly when
// it stored a statement without reporting an error, that an error text has its
// fixed form, that the scanner reads the whole input to its end, and that
// siftQuoteString of the input reads back as exactly the input through both the
// scanner and the splitter.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "stratos/language/sift_execute.h"
#include "stratos/language/sift_gq_scanner.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/bigstring.h"
#include "stratos/storage/token.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// A failed parse reports a syntax error, the stack overflow or a number too large
// (or too small) for where it is written. (A syntax error may name a literal that
// holds line feeds, so the text is not checked line by line.)
void checkErrorText(const std::string& error) {
  require(startsWith(error, "syntax error near ") ||
          startsWith(error, "stack overflow. Bailing out...\n") ||
          startsWith(error, "The number "));
  require(error.back() == '\n');
}

void parseStatement(SiftExecEnv& env, const std::string& text) {
  env.clean();
  env.m_pError->clearError();
  env.m_pScanner.reset(new SiftScanner(text));
  int failed = siftParse(&env);
  env.m_pScanner.reset();
  std::string error = env.m_pError->getError();
  if (failed == 0) {
    require(env.m_pStatement != nullptr && !env.m_bSyntaxError && error.empty());
  } else {
    require(failed == 1);
    checkErrorText(error);
  }
}

// The scanner reads any text to its end, one terminal after another.
void scanAll(const std::string& text) {
  SiftScanner scanner(text);
  size_t before = 0;
  for (;;) {
    Token token;
    int32_t terminal = scanner.scan(&token);
    require(terminal >= kSiftEnd && terminal <= kSiftCharacter);
    SiftParser::describeToken(&token);
    if (terminal == kSiftEnd) {
      return;
    }
    require(scanner.offset() > before && scanner.offset() <= text.size());
    before = scanner.offset();
  }
}

void checkQuoteRoundTrip(const std::string& text) {
  const std::string quoted = siftQuoteString(text);
  SiftScanner scanner(quoted);
  Token literal;
  require(scanner.scan(&literal) == kSift_STRING && *literal.m_pString == text);
  Token end;
  require(scanner.scan(&end) == kSiftEnd);

  std::istringstream input(quoted + " go rest");
  SiftGQScanner splitter(&input);
  std::unique_ptr<Bigstring> piece(splitter.scan());
  require(piece->toString() == quoted + " ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  SiftExecEnv env(nullptr, nullptr);
  std::istringstream input(text);
  SiftGQScanner splitter(&input);
  size_t collected = 0;
  do {
    std::unique_ptr<Bigstring> piece(splitter.scan());
    std::string statement = piece->toString();
    collected += statement.size();
    if (statement.find_first_not_of(" \t\r\n") != std::string::npos) {
      parseStatement(env, statement + " GO");
    }
  } while (!splitter.isAtEnd());
  // Pieces only ever drop bytes (GO words and comments).
  require(collected <= text.size());

  scanAll(text);
  checkQuoteRoundTrip(text);
  return 0;
}
