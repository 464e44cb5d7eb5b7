// The Sift parse engine as the token pump drives it: accepted statements, the one
// syntax error a failed statement reports, and how the offending token is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "query_testing.h"
#include "sift_enumeration_statements.h"
#include "sift_monads_statements.h"
#include "sift_object_statements.h"
#include "sift_object_type_statements.h"
#include "sift_script_testing.h"
#include "sift_statement_clauses.h"
#include "stratos/language/sift_execute.h"
#include "stratos/language/sift_gq_scanner.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/bigstring.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/token.h"
#include "temp_folder.h"

namespace {

// These are copies of what the parse left in its environment, which is gone by the time a test
// looks at them.
struct Parsed {
  int result;
  std::string error;
  bool syntax_error;
  bool quit_stored;  // a QuitStatement is in the environment
};

// The environment gets neither a database nor an output, since parsing needs only the scanner.
// siftParse() leaves the error text, the flag and the statement in the environment and returns 0
// on success.
Parsed parse(const std::string& text) {
  SiftExecEnv env(nullptr, nullptr);
  env.m_pScanner.reset(new SiftScanner(text));
  int result = siftParse(&env);
  // The cast gives null both for another kind of statement and for no statement at all, so
  // quit_stored is false in either case.
  return {result, env.m_pError->getError(), env.m_bSyntaxError,
          dynamic_cast<QuitStatement*>(env.m_pStatement.get()) != nullptr};
}

}  // namespace

TEST(SiftParser, StatementsAndSyntaxErrors) {
  // The stored statement is checked apart from the result, because the two can disagree: "quit go
  // go" fails and still leaves its QuitStatement behind.
  struct Case {
    std::string text;
    int result;
    std::string error;
    bool quit_stored;
  };
  // How a token is named depends on its kind: keywords by their own text, strings and identifiers
  // in quotes, integers by their digits, unknown characters by their code in hex. The eleven
  // digits 12345678901 are shown as the first ten. An open string swallows the rest of the text,
  // so its error is at the end of input, and a quoted 'quit' is a string and not the keyword.
  const Case cases[] = {
      {"quit go", 0, "", true},
      {"QUIT\nGo", 0, "", true},
      // Nothing may follow GO: the statement is stored, but the parse failed.
      {"quit go go", 1, "syntax error near the token go\n", true},
      {"quit go & quit", 1, "syntax error near the character 0x26\n", true},
      // One message per statement, however many tokens are wrong.
      {"go go go", 1, "syntax error near the token go\n", false},
      {"", 1, "syntax error near <<EOF>>\n", false},
      {"quit", 1, "syntax error near <<EOF>>\n", false},
      {"quit \"open go", 1, "syntax error near <<EOF>>\n", false},
      {"# go", 1, "syntax error near the character 0x23\n", false},
      {"\xE9 go", 1, "syntax error near the character 0xe9\n", false},
      {"| go", 1, "syntax error near the character 0x7c\n", false},
      {"bogus go", 1, "syntax error near the string 'bogus'\n", false},
      {"'quit' go", 1, "syntax error near the string 'quit'\n", false},
      {"12345678901 go", 1, "syntax error near the integer 1234567890\n", false},
      {"where go", 1, "syntax error near the token where\n", false},
      {"`m go", 1, "syntax error near the token mark\n", false},
      {"=< go", 1, "syntax error near the token =<\n", false},
  };
  for (const Case& c : cases) {
    Parsed parsed = parse(c.text);
    EXPECT_EQ(parsed.result, c.result) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
    // The flag and the return value must tell the same story, as a caller may look at either.
    EXPECT_EQ(parsed.syntax_error, c.result != 0) << c.text;
    EXPECT_EQ(parsed.quit_stored, c.quit_stored) << c.text;
  }
}

// The pump clears the flag that an earlier statement left set.
TEST(SiftParser, PumpStartsWithAClearFlag) {
  SiftExecEnv env(nullptr, nullptr);
  // The flag is set as if an earlier statement had failed. If siftParse() did not clear it, the
  // correct statement below would look like a syntax error.
  env.m_bSyntaxError = true;
  const std::string text = "quit go";
  env.m_pScanner.reset(new SiftScanner(text));
  EXPECT_EQ(siftParse(&env), 0);
  EXPECT_FALSE(env.m_bSyntaxError);
}

// ---- What the rules build ----

namespace {

// The statement that text parses to; null, with the error text in *error, when it
// does not parse.
std::unique_ptr<Statement> parseStatement(const std::string& text, std::string* error) {
  // The environment is local and gone when the caller gets the statement, so the tests read the
  // returned tree and do not run it.
  SiftExecEnv env(nullptr, nullptr);
  env.m_pScanner.reset(new SiftScanner(text));
  int result = siftParse(&env);
  *error = env.m_pError->getError();
  // A failed parse may have stored a statement all the same. It stays with the environment and is
  // destroyed with it, and the caller sees null.
  if (result != 0) {
    return nullptr;
  }
  // The statement is moved out, because the environment would otherwise destroy it on return.
  return std::move(env.m_pStatement);
}

// A parse failure shows up twice, as an unexpected error text and as a null statement. The caller
// gets null then, and must test for it before it reads the tree.
template <class T>
std::unique_ptr<T> parseAs(const std::string& text) {
  std::string error;
  std::unique_ptr<Statement> statement = parseStatement(text, &error);
  EXPECT_EQ(error, "") << text;
  T* typed = dynamic_cast<T*>(statement.get());
  EXPECT_NE(typed, nullptr) << text;
  if (typed == nullptr) {
    return nullptr;
  }
  // Ownership passes to the typed pointer only once the cast has succeeded. Without the release
  // two unique_ptrs would delete the same statement; on the early return above, the first one
  // still owns it and frees it.
  statement.release();
  return std::unique_ptr<T>(typed);
}

// "first-last" for each element of a written set from the head on, "*" marking an
// element that carries the head flag.
std::string elements(const SiftMonadSetElement* head) {
  std::string text;
  for (const SiftMonadSetElement* e = head; e != nullptr; e = e->getNext()) {
    // A single monad prints as a range of itself, 8 as "8-8", and each element ends in a space,
    // which the expected strings carry too.
    text += (e->isHead() ? "*" : "") + std::to_string(e->first()) + "-" +
            std::to_string(e->last()) + " ";
  }
  return text;
}

}  // namespace

// Each element is put in front of those before it, so the list starts with the one written last,
// and that one alone has the head flag. In {1-5, 8, 10-} the head is 10-, whose open end becomes
// the largest monad, 2100000000.
TEST(SiftParser, WrittenMonadSetsRunFromTheLastElement) {
  auto insert = parseAs<InsertMonadsStatement>("insert monads = {1-5, 8, 10-} go");
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(elements(insert->getMonadSet()), "*10-2100000000 8-8 1-5 ");
  auto remove = parseAs<DeleteMonadsStatement>("DELETE MONADS = { 7 } GO");
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(elements(remove->getMonadSet()), "*7-7 ");
  // A range may run backwards until the checks.
  auto backwards = parseAs<InsertMonadsStatement>("insert monads = {2100000000 - 1} go");
  ASSERT_NE(backwards, nullptr);
  EXPECT_EQ(elements(backwards->getMonadSet()), "*2100000000-1 ");
}

// A number that does not fit where it is written fails the parse with a text for
// each such number, never wrapping to 32 bits; the largest that fit are taken.
TEST(SiftParser, NumbersTooLargeForWhereTheyAreWritten) {
  // Several numbers are chosen for what they would become in 32 bits: 4294967297 would turn into
  // 1, 4294967296 into 0 and 4294967295 into -1, all of which could pass for small values. The
  // limit depends on the place. After ".. <" it is 2147483648, one more than for other counts of
  // monads, because "less than 2147483648" still means at most 2147483647.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"insert monads = {4294967297 - 4294967296} go",
       "The number 4294967297 is too large for a monad: the largest is 2100000000.\n"
       "The number 4294967296 is too large for a monad: the largest is 2100000000.\n"},
      {"insert monads = {2100000001} go",
       "The number 2100000001 is too large for a monad: the largest is 2100000000.\n"},
      {"create type [t f : integer default 4294967295;] go",
       "The number 4294967295 is too large for an integer: the largest is 2147483647.\n"},
      {"create type [t f : integer default -2147483649;] go",
       "The number -2147483649 is too small for an integer: the smallest is -2147483648.\n"},
      {"get monads from object with id_d = 2147483648 [t] go",
       "The number 2147483648 is too large for an id_d: the largest is 2147483647.\n"},
      {"select all objects with max range 4294967295 monads where [t] go",
       "The number 4294967295 is too large for a number of monads: the largest is "
       "2147483647.\n"},
      {"select all objects where [t] .. between 4294967295 and 0 [t] go",
       "The number 4294967295 is too large for a number of monads: the largest is "
       "2147483647.\n"},
      {"select all objects where [t] .. < 2147483649 [t] go",
       "The number 2147483649 is too large for a number of monads: the largest is "
       "2147483648.\n"},
      {"select all objects where range(4294967296) [t] go",
       "The number 4294967296 is too large for a position: the largest is 2147483647.\n"},
      {"select objects at monad = 2147483647 [t] go",
       "The number 2147483647 is too large for a monad: the largest is 2100000000.\n"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(parseStatement(c.text, &error), nullptr) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  // These numbers stand exactly on their limits and must be taken. For -2147483648 the sign has to
  // count in the check, since 2147483648 without it is too large for an integer.
  for (const char* text : {"insert monads = {2100000000} go",
                           "create type [t f : integer default 2147483647;] go",
                           "create type [t f : integer default -2147483648;] go",
                           "get monads from object with id_d = 2147483647 [t] go",
                           "select all objects where [t] .. < 2147483648 [t] go"}) {
    std::string error;
    EXPECT_NE(parseStatement(text, &error), nullptr) << text << ": " << error;
  }
}

// Features are chained from the last written to the first, so the expected rows run from monads
// back to a. The text also uses monads as a feature name and e both as a feature and as an
// enumeration, which must not confuse the parser.
TEST(SiftParser, FeatureDeclarations) {
  auto create = parseAs<CreateObjectTypeStatement>(
      "create type [t a : integer; b : string(255) from set with index; c : list of e;"
      " d : e without index default x; e : single range set of monads; monads : id_d with index"
      " computed;] go");
  ASSERT_NE(create, nullptr);
  struct Expected {
    const char* name;
    eSiftTypeKind kind;
    bool from_set;
    bool with_index;
    int default_kind;  // -1: none
    bool computed;
  };
  // The parser fills in one default by itself: c, a list without a written default, gets the empty
  // list, while the other features without one have none. The index flag is set only where "with
  // index" is written, so a has none and neither has d with its "without index".
  const Expected expected[] = {
      {"monads", kID_D, false, true, -1, true},
      {"e", kSetOfMonads, false, false, -1, false},
      {"d", kEnumeration, false, false, kExprIdentifier, false},
      {"c", kListOfEnumeration, false, false, kExprEmptyList, false},
      {"b", kString, true, true, -1, false},
      {"a", kInteger, false, false, -1, false},
  };
  const FeatureDeclaration* d = create->getFeatures();
  for (const Expected& e : expected) {
    // This stops the test before a chain that is too short is read through a null pointer.
    ASSERT_NE(d, nullptr) << e.name;
    EXPECT_EQ(d->getName(), e.name);
    EXPECT_EQ(d->getType()->getKind(), e.kind) << e.name;
    EXPECT_EQ(d->getType()->getFromSet(), e.from_set) << e.name;
    EXPECT_EQ(d->getType()->getWithIndex(), e.with_index) << e.name;
    EXPECT_EQ(d->getDefault() == nullptr ? -1 : d->getDefault()->getKind(), e.default_kind)
        << e.name;
    EXPECT_EQ(d->getIsComputed(), e.computed) << e.name;
    d = d->getNext();
  }
  // A feature beyond the expected ones would otherwise go unnoticed, as the loop ends with the
  // table.
  EXPECT_EQ(d, nullptr);
  // In the reversed chain the second feature is e, the single range set of monads.
  EXPECT_EQ(create->getFeatures()->getNext()->getType()->getRangeType(), kSingleRangeObjects);
  // Three steps from monads lead over e and d to c, whose type is a list of the enumeration e.
  EXPECT_EQ(create->getFeatures()->getNext()->getNext()->getNext()->getType()->getEnumName(), "e");
}

// The feature is declared as an integer in every case, also for strings and lists. The parser lets
// that pass, so each kind of value can be tried with the same text.
TEST(SiftParser, DefaultValues) {
  // nil is read as the integer 0, also inside a list. A minus may stand apart from its digits. The
  // double-quoted case holds a backslash and a t, which come out as one tab. Unlike the other
  // chains, lists of values keep their written order and are shown with a space at both ends.
  const struct {
    const char* value;
    eExprKind kind;
    std::string shown;  // the value text, enumeration constants untranslated
  } cases[] = {
      {"-12", kExprInteger, "-12"},
      {"nil", kExprInteger, "0"},
      {"- 2147483648", kExprInteger, "-2147483648"},
      {"'a b'", kExprString, "a b"},
      {"\"a\\tb\"", kExprString, "a\tb"},
      {"verb", kExprIdentifier, "verb"},
      {"()", kExprEmptyList, ""},
      {"(3, -1, nil)", kExprListOfInteger, " 3 -1 0 "},
      {"(noun, verb)", kExprListOfIdentifier, " noun verb "},
  };
  for (const auto& c : cases) {
    auto create = parseAs<CreateObjectTypeStatement>(std::string("create type [t f : integer default ") +
                                                     c.value + ";] go");
    ASSERT_NE(create, nullptr) << c.value;
    const Expression* value = create->getFeatures()->getDefault();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getKind(), c.kind) << c.value;
    std::string shown;
    EXPECT_TRUE(value->toValueString(nullptr, shown, false));
    EXPECT_EQ(shown, c.shown) << c.value;
  }
}

TEST(SiftParser, EnumerationConstants) {
  auto create = parseAs<CreateEnumerationStatement>("create enumeration E = { default a = 1, b = - 2, c } go");
  ASSERT_NE(create, nullptr);
  const ECDeclaration* c = create->getConstants();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getLabel(), "c");
  // A constant without a written value has a null pointer here and no computed number, so it can
  // be told from one that was given a value.
  EXPECT_EQ(c->getExplicitValue(), nullptr);
  const ECDeclaration* b = c->getNext();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getLabel(), "b");
  ASSERT_NE(b->getExplicitValue(), nullptr);
  // The minus and the 2 are separate in the text and are joined into one value.
  EXPECT_EQ(*b->getExplicitValue(), -2);
  EXPECT_FALSE(b->getIsDefault());
  const ECDeclaration* a = b->getNext();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(*a->getExplicitValue(), 1);
  EXPECT_TRUE(a->getIsDefault());
  EXPECT_EQ(a->getNext(), nullptr);

  auto update = parseAs<UpdateEnumerationStatement>(
      "update enum E = { x = 3, add default y = nil, update default d = 7, remove c } go");
  ASSERT_NE(update, nullptr);
  // The rows run from the last update written to the first. "x = 3" without a verb counts as an
  // add, nil gives 0, and a remove, which has no value of its own, reports 0 and no default.
  const struct {
    eECUpdateKind kind;
    const char* label;
    int32_t value;
    bool is_default;
  } expected[] = {{kECRemove, "c", 0, false},
                  {kECUpdate, "d", 7, true},
                  {kECAdd, "y", 0, true},
                  {kECAdd, "x", 3, false}};
  const ECUpdate* u = update->getUpdates();
  for (const auto& e : expected) {
    ASSERT_NE(u, nullptr) << e.label;
    EXPECT_EQ(u->getKind(), e.kind) << e.label;
    EXPECT_EQ(u->getLabel(), e.label);
    EXPECT_EQ(u->getValue(), e.value) << e.label;
    EXPECT_EQ(u->getIsDefault(), e.is_default) << e.label;
    u = u->getNext();
  }
  EXPECT_EQ(u, nullptr);
}

// Malformed lists and clauses fail at the token that breaks them.
TEST(SiftParser, MalformedStatements) {
  // The error names the first token that cannot follow what came before. After a trailing comma
  // that is the closing brace, and a negative monad already fails at its minus. The first element
  // settles what a list holds: (1, a) fails at a, and (a, 1) fails at 1.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"create enum E = { } go", "syntax error near the token }\n"},
      {"create enum E = { a, } go", "syntax error near the token }\n"},
      {"update enum E = { add a } go", "syntax error near the token }\n"},
      {"insert monads = { } go", "syntax error near the token }\n"},
      {"insert monads = { - 5 } go", "syntax error near the token -\n"},
      {"insert monads = { 1, } go", "syntax error near the token }\n"},
      {"begin go", "syntax error near the token go\n"},
      {"create object type [t f : list of integer default ();] go",
       "syntax error near the token default\n"},
      {"create object type [t f : integer] go", "syntax error near the token ]\n"},
      {"create object from monads = {1} [t f := (1, a);] go", "syntax error near the string 'a'\n"},
      {"create object from monads = {1} [t f := (a, 1);] go", "syntax error near the integer 1\n"},
      {"update objects by monads = {1} [t] go", "syntax error near the token ]\n"},
      {"delete objects by id_ds = 1, 2 go", "syntax error near the token go\n"},
      {"get features from object with id_d = 1 [t] go", "syntax error near the token from\n"},
      {"get monad sets go", "syntax error near the token go\n"},
      {"create segment s range = 1 go", "syntax error near the token go\n"},
      {"vacuum analyze database go", "syntax error near the token database\n"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(parseStatement(c.text, &error), nullptr) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// Every statement of the fixtures, cut after each of its tokens, fails in the parse
// at the GO the pipeline adds, unless the cut leaves a whole statement: one of the
// objects of CREATE OBJECTS have been written.
TEST(SiftParser, TruncatedFixtureStatementsFailCleanly) {
  TempFolder folder;
  SQLite3StrataDB db("strata", "");
  ASSERT_TRUE(db.createDatabase(folder.file("empty.db"), "")) << db.errorMessage();
  // One environment serves all the cuts, so an error text or a stage left over from one cut would
  // show up in the checks of the next.
  SiftExecEnv env(&db, nullptr);
  int cuts = 0;
  for (const char* fixture : {"words.sift", "latin.sift"}) {
    std::ifstream input(std::string(FIXTURE_DIR) + "/" + fixture, std::ios::binary);
    SiftGQScanner splitter(&input);
    do {
      const std::string statement = std::unique_ptr<Bigstring>(splitter.scan())->toString();
      SiftScanner scanner(statement);
      std::vector<size_t> ends;
      for (;;) {
        Token token;
        if (scanner.scan(&token) == kSiftEnd) {
          break;
        }
        // After a scan the offset is the end of the token just read, so the cuts fall between
        // tokens and never inside one.
        ends.push_back(scanner.offset());
      }
      // The end of the last token is not used, because that would be the statement uncut: five
      // tokens give four cuts. A piece with no token or just one, such as blank text at the end of
      // a file, gives none.
      for (size_t n = 1; n < ends.size(); ++n) {
        const std::string cut = statement.substr(0, ends[n - 1]);
        bool db_ok = false;
        // It starts as true so that the check below passes only if the call itself reports the
        // failure.
        bool compiler_ok = true;
        siftExecuteStatement(&env, cut + " GO", db_ok, compiler_ok, false, false);
        ++cuts;
        // The stage tells where the pipeline stopped. Any other stage than the parse means that
        // the cut was a complete statement.
        if (env.m_stage == kStageParse) {
          EXPECT_FALSE(compiler_ok);
          // The line "Parsing failed" is added by the pipeline; siftParse() alone gives only the
          // line after it.
          EXPECT_EQ(env.m_pError->getError(), "Parsing failed\nsyntax error near the token go\n")
              << cut;
        } else {
          // Such a cut ends with the bracket that closes one object, at a point where further
          // objects could have followed.
          EXPECT_EQ(cut.back(), ']') << cut;
          EXPECT_NE(dynamic_cast<CreateObjectsStatement*>(env.m_pStatement.get()), nullptr) << cut;
        }
      }
    } while (!splitter.isAtEnd());
  }
  EXPECT_GT(cuts, 500);  // the fixtures were found and cut
}

// ---- Scripts ----
//
// Each file under sift_parser/ is a script (sift_script_testing.h) run on the query
// tests' database (query_testing.h), whose new objects get the id_ds from 11 on.

namespace {

// The parameter is the name of a script without its extension. gtest makes a new fixture object
// for each one, so every script has a test of its own.
class SiftScript : public QueryDatabaseOf<SQLite3StrataDB>,
                   public testing::WithParamInterface<std::string> {
 protected:
  // The base class must have set up the database before its id_d counter can be raised.
  void SetUp() override {
    QueryDatabaseOf<SQLite3StrataDB>::SetUp();
    // The fixture's objects were stored with their id_ds; new ones are drawn above.
    ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(11));
  }
};

}  // namespace

TEST_P(SiftScript, GivesItsOutput) {
  // The script runs in the fixture's environment, and check() also gets the path of the fixture's
  // temporary folder.
  sift_script::check(std::string(SIFT_SCRIPT_DIR) + "/" + GetParam() + ".sift", env,
                     folder.path().string());
}

// The names are collected when the tests are registered, so a new script in the folder becomes a
// test without a change here. Each name is also used as the test's name, and gtest accepts only
// letters, digits and underscores there, so the file names must keep to these.
INSTANTIATE_TEST_SUITE_P(Scripts, SiftScript,
                         testing::ValuesIn(sift_script::names(SIFT_SCRIPT_DIR)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
