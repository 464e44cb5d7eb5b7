// The execution pipeline: the result envelope in every output kind, statement
// status and errors, the console error block, QUIT, and the stages of a statement.
#include "stratos/language/sift_execute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/table.h"
#include "thrown_text.h"

namespace {

struct Outcome {
  bool db_ok;
  bool compiler_ok;
  std::string out;  // what the writer printed
  std::string err;  // what went to the standard error stream
};

// Runs text through the pipeline on an environment without a database whose
// writer prints into a string.
Outcome run(eOutputKind kind, const std::string& text, bool print, bool report,
        SiftHook* hook = nullptr) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kind, 3);
  SiftExecEnv env(nullptr, &out);
  bool compiler_ok = false;
  testing::internal::CaptureStderr();
  bool db_ok = siftExecuteString(&env, text, compiler_ok, print, report, hook);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(env.m_pHook, nullptr);
  out.flush();
  return {db_ok, compiler_ok, stream.str(), err};
}

// The XML envelope's head, as far as the document type declaration ends.
std::string xmlHead() {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKXML, 3);
  out.printXMLDecl();
  out.startDTD("sift_results");
  SiftResult::printDTD(&out);
  Table().printDTD(&out);
  Sheaf::printDTD(&out);
  FlatSheaf::printDTD(&out);
  out.endDTD();
  return stream.str();
}

const char kQuitResultXML[] =
    "\n"
    "   <sift_result>\n"
    "      <sift_progress>\n"
    "         \n"
    "      </sift_progress>\n"
    "      <status success=\"true\"/>\n"
    "   </sift_result>\n"
    "   ";

class CountingHook : public SiftHook {
 public:
  bool mayStart(bool&) override { return true; }
  void queryEnded(bool) override {}
  bool mayContinue(StrawList&) override { return true; }
  bool mayShowResult() override {
    ++asked;
    return false;
  }
  void clean() override { ++cleaned; }
  int asked = 0;
  int cleaned = 0;
};

}  // namespace

TEST(SiftExecute, XMLEnvelopeEndsAtQuit) {
  Outcome r = run(kOKXML, "quit go select x go", true, true);
  EXPECT_TRUE(r.db_ok);
  EXPECT_TRUE(r.compiler_ok);
  EXPECT_EQ(r.out, xmlHead() + "\n<sift_results>\n   " + kQuitResultXML + "\n</sift_results>\n");
  EXPECT_EQ(r.err, "");
}

TEST(SiftExecute, XMLStatusOfASyntaxError) {
  Outcome r = run(kOKXML, "bogus go quit go", true, true);
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.out, xmlHead() +
                       "\n<sift_results>\n"
                       "   \n"
                       "   <sift_result>\n"
                       "      <status success=\"false\"/>\n"
                       "      <error>\n"
                       "         <error_source source=\"compiler\"/>\n"
                       "         <error_stage stage=\"parse\"/>\n"
                       "         <error_message_db>\n"
                       "         </error_message_db>\n"
                       "         <error_message_compiler>Parsing failed\n"
                       "syntax error near the string 'bogus'\n"
                       "\n"
                       "         </error_message_compiler>\n"
                       "      </error>\n"
                       "   </sift_result>\n"
                       "   " +
                       kQuitResultXML + "\n</sift_results>\n");
}

TEST(SiftExecute, JSONEnvelopes) {
  struct Case {
    eOutputKind kind;
    std::string text;
    std::string out;
  };
  const Case cases[] = {
      {kOKJSON, "", "{\n   \"sift_results\": [\n      \n   ]\n}\n"},
      {kOKCompactJSON, " \n\t go GO ", "{\"sift_results\":[]}\n"},
      {kOKCompactJSON, "quit", "{\"sift_results\":[{\"status_success\":true}]}\n"},
      {kOKCompactJSON, "bogus go quit go",
       "{\"sift_results\":[{\"status_success\":false,\"error\":{\"error_source\":\"compiler\","
       "\"error_stage\":\"parse\",\"error_message_db\":\"\",\"error_message_compiler\":"
       "\"Parsing failed\\nsyntax error near the string 'bogus'\\n\"}},"
       "{\"status_success\":true}]}\n"},
      {kOKJSON, "quit go",
       "{\n   \"sift_results\": [\n      {\n         \"status_success\": true\n      }\n   ]\n}\n"},
  };
  for (const Case& c : cases) {
    Outcome r = run(c.kind, c.text, true, true);
    EXPECT_EQ(r.out, c.out) << c.text;
    EXPECT_TRUE(r.db_ok);
  }
}

namespace {

// A stream buffer that takes the first `room` bytes it is given and fails to take
// more, and whose flush fails when sync_fails is set: a file on a full disk, which
// fails while the bytes are written or only when they are flushed.
class FailingBuffer : public std::streambuf {
 public:
  FailingBuffer(size_t room, bool sync_fails) : m_room(room), m_sync_fails(sync_fails) {}

 protected:
  std::streamsize xsputn(const char* /*data*/, std::streamsize size) override {
    const size_t taken = std::min(static_cast<size_t>(size), m_room);
    m_room -= taken;
    return static_cast<std::streamsize>(taken);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override { return m_sync_fails ? -1 : 0; }

 private:
  size_t m_room;
  bool m_sync_fails;
};

}  // namespace

// A printout that does not reach its file fails the run, in every kind that prints,
// whether the bytes are refused at once or only at the flush that ends the run; the
// statements' own outcome stands.
TEST(SiftExecute, APrintoutThatCannotBeWrittenFailsTheRun) {
  struct Case {
    size_t room;
    bool sync_fails;
    bool db_ok;
  };
  const Case cases[] = {
      {0, false, false},
      {12, false, false},
      {SIZE_MAX, true, false},
      {SIZE_MAX, false, true},
  };
  for (eOutputKind kind : {kOKXML, kOKCompactXML, kOKJSON, kOKCompactJSON}) {
    for (const Case& c : cases) {
      FailingBuffer buffer(c.room, c.sync_fails);
      std::ostream stream(&buffer);
      StrataOutput out(kCSUTF8, &stream, kind, 3);
      SiftExecEnv env(nullptr, &out);
      bool compiler_ok = false;
      EXPECT_EQ(siftExecuteString(&env, "bogus go quit go", compiler_ok, true, false, nullptr),
                c.db_ok)
          << kind << " " << c.room << " " << c.sync_fails;
      EXPECT_FALSE(compiler_ok);
      // Without printing nothing is asked of the stream but the progress elements.
      EXPECT_TRUE(siftExecuteString(&env, "quit go", compiler_ok, false, false, nullptr));
    }
  }
}

namespace {

// A hook under which printing a statement's result throws, as a library exception
// from a statement does.
class ThrowingHook : public CountingHook {
 public:
  bool mayShowResult() override { throw StratosException("thrown"); }
};

}  // namespace

// Every run that prints writes a document of its own: not a second value of the
// last one's, nor in the middle of one that an exception left open.
TEST(SiftExecute, EachRunPrintsADocumentOfItsOwn) {
  for (eOutputKind kind : {kOKXML, kOKCompactXML, kOKJSON, kOKCompactJSON}) {
    const std::string document = run(kind, "quit go", true, false).out;
    std::ostringstream stream;
    StrataOutput out(kCSUTF8, &stream, kind, 3);
    SiftExecEnv env(nullptr, &out);
    bool compiler_ok = false;
    for (int32_t i = 0; i < 2; ++i) {
      EXPECT_TRUE(siftExecuteString(&env, "quit go", compiler_ok, true, false, nullptr));
    }
    out.flush();
    EXPECT_EQ(stream.str(), document + document) << kind;

    ThrowingHook hook;
    EXPECT_THROW(siftExecuteString(&env, "quit go", compiler_ok, true, false, &hook),
                 StratosException);
    env.m_pHook = nullptr;
    stream.str("");
    EXPECT_TRUE(siftExecuteString(&env, "quit go", compiler_ok, true, false, nullptr));
    out.flush();
    EXPECT_EQ(stream.str(), document) << kind;
  }
}

TEST(SiftExecute, ConsoleErrorBlock) {
  Outcome r = run(kOKConsole, "bogus go quit go", true, true);
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "ERROR: Compile error while executing query:\n"
            "--------------------------------------------\n"
            "bogus  GO\n"
            "--------------------------------------------\n"
            "Parsing failed\n"
            "syntax error near the string 'bogus'\n"
            "\n");

  // Only console text reports, and only when asked.
  EXPECT_EQ(run(kOKConsole, "bogus go", true, false).err, "");
  EXPECT_EQ(run(kOKXML, "bogus go", false, true).err, "");
}

// The key of a database statement is never echoed.
TEST(SiftExecute, ConsoleErrorBlockHidesTheKey) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      // Texts that do not parse, as the environment has no database to run them on.
      {"create database 'db' with key 'se\"cret' using go",
       "create database 'db' with key *** using  GO"},
      {"USE DATABASE db WITH\nKEY \"s\\\"go\" using encoding go",
       "USE DATABASE db WITH\nKEY *** using encoding  GO"},
      {"initialize database db with key \"open", "initialize database db with key ***"},
      {"key 'shown' with 'shown' go", "key 'shown' with 'shown'  GO"},
  };
  for (const Case& c : cases) {
    Outcome r = run(kOKConsole, c.text, false, true);
    EXPECT_THAT(r.err, testing::HasSubstr("-\n" + c.shown + "\n-")) << c.text;
  }
}

TEST(SiftExecute, QuitEndsTheRun) {
  struct Case {
    std::string text;
    bool compiler_ok;
    int progress;  // statements that reached exec
  };
  const Case cases[] = {
      {"quit go bogus go", true, 1},
      {"quit quit", true, 1},
      {"quit", true, 1},           // a text without GO is one statement
      {"bogus go quit", false, 1},  // a failing statement does not end the run
      {"  \n\t ", true, 0},
  };
  for (const Case& c : cases) {
    // Without printing, XML still shows each statement that reaches exec.
    Outcome r = run(kOKXML, c.text, false, false);
    EXPECT_TRUE(r.db_ok) << c.text;
    EXPECT_EQ(r.compiler_ok, c.compiler_ok) << c.text;
    std::string progress = "\n<sift_progress>\n   \n</sift_progress>";
    std::string expected;
    for (int i = 0; i < c.progress; ++i) {
      expected += progress;
    }
    EXPECT_EQ(r.out, expected) << c.text;
  }
}

// A QUIT ends its own run, not the next one, whose first piece may be blank.
TEST(SiftExecute, QuitEndsOnlyItsOwnRun) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKCompactJSON, 3);
  SiftExecEnv env(nullptr, &out);
  bool compiler_ok = false;
  ASSERT_TRUE(siftExecuteString(&env, "quit go", compiler_ok, false, false, nullptr));
  for (const char* text : {"go quit go", "// a note\ngo\nquit go", "/* a note */ go quit"}) {
    stream.str("");
    EXPECT_TRUE(siftExecuteString(&env, text, compiler_ok, true, false, nullptr)) << text;
    out.flush();
    EXPECT_EQ(stream.str(), "{\"sift_results\":[{\"status_success\":true}]}\n") << text;
  }
}

TEST(SiftExecute, HookIsAskedAfterEveryStatement) {
  CountingHook hook;
  Outcome r = run(kOKCompactJSON, "bogus go quit go", true, true, &hook);
  EXPECT_EQ(hook.asked, 2);
  EXPECT_EQ(hook.cleaned, 2);  // the clean before each statement
  // Status and error are printed even when the result may not be shown.
  EXPECT_THAT(r.out, testing::HasSubstr("\"status_success\":false"));
}

namespace {

// A hook that runs a text of its own, on an environment of its own, after the first
// statement of the text it watches.
class NestingHook : public CountingHook {
 public:
  bool mayShowResult() override {
    if (asked == 0) {
      SiftExecEnv inner(nullptr, nullptr);
      bool compiler_ok = false;
      inner_ok = siftExecuteString(&inner, "quit go", compiler_ok, false, false, nullptr) &&
                 compiler_ok && inner.m_bQuit;
    }
    return CountingHook::mayShowResult();
  }
  bool inner_ok = false;
};

}  // namespace

// A text run from a hook while another is being read leaves the outer text whole,
// also where the outer text is read in more than one block.
TEST(SiftExecute, TextRunFromAHookLeavesTheOuterTextWhole) {
  NestingHook hook;
  const std::string text = "bogus go" + std::string(40000, ' ') + "bogus go bogus go";
  Outcome r = run(kOKCompactJSON, text, false, false, &hook);
  EXPECT_TRUE(hook.inner_ok);
  EXPECT_EQ(hook.asked, 3);
  EXPECT_FALSE(r.compiler_ok);
}

namespace {

// A statement that fails at one stage, with a compiler or a database error.
class FailingStatement : public Statement {
 public:
  FailingStatement(SiftExecEnv* env, eCompilerStage stage, bool db_error)
      : Statement(env), m_stage(stage), m_db_error(db_error) {}
  void weed(bool& ok) override { ok = !fails(kStageWeed); }
  bool symbol(bool& ok) override { return check(kStageSymbol, ok); }
  bool type(bool& ok) override { return check(kStageType, ok); }
  bool monads(bool& ok) override { return check(kStageMonads, ok); }
  bool exec() override { return !fails(kStageExec); }

 private:
  bool fails(eCompilerStage stage) {
    if (stage == m_stage) {
      m_pEnv->m_pError->appendError("check\n");
    }
    return stage == m_stage;
  }
  bool check(eCompilerStage stage, bool& ok) {
    if (!fails(stage)) {
      return true;
    }
    ok = m_db_error;
    return !m_db_error;
  }

  eCompilerStage m_stage;
  bool m_db_error;
};

}  // namespace

TEST(SiftExecute, StagesStopAtTheFirstFailure) {
  struct Case {
    eCompilerStage stage;
    bool db_error;
    bool db_ok;
    bool compiler_ok;
    std::string error;
  };
  const Case cases[] = {
      {kStageNone, false, true, true, ""},
      {kStageWeed, false, true, false, "Weeding failed with compiler error\ncheck\n"},
      {kStageSymbol, false, true, false, "Symbolchecking failed with compiler error\ncheck\n"},
      {kStageSymbol, true, false, true, "Symbolchecking failed with database error\ncheck\n"},
      {kStageType, false, true, false, "Typechecking failed with compiler error\ncheck\n"},
      {kStageType, true, false, true, "Typechecking failed with database error\ncheck\n"},
      {kStageMonads, false, true, false, "Monads-checking failed with compiler error\ncheck\n"},
      {kStageMonads, true, false, true, "Monads-checking failed with database error\ncheck\n"},
      {kStageExec, false, false, true, "Executing failed with database error\ncheck\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream stream;
    StrataOutput out(kCSUTF8, &stream, kOKCompactXML, 3);
    SiftExecEnv env(nullptr, &out);
    env.m_pStatement.reset(new FailingStatement(&env, c.stage, c.db_error));
    bool compiler_ok = false;
    EXPECT_EQ(siftExecuteStages(&env, compiler_ok), c.db_ok) << c.stage;
    EXPECT_EQ(compiler_ok, c.compiler_ok) << c.stage;
    EXPECT_EQ(env.m_pError->getError(), c.error) << c.stage;
    eCompilerStage reached = c.stage == kStageNone ? kStageExec : c.stage;
    EXPECT_EQ(env.m_stage, reached);
    bool progress = reached == kStageExec;
    EXPECT_EQ(stream.str(), progress ? "<sift_progress>\n</sift_progress>" : "") << c.stage;
  }
}

TEST(SiftExecute, StagesNeedAStatement) {
  SiftExecEnv env(nullptr, nullptr);
  bool compiler_ok = false;
  EXPECT_THAT(thrownText([&] { siftExecuteStages(&env, compiler_ok); }),
              IsThrowText("StratosException", "sift_execute", "pStatement was 0"));
}
