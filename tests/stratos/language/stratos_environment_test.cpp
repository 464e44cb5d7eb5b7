// The front door: the backend kinds it builds or refuses, Sift texts run through it
// with results on the standard output stream, and the application's queries on a
// keyed database of the application's shape, their sheaves taken over.
#include "stratos/language/stratos_environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

#include "query_testing.h"
#include "sift_script_testing.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/json_parser.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/stratadb.h"
#include "filling_buffer.h"
#include "temp_folder.h"
#include "thrown_text.h"
#include "xml_checking.h"

namespace {

std::unique_ptr<StratosEnv> makeEnv(int32_t kind, const std::string& database,
                                    eOutputKind output = kOKConsole,
                                    const std::string& host = "", const std::string& user = "") {
  return std::unique_ptr<StratosEnv>(
      new StratosEnv(output, kCSUTF8, host, user, "a test key", database, kind));
}

// Creates a database at path without a key and runs script on it; "" when the
// database was made and every statement compiled and ran, else what went wrong.
std::string createDatabaseWith(const std::string& path, const std::string& script) {
  {
    SQLite3StrataDB db("strata", "");
    if (!db.createDatabase(path, "")) {
      return db.errorMessage();
    }
  }
  StratosEnv env(kOKConsole, kCSUTF8, "", "", "", path, kSQLite3);
  bool compiler_ok = false;
  const bool db_ok = env.executeQuery(script, compiler_ok, false, true);
  return db_ok && compiler_ok ? "" : "the script failed";
}

}  // namespace

TEST(StratosEnv, RefusedBackendKinds) {
  struct Case {
    int32_t kind;
    std::string text;
  };
  const Case cases[] = {
      {kPostgreSQL, "PostgreSQL support not compiled in. Cannot make a PostgreSQL connection."},
      {kMySQL, "MySQL support not compiled in. Cannot make a MySQL connection."},
      {kSQLite2, "SQLite 2.X.X is no longer supported."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(thrownText([&] { makeEnv(c.kind, "db"); }), c.text);
  }
  for (int32_t kind : {0, 7, -1}) {
    EXPECT_THAT(thrownText([&] { makeEnv(kind, "db"); }),
                IsThrowText("StratosException", "stratos_environment", "Unknown backend"))
        << kind;
  }
}

// The packed-table kinds are built, but answer every question about data with a
// failure.
TEST(StratosEnv, PackedTableKindsAreBuiltButHoldNothing) {
  for (int32_t kind : {kPKT, kPKT2}) {
    std::unique_ptr<StratosEnv> env = makeEnv(kind, "db");
    EXPECT_FALSE(env->connectionOk());
    bool compiler_ok = false;
    EXPECT_TRUE(env->executeQuery("quit go", compiler_ok, false, true));
    EXPECT_TRUE(compiler_ok);
    bool db_ok = true;
    EXPECT_EQ(env->getEnumConstNameFromValue(1, "pos", db_ok), "");
    EXPECT_FALSE(db_ok);
  }
}

TEST(StratosEnv, SQLite3RunsTexts) {
  TempFolder folder;
  // Host and user mean nothing to this backend, whatever they hold.
  std::unique_ptr<StratosEnv> env =
      makeEnv(kSQLite3, folder.file("db"), kOKConsole, "host'\"; --", "\xff user\n");
  EXPECT_TRUE(env->connectionOk());

  bool compiler_ok = true;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(env->executeQuery("bogus go", compiler_ok, false, false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(compiler_ok);

  EXPECT_TRUE(env->executeQuery("quit go go go", compiler_ok, false, true));
  EXPECT_TRUE(compiler_ok);
}

// Only the last statement's sheaf can be had, and only once.
TEST(StratosEnv, ReleaseSheafWithoutASheaf) {
  TempFolder folder;
  std::unique_ptr<StratosEnv> env = makeEnv(kSQLite3, folder.file("db"));
  EXPECT_EQ(env->releaseSheaf(), nullptr);
  bool compiler_ok = false;
  for (const char* text : {"quit go", "bogus go", "quit go go go \n "}) {
    env->executeQuery(text, compiler_ok, false, false);
    EXPECT_EQ(env->releaseSheaf(), nullptr) << text;
    EXPECT_EQ(env->releaseSheaf(), nullptr) << text;
  }
}

TEST(StratosEnv, PrintsOnTheStandardOutputStream) {
  TempFolder folder;
  std::unique_ptr<StratosEnv> env = makeEnv(kSQLite3, folder.file("db"), kOKCompactJSON);
  bool compiler_ok = false;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(env->executeQuery("quit go", compiler_ok, true, true));
  std::cout.flush();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "{\"sift_results\":[{\"status_success\":true}]}\n");
}

// A front door built with another character set prints text in it: XML as it is,
// under a declaration that names the set; JSON converted to UTF-8.
TEST(StratosEnv, PrintsTextInItsCharacterSet) {
  TempFolder folder;
  const std::string path = folder.file("db");
  bool compiler_ok = false;
  ASSERT_EQ(createDatabaseWith(path, "CREATE OBJECT TYPE [word surface : STRING;] GO "
                                     "CREATE OBJECT FROM MONADS = {1} [word surface := "
                                     "\"caf\xe9\";] GO"),
            "");
  struct Case {
    eOutputKind kind;
    const char* written;
  };
  const Case cases[] = {
      {kOKCompactJSON, "{\"feature_name\":\"surface\",\"feature_type\":\"string\","
                       "\"feature_value\":\"caf\xC3\xA9\"}"},
      {kOKJSON, "\"feature_value\": \"caf\xC3\xA9\""},
      {kOKXML, "<feature feature_name=\"surface\" type=\"string\">caf\xE9</feature>"},
      {kOKCompactXML, "encoding='ISO-8859-1'"},
  };
  for (const Case& c : cases) {
    StratosEnv env(c.kind, kCSISO_8859_1, "", "", "", path, kSQLite3);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(env.executeQuery("SELECT ALL OBJECTS WHERE [word GET surface] GO", compiler_ok,
                                 true, true));
    std::cout.flush();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_THAT(out, testing::HasSubstr(c.written)) << c.kind;
  }
}

namespace {

// Points the standard output stream at a buffer, throwing on failure or not, while it
// lives; then puts it back as it was.
class StandardOutputOn {
 public:
  StandardOutputOn(std::streambuf* buffer, bool throwing)
      : m_buffer(std::cout.rdbuf(buffer)), m_exceptions(std::cout.exceptions()) {
    std::cout.clear();
    std::cout.exceptions(throwing ? std::ios::badbit : std::ios::goodbit);
  }
  ~StandardOutputOn() {
    std::cout.exceptions(m_exceptions);
    std::cout.clear();
    std::cout.rdbuf(m_buffer);
  }

 private:
  std::streambuf* m_buffer;
  std::ios::iostate m_exceptions;
};

}  // namespace

// However a printout ends, when its stream fails part of the way (an exception that
// reaches the caller, or a failure returned), the front door keeps nothing of it: the
// next printout is one whole document. The failures fall before the envelope, inside
// it, at every place of the held result (its first chunk and later ones) and at its
// end, in every output kind.
TEST(StratosEnv, APrintoutWhoseStreamFailsLeavesNothingBehind) {
  TempFolder folder;
  const std::string path = folder.file("db");
  {
    std::string script = "CREATE OBJECT TYPE [word surface : STRING;] GO\n"
                         "CREATE OBJECTS WITH OBJECT TYPE [word]\n";
    for (int32_t monad = 1; monad <= 2500; ++monad) {
      script += "CREATE OBJECT FROM MONADS = {" + std::to_string(monad) + "} [surface := \"w" +
                std::to_string(monad) + "\";]\n";
    }
    ASSERT_EQ(createDatabaseWith(path, script + "GO"), "");
  }
  const std::string query = "SELECT ALL OBJECTS WHERE [word GET surface] GO";
  for (eOutputKind kind : {kOKXML, kOKConsole, kOKCompactXML, kOKJSON, kOKCompactJSON}) {
    std::unique_ptr<StratosEnv> env(new StratosEnv(kind, kCSUTF8, "", "", "", path, kSQLite3));
    bool compiler_ok = false;
    const auto print = [&] {
      FillingBuffer whole;
      StandardOutputOn on(&whole, true);
      EXPECT_TRUE(env->executeQuery(query, compiler_ok, true, false));
      return whole.taken();
    };
    const std::string document = print();
    ASSERT_GT(document.size(), 2 * 65536u) << kind;
    for (const size_t budget : {size_t{0}, size_t{40}, size_t{70000}, document.size() / 2,
                                document.size() - 2}) {
      for (const bool throwing : {true, false}) {
        {
          FillingBuffer filling(budget);
          StandardOutputOn on(&filling, throwing);
          if (throwing) {
            EXPECT_THROW(env->executeQuery(query, compiler_ok, true, false),
                         std::ios_base::failure)
                << kind << " " << budget;
          } else {
            EXPECT_FALSE(env->executeQuery(query, compiler_ok, true, false)) << kind << " " << budget;
          }
          EXPECT_TRUE(filling.taken() == document.substr(0, budget)) << kind << " " << budget;
        }
        const std::string again = print();
        EXPECT_TRUE(again == document)
            << kind << " " << budget << " " << throwing << ": " << again.size() << " bytes, "
            << document.size() << " expected, beginning " << again.substr(0, 60);
      }
    }
    // Its stream still failed and throwing, the front door goes quietly.
    FillingBuffer full(100);
    StandardOutputOn on(&full, true);
    EXPECT_THROW(env->executeQuery(query, compiler_ok, true, false), std::ios_base::failure);
    env.reset();
  }
}

namespace {

// How the input of a run ends at the byte where it stops delivering: it ends
// there; its buffer throws, to a stream that takes the exception in (its badbit
// set) or, set to throw on badbit, hands it on; or its buffer sets failbit or
// badbit on the stream, throwing nothing.
enum eInputEnd { kEnds, kThrows, kThrowsToCaller, kSetsFailbit, kSetsBadbit };

// A stream over text whose buffer hands out one byte at a time and, at byte stop,
// ends as end says.
class StoppingInput : public std::streambuf {
 public:
  StoppingInput(std::string text, size_t stop, eInputEnd end)
      : m_text(std::move(text)), m_stop(stop), m_end(end), m_stream(this) {
    if (end == kThrowsToCaller) {
      m_stream.exceptions(std::ios::badbit);
    }
  }
  std::istream& stream() { return m_stream; }

 protected:
  int_type underflow() override {
    if (m_next < m_stop) {
      m_byte = m_text[m_next++];
      setg(&m_byte, &m_byte, &m_byte + 1);
      return traits_type::to_int_type(m_byte);
    }
    if (m_end == kThrows || m_end == kThrowsToCaller) {
      throw std::runtime_error("the input is gone");
    }
    if (m_end != kEnds) {
      m_stream.setstate(m_end == kSetsFailbit ? std::ios::failbit : std::ios::badbit);
    }
    return traits_type::eof();
  }

 private:
  std::string m_text;
  size_t m_next = 0;
  size_t m_stop;
  eInputEnd m_end;
  char m_byte = 0;
  std::istream m_stream;
};

// The statuses of the results of a printout in written order, '+' for a success
// and '-' for a failure; the console kind prints none.
std::string statusesOf(const std::string& printout, eOutputKind kind) {
  const std::regex status(kind == kOKXML || kind == kOKCompactXML
                              ? "<status success=\"(true|false)\""
                              : "\"status_success\": ?(true|false)");
  std::string statuses;
  for (std::sregex_iterator it(printout.begin(), printout.end(), status), end; it != end; ++it) {
    statuses += (*it)[1] == "true" ? '+' : '-';
  }
  return statuses;
}

// "" when the printout is one whole document of its kind, else why not.
std::string wholenessOf(const std::string& printout, eOutputKind kind) {
  if (kind == kOKXML || kind == kOKCompactXML) {
    return xmlWellFormedError(printout);
  }
  if (kind == kOKJSON || kind == kOKCompactJSON) {
    JSONParser parser;
    bool ok = false;
    std::unique_ptr<JSONValue> document(parser.parse(printout, ok));
    return ok ? "" : parser.getError();
  }
  return "";
}

// The surfaces of the words of the database at path, in monad order.
std::string surfacesIn(const std::string& path) {
  StratosEnv env(kOKConsole, kCSUTF8, "", "", "", path, kSQLite3);
  bool compiler_ok = false;
  EXPECT_TRUE(env.executeQuery("SELECT ALL OBJECTS WHERE [word GET surface] GO", compiler_ok,
                               false, true));
  std::unique_ptr<Sheaf> sheaf(env.releaseSheaf());
  std::string surfaces;
  if (sheaf == nullptr || !sheaf->hasStraws()) {
    return surfaces;
  }
  for (LListConstIterator<Straw> straws = sheaf->const_iterator(); straws.hasNext();) {
    LListConstIterator<MatchedObject> objects = straws.next()->const_iterator();
    surfaces += objects.next()->getFeatureAsString(0);
  }
  return surfaces;
}

}  // namespace

// An input that fails before its end fails the run, in every output kind: the
// statements read whole before the failure run; the one it cut off does not, nor
// one whose GO is the last byte read, since the word might go on; the failure is
// reported after them, and the printout is one whole document. A stream set to
// throw gets its exception back once the printout is whole. An input that ends at
// the same byte runs what it holds.
TEST(StratosEnv, AnInputThatFailsRunsWhatWasReadWholeAndFailsTheRun) {
  TempFolder folder;
  const std::string empty = folder.file("empty.db");
  ASSERT_EQ(createDatabaseWith(empty, "CREATE OBJECT TYPE [word surface : STRING;] GO"), "");
  const std::string first = "CREATE OBJECT FROM MONADS = {1} [word surface := \"a\";] GO\n";
  const std::string second = "CREATE OBJECT FROM MONADS = {2} [word surface := \"b\";] GO\n";
  const std::string script = first + second + "SELECT ALL OBJECTS WHERE [word GET surface] GO\n";
  struct Position {
    const char* name;
    size_t stop;
    // The statuses of the statements that run and the words stored when the input
    // ends at stop, and when it fails there (the failure's own result not counted).
    const char* ended;
    const char* ended_words;
    const char* failed;
    const char* failed_words;
  };
  const Position positions[] = {
      {"at the start", 0, "", "", "", ""},
      {"before the first GO", first.find("GO"), "+", "a", "", ""},
      {"between statements", first.size(), "+", "a", "+", "a"},
      {"in the middle of a statement", first.size() + 20, "+-", "a", "+", "a"},
      {"right behind a GO", first.size() + second.size() - 1, "++", "ab", "+", "a"},
      {"at the end", script.size(), "+++", "ab", "+++", "ab"},
  };
  for (eOutputKind kind : {kOKXML, kOKConsole, kOKCompactXML, kOKJSON, kOKCompactJSON}) {
    for (const Position& at : positions) {
      for (eInputEnd end : {kEnds, kThrows, kThrowsToCaller, kSetsFailbit, kSetsBadbit}) {
        const std::string where = std::string(at.name) + ", kind " + std::to_string(kind) +
                                  ", end " + std::to_string(end);
        const std::string path = folder.file("run.db");
        std::filesystem::copy_file(empty, path, std::filesystem::copy_options::overwrite_existing);
        StoppingInput input(script, at.stop, end);
        bool compiler_ok = false;
        bool result = false;
        std::string thrown;
        FillingBuffer printout;
        testing::internal::CaptureStderr();
        {
          StratosEnv env(kind, kCSUTF8, "", "", "", path, kSQLite3);
          StandardOutputOn on(&printout, false);
          try {
            result = env.executeStream(input.stream(), compiler_ok, true, true);
          } catch (const std::exception& caught) {
            thrown = caught.what();
          }
        }
        const std::string reported = testing::internal::GetCapturedStderr();
        const std::string failure = "The input could not be read after its first " +
                                    std::to_string(at.stop) +
                                    " bytes; statements not read whole were not run.";
        const bool fails = end != kEnds;
        const std::string statuses = fails ? at.failed + std::string("-") : at.ended;
        EXPECT_EQ(result, !fails) << where;
        EXPECT_EQ(thrown, end == kThrowsToCaller ? "the input is gone" : "") << where;
        EXPECT_EQ(compiler_ok, fails || std::string(at.ended).find('-') == std::string::npos)
            << where;
        EXPECT_EQ(surfacesIn(path), fails ? at.failed_words : at.ended_words) << where;
        EXPECT_EQ(wholenessOf(printout.taken(), kind), "") << where;
        if (kind == kOKConsole) {
          EXPECT_EQ(reported.find("ERROR: Error while reading the input:\n" + failure) !=
                        std::string::npos,
                    fails)
              << where << ": " << reported;
        } else {
          EXPECT_EQ(statusesOf(printout.taken(), kind), statuses) << where;
          EXPECT_EQ(printout.taken().find(failure) != std::string::npos, fails)
              << where << ": " << printout.taken();
        }
      }
    }
  }
}

// After a QUIT the rest of the input does not matter: a failure behind it fails
// nothing, thrown or not. A QUIT that is the last byte read might be a longer word,
// and is not run.
TEST(StratosEnv, AnInputThatFailsAfterAQuitFailsNothing) {
  TempFolder folder;
  const std::string script = "quit go\nquit go\n";
  for (eInputEnd end : {kThrows, kThrowsToCaller, kSetsFailbit, kSetsBadbit}) {
    for (const size_t stop : {size_t{4}, size_t{5}, script.size()}) {
      StratosEnv env(kOKCompactJSON, kCSUTF8, "", "", "", folder.file("db"), kSQLite3);
      StoppingInput input(script, stop, end);
      FillingBuffer printout;
      StandardOutputOn on(&printout, false);
      bool compiler_ok = false;
      bool result = false;
      bool thrown = false;
      try {
        result = env.executeStream(input.stream(), compiler_ok, true, false);
      } catch (const std::runtime_error&) {
        thrown = true;
      }
      const bool quits = stop > 4;
      EXPECT_EQ(result, quits) << end << " " << stop;
      EXPECT_EQ(thrown, !quits && end == kThrowsToCaller) << end << " " << stop;
      EXPECT_TRUE(compiler_ok) << end << " " << stop;
      EXPECT_EQ(statusesOf(printout.taken(), kOKCompactJSON), quits ? "+" : "-")
          << end << " " << stop;
    }
  }
}

namespace {

// The page key of the application fixture's file in these tests.
const char kLatinKey[] = "Lat1nK7";  // seven raw bytes

// The keyed database built by tests/fixtures/latin.sift, and the front door on it as
// the application opens it.
class ApplicationQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      SQLite3StrataDB db("strata", kLatinKey);
      ASSERT_TRUE(db.createDatabase(path, kLatinKey)) << db.errorMessage();
      SiftExecEnv env(&db, nullptr);
      ASSERT_EQ(sift_script::buildFixture(env, FIXTURE_DIR "/latin.sift"), "");
    }
    stratos.reset(new StratosEnv(kOKConsole, kCSUTF8, "", "", kLatinKey, path, kSQLite3));
    ASSERT_TRUE(stratos->connectionOk());
  }

  // Runs query, which must compile and run, and takes its sheaf over.
  std::unique_ptr<Sheaf> sheafOf(const std::string& query) {
    bool compiler_ok = false;
    EXPECT_TRUE(stratos->executeQuery(query, compiler_ok, false, true)) << query;
    EXPECT_TRUE(compiler_ok) << query;
    return std::unique_ptr<Sheaf>(stratos->releaseSheaf());
  }

  // The picture query of the application for a name.
  std::unique_ptr<Sheaf> picture(const std::string& name) {
    return sheafOf("SELECT ALL OBJECTS WHERE [image imagename=" + siftQuoteString(name) +
                   " GET imagedata]GO");
  }

  // The text the fixture writes after before, up to the quote that ends it.
  static std::string written(const std::string& before, char quote) {
    const std::string script = readFileBytes(FIXTURE_DIR "/latin.sift");
    size_t start = script.find(before);
    EXPECT_NE(start, std::string::npos) << before;
    start += before.size();
    return script.substr(start, script.find(quote, start) - start);
  }

  // The first matched object of the first straw; null for a sheaf without straws.
  static const MatchedObject* first(const Sheaf& sheaf) {
    if (!sheaf.hasStraws()) {
      return nullptr;
    }
    LListConstIterator<Straw> straws = sheaf.const_iterator();
    LListConstIterator<MatchedObject> objects = straws.next()->const_iterator();
    return objects.hasNext() ? objects.next() : nullptr;
  }

  TempFolder folder;
  const std::string path = folder.file("latin.db");
  std::unique_ptr<StratosEnv> stratos;
};

}  // namespace

TEST_F(ApplicationQueries, TheDatabaseAndItsContentDocument) {
  std::unique_ptr<Sheaf> sheaf = sheafOf("SELECT ALL OBJECTS WHERE [db GET dbname,editionname]GO");
  ASSERT_NE(sheaf, nullptr);
  const MatchedObject* db = first(*sheaf);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->getFeatureAsString(0), "latin");
  EXPECT_EQ(db->getFeatureAsString(1), "Latin, first edition");

  sheaf = sheafOf("SELECT ALL OBJECTS WHERE [db GET json]GO");
  ASSERT_NE(sheaf, nullptr);
  ASSERT_NE(first(*sheaf), nullptr);
  EXPECT_EQ(first(*sheaf)->getFeatureAsString(0), written("json := '", '\''));
}

TEST_F(ApplicationQueries, PicturesByName) {
  for (const char* name : {"bar_green.png", "bar_red.png", "title.png", "parchment.png"}) {
    std::unique_ptr<Sheaf> sheaf = picture(name);
    ASSERT_NE(sheaf, nullptr);
    ASSERT_NE(first(*sheaf), nullptr) << name;
    EXPECT_EQ(first(*sheaf)->getFeatureAsString(0),
              written("\"" + std::string(name) + "\"; imagedata := \"", '"'))
        << name;
  }
  // A name that is not there, and names that try to end the literal or the
  // statement, select nothing and run nothing else.
  for (const std::string& name :
       {std::string("missing.png"), std::string("title.png\" GO DROP OBJECT TYPE [image] GO"),
        std::string("title.png' GO QUIT GO"), std::string("GO"), std::string("\\\"]GO"),
        std::string("title.png\"] GO SELECT ALL OBJECTS WHERE [image")}) {
    std::unique_ptr<Sheaf> sheaf = picture(name);
    ASSERT_NE(sheaf, nullptr) << name;
    EXPECT_FALSE(sheaf->hasStraws()) << name;
  }
  std::unique_ptr<Sheaf> sheaf = picture("title.png");
  ASSERT_NE(sheaf, nullptr);
  EXPECT_NE(first(*sheaf), nullptr);
}

// Some 1,990 nested brackets overflow the parser's stack; with a literal left open
// after them the statement fails to parse and nothing is thrown.
TEST_F(ApplicationQueries, TheParserStackOverflows) {
  const std::string query =
      "SELECT ALL OBJECTS WHERE " + std::string(1990, '[') + "image imagename=\"open GO";
  bool compiler_ok = true;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(stratos->executeQuery(query, compiler_ok, false, true));
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(compiler_ok);
  EXPECT_THAT(reported, testing::HasSubstr("Parsing failed\nstack overflow. Bailing out...\n"));
  EXPECT_EQ(stratos->releaseSheaf(), nullptr);
}
