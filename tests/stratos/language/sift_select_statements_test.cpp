// The query statements by Sift text. The scripts under sift_select/ run on the words
// fixture (tests/fixtures/words.sift): topographic SELECTs, the statements that find
// objects by their monads, GET AGGREGATE FEATURES and the catalogue SELECTs. The
// tests here cover what the words fixture cannot show: a database without monads,
// a relation on a set-of-monads feature, and database failures.
#include "sift_select_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "retrieval_testing.h"
#include "sift_script_testing.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_output.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

// A keyed database built by the words fixture.
class WordsDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.createDatabase(path, queryTestKey())) << db.errorMessage();
    ASSERT_EQ(sift_script::buildFixture(env, FIXTURE_DIR "/words.sift"), "");
  }

  TempFolder folder;
  const std::string path = folder.file("words.db");
  SQLite3StrataDB db{"strata", queryTestKey()};
  SiftExecEnv env{&db, nullptr};
};

class WordsScript : public WordsDatabase, public ::testing::WithParamInterface<std::string> {};

// The first values of the matched objects of each straw of sheaf, a straw's by " ",
// straws by "|".
std::string firstValues(const Sheaf& sheaf) {
  std::string text;
  for (LListConstIterator<Straw> straws = sheaf.const_iterator(); straws.hasNext();) {
    std::string straw;
    for (LListConstIterator<MatchedObject> mos = straws.next()->const_iterator(); mos.hasNext();) {
      straw += (straw.empty() ? "" : " ") + mos.next()->getFeatureAsString(0);
    }
    text += (text.empty() ? "" : "|") + straw;
  }
  return text;
}

// The words of each phrase (one per straw) by firstValues, phrases by "; ".
std::string wordsOfPhrases(const Sheaf& sheaf) {
  std::string text;
  for (LListConstIterator<Straw> straws = sheaf.const_iterator(); straws.hasNext();) {
    const MatchedObject& phrase = *straws.next()->const_iterator().next();
    text += (text.empty() ? "" : "; ") + firstValues(*phrase.getSheaf());
  }
  return text;
}

}  // namespace

// A string from a string set is read where the fetch keeps it, by the matched object
// and by its copies: a result taken from its statement, a copy of a matched object
// and the flattened result still read it after the statement, its query tree and its
// fetched objects are gone.
TEST_F(WordsDatabase, StringSetValuesOutliveTheStatementThatFetchedThem) {
  bool compiler_ok = false;
  ASSERT_TRUE(siftExecuteString(&env,
                                "SELECT ALL OBJECTS WHERE [phrase kind=PP [word GET lemma, "
                                "surface]] GO",
                                compiler_ok, false, false, nullptr));
  ASSERT_TRUE(compiler_ok);
  std::unique_ptr<SiftResult> result(env.m_pStatement->getResult());
  env.m_pStatement->setOwnsResult(false);
  env.m_pStatement.reset();
  ASSERT_NE(result->getSheaf(), nullptr);
  const std::string lemmas = "in|principium; apud|deus; in|pars|tres";
  EXPECT_EQ(wordsOfPhrases(*result->getSheaf()), lemmas);

  std::unique_ptr<MatchedObject> copy(
      new MatchedObject(*result->getSheaf()->const_iterator().next()->const_iterator().next()));
  std::unique_ptr<Sheaf> inner_copy(new Sheaf(*copy->getSheaf()));
  copy.reset();
  EXPECT_EQ(firstValues(*inner_copy), "in|principium");

  ASSERT_TRUE(result->flattenSheaf(FlatObjectTypes()));
  std::string flat;
  for (FlatSheafConstIterator straws = result->getFlatSheaf()->const_iterator();
       straws.hasNext();) {
    const FlatStraw* straw = straws.next();
    if (straw->getObjectTypeName() != "word") continue;
    for (FlatStrawConstIterator mo = straw->const_iterator(); mo.hasNext();) {
      const MatchedObject* word = mo.next();
      flat += word->getFeatureAsString(0) + "/" + word->getFeatureAsString(1) + " ";
    }
  }
  EXPECT_EQ(flat, "in/In principium/principio apud/apud deus/Deum in/in pars/partes tres/tres ");
  EXPECT_EQ(firstValues(*inner_copy), "in|principium");
}

namespace {

// The words fixture with more objects, and the start monads its queries try.
class SelectWork : public WordsDatabase {
 protected:
  void add(const std::string& text) {
    bool compiler_ok = false;
    ASSERT_TRUE(siftExecuteString(&env, text, compiler_ok, false, false, nullptr));
    ASSERT_TRUE(compiler_ok) << env.m_pError->getError();
  }

  // The start monads tried by "SELECT ALL OBJECTS IN {1-<last>} WHERE <where> GO",
  // without the IN set where last is 0; sheaf receives its sheafText.
  uint64_t startMonads(const std::string& where, monad_m last, std::string& sheaf) {
    const uint64_t before = retrievalStartMonadsTried();
    bool compiler_ok = false;
    const std::string in = last != 0 ? "IN {1-" + std::to_string(last) + "} " : "";
    const std::string text = "SELECT ALL OBJECTS " + in + "WHERE " + where + " GO";
    EXPECT_TRUE(siftExecuteString(&env, text, compiler_ok, false, false, nullptr));
    EXPECT_TRUE(compiler_ok) << env.m_pError->getError();
    const SiftResult* result = env.m_pStatement != nullptr ? env.m_pStatement->getResult() : nullptr;
    sheaf = result != nullptr && result->getSheaf() != nullptr ? sheafText(*result->getSheaf())
                                                               : "no sheaf";
    return retrievalStartMonadsTried() - before;
  }

  // Each query tries no more start monads in a window a thousand times as wide, and
  // gives the same sheaf there; with whole, also without an IN set, whose window
  // reaches the largest monad. There a query that walks the window ends the check,
  // before it or another one walks the window to the largest monad.
  void expectWorkIndependentOfTheWindow(const std::vector<std::string>& queries,
                                        bool whole = false) {
    for (const std::string& where : queries) {
      std::string narrow_sheaf;
      std::string wide_sheaf;
      const uint64_t narrow = startMonads(where, 100, narrow_sheaf);
      const uint64_t wide = startMonads(where, 100000, wide_sheaf);
      EXPECT_LE(wide, narrow) << where << ": " << narrow << " start monads in {1-100}, " << wide
                              << " in {1-100000}";
      EXPECT_EQ(wide_sheaf, narrow_sheaf) << where;
      if (!whole) {
        continue;
      }
      if (wide > narrow) {
        return;
      }
      std::string whole_sheaf;
      const uint64_t all = startMonads(where, 0, whole_sheaf);
      EXPECT_LE(all, narrow) << where << ": " << narrow << " start monads in {1-100}, " << all
                             << " without an IN set";
      EXPECT_EQ(whole_sheaf, narrow_sheaf) << where;
    }
  }
};

}  // namespace

// An alternative, or brackets, that may match without taking a monad gives straws
// that take one only where one of its blocks can begin; elsewhere its straws are
// dropped as not retrieved. Over a phrase that reaches the last monad the window is
// as wide as the IN set, and the start monads tried are those of the words.
TEST_F(SelectWork, AnAlternativeThatMayTakeNoMonadIsNotTriedAtEveryMonadOfTheWindow) {
  add("CREATE OBJECT FROM MONADS = {11-, 6, 2} [phrase] GO");
  expectWorkIndependentOfTheWindow(
      {"[word] OR [gap?]", "[[gap?]]", "[[gap?] [word]*{0-2}]", "[[word] OR [gap?]]"});
}

// A top-level block related through a set-of-monads feature leaves the IN set as it
// is written; an alternative or brackets that may match nothing are tried where their
// blocks can begin, not at every monad of it.
TEST_F(SelectWork, ABlockRelatedThroughASetOfMonadsFeatureLeavesTheWorkAsItWas) {
  add("CREATE OBJECT TYPE [s f : SET OF MONADS;] GO");
  add("CREATE OBJECT FROM MONADS = {1-2} [s f := {1};] GO");
  expectWorkIndependentOfTheWindow({"[word] OR [s part_of(f, substrate)]*{0-1}",
                                    "[s starts_in(f, universe)] OR [gap?] NOTEXIST [clause]",
                                    "[[gap?] [word]*{0-1}] [s part_of(f, substrate)]"});
}

// A sequence that may begin with no monad (an optional gap, a '*' that allows none,
// NOTEXIST) before a power block is tried where an element before the power block
// can take a monad, or from where what follows it can be reached, not at every monad
// of the window; with a block related through a set-of-monads feature after it or in
// another alternative, that window reaches the largest monad. So are brackets and
// alternatives that may begin further on so, however deep, and brackets before what
// follows them. Where what follows may match nothing too, the sequence is tried once
// more only when nothing matched.
TEST_F(SelectWork, ASequenceBeforeAPowerBlockIsTriedWhereWhatFollowsItCanBeReached) {
  add("CREATE OBJECT TYPE [s f : SET OF MONADS;] GO");
  add("CREATE OBJECT FROM MONADS = {1-2} [s f := {1};] GO");
  add("CREATE OBJECT TYPE WITH MULTIPLE RANGE OBJECTS [chunk span : SET OF MONADS;] GO");
  add("CREATE OBJECT FROM MONADS = {1, 3} [chunk span := {1-2};] GO");
  expectWorkIndependentOfTheWindow(
      {"[gap?] .. [s part_of(f, substrate)]", "[gap?] .. <= 0 [s starts_in(f, universe)]",
       "NOTEXIST [s part_of(f, substrate)] .. [word]",
       "[gap?] .. [word] OR [s part_of(f, substrate)]",
       "[word]*{0-1} .. [s part_of(f, substrate)]",
       "[gap?] .. <= 0 NOTEXIST [s overlap(f, universe)]",
       "[gap?] .. BETWEEN 1 AND 2 NOTEXIST [word pos = verb]",
       "[chunk overlap(span, universe)] OR [gap?] .. [word]",
       "[chunk part_of(span, universe)] OR [word]*{0-1} .. [word]",
       "[chunk starts_in(span, substrate)] OR NOTEXIST [chunk] .. [word]",
       "[[gap?] .. [word]] OR [s part_of(f, substrate)]",
       "[word] OR [[gap?] .. [s part_of(f, substrate)]]",
       "[[gap?] .. [word] OR [gap?]] .. [s part_of(f, substrate)]",
       "[[NOTEXIST [clause] .. [word]]] OR [s starts_in(f, universe)]",
       "[[word]*{0-1} .. [[gap?] .. [word]]] OR [chunk part_of(span, universe)]",
       "[[gap?] .. [word]]*{0-1} OR [s part_of(f, substrate)]",
       "[[gap?] .. NOTEXIST [word pos = verb]] [s part_of(f, substrate)]",
       "[s part_of(f, substrate)] OR [gap?] .. <= 1 NOTEXIST [word pos = verb]",
       "[[gap?] .. <= 1 [gap?]] OR [s part_of(f, substrate)]"},
      true);
  // Beside a block related by overlap through a set-of-monads feature, which may
  // begin at any monad up to the context's last, a window that is walked whole ends
  // past the last monad of the context, not at the largest monad.
  for (const char* where :
       {"[chunk overlap(span, universe)] OR [[gap?] .. [gap?]]*{1-2}",
        "[chunk overlap(span, universe)] OR [NOTEXIST [chunk] .. [gap?]]*{1-2}",
        "[[s overlap(f, universe)] OR [word]*{0-2} .. [gap?]]*{1-2}",
        "[word]*{0-1} .. BETWEEN 1 AND 3 [[chunk overlap(span, universe)] OR [gap?] .. [word]] OR "
        "[chunk overlap(span, universe)]"}) {
    std::string sheaf;
    EXPECT_LT(startMonads(where, 20, sheaf), 1000u) << where;
  }
}

// Where the elements before a power block took no monad, what follows it, when it
// may match nothing, is tried where it can take a monad, and once more only where it
// matched nowhere: a straw that takes no monad is dropped. The matcher's work is the
// same in a window ten thousand times as wide.
TEST_F(SelectWork, WhatFollowsAPowerBlockAfterNoMonadIsTriedWhereItCanTakeOne) {
  add("CREATE OBJECT TYPE [s f : SET OF MONADS;] GO");
  add("CREATE OBJECT FROM MONADS = {1-2} [s f := {1};] GO");
  add("CREATE OBJECT TYPE WITH MULTIPLE RANGE OBJECTS [chunk span : SET OF MONADS;] GO");
  add("CREATE OBJECT FROM MONADS = {1, 3} [chunk span := {1-2};] GO");
  for (const char* where : {"[gap?] .. [s overlap(f, universe)]*{0-1}",
                            "[[gap?] .. [[s overlap(f, universe)]]*{0-1} OR [word]]",
                            "[gap?] .. [NOTEXIST [chunk] OR [chunk part_of(span, substrate)]]"}) {
    std::string narrow_sheaf;
    std::string wide_sheaf;
    double start = cpuSeconds();
    startMonads(where, 100, narrow_sheaf);
    const double narrow = cpuSeconds() - start;
    start = cpuSeconds();
    startMonads(where, 1000000, wide_sheaf);
    const double wide = cpuSeconds() - start;
    EXPECT_LT(wide, 5 * narrow + 0.25) << where << ": " << narrow << " s in {1-100}";
    EXPECT_EQ(wide_sheaf, narrow_sheaf) << where;
  }
}

// Inside an object the window of such brackets and alternatives is the object's: the
// start monads they are tried at are about as many as the blocks inside it that can
// take a monad, not as its monads.
TEST_F(SelectWork, BracketsThatMayBeginFurtherOnInsideAnObjectAreTriedWhereTheyCan) {
  add("CREATE OBJECT TYPE [s f : SET OF MONADS;] GO");
  add("CREATE OBJECT FROM MONADS = {1-2} [s f := {1};] GO");
  add("CREATE OBJECT FROM MONADS = {1-100000} [phrase] GO");
  for (const char* where :
       {"[phrase [[gap?] .. [word]] OR [s part_of(f, substrate)]]",
        "[phrase [word] OR [[gap?] .. [s part_of(f, substrate)]]]",
        "[phrase [[gap?] .. [word] OR [gap?]] .. [s part_of(f, substrate)]]",
        "[phrase [NOTEXIST [clause] .. [word]] OR [s starts_in(f, universe)]]"}) {
    std::string sheaf;
    EXPECT_LT(startMonads(where, 0, sheaf), 1000u) << where;
  }
}

TEST_P(WordsScript, GivesItsOutput) {
  sift_script::check(std::string(SIFT_SELECT_SCRIPT_DIR) + "/" + GetParam() + ".sift", env,
                     folder.path().string());
}

INSTANTIATE_TEST_SUITE_P(Select, WordsScript,
                         testing::ValuesIn(sift_script::names(SIFT_SELECT_SCRIPT_DIR)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

namespace {

// Fails the monad set and object type lookups on request.
class WatchedDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  bool monadSetExists(const std::string& name, bool& result, SetOfMonads& monads) override {
    return !fail_monad_sets && SQLite3StrataDB::monadSetExists(name, result, monads);
  }
  bool objectTypeExists(const std::string& name, bool& result, id_d& id,
                        eObjectRangeType& range_type, eMonadUniqueness& uniqueness) override {
    return !fail_object_types &&
           SQLite3StrataDB::objectTypeExists(name, result, id, range_type, uniqueness);
  }

  bool fail_monad_sets = false;
  bool fail_object_types = false;
};

class SelectStatements : public RetrievalDatabaseOf<WatchedDB> {
 protected:
  // Runs text (one statement); false when it had a database error.
  bool run(const std::string& text) {
    env.m_pError->clearError();
    bool compiler_ok = false;
    const bool db_ok = siftExecuteString(&env, text, compiler_ok, false, false, nullptr);
    EXPECT_TRUE(compiler_ok) << errors();
    return db_ok;
  }
  std::string errors() const { return env.m_pError->getError(); }
  const SelectStatement& select() const {
    return dynamic_cast<const SelectStatement&>(*env.m_pStatement);
  }
};

}  // namespace

// Without monads in the database there is nothing to match in: a failed sheaf.
TEST_F(SelectStatements, ADatabaseWithoutMonadsGivesAFailedSheaf) {
  ASSERT_TRUE(run("SELECT ALL OBJECTS WHERE [word] GO"));
  EXPECT_TRUE(select().getSubstrate().isEmpty());
  EXPECT_TRUE(select().getResult()->getSheaf()->isFail());
}

// The IN set is confined to the database's monads unless a top-level object block
// relates a set-of-monads feature of its own.
TEST_F(SelectStatements, TheSubstrate) {
  addSmallCorpus();
  const struct {
    const char* text;
    SetOfMonads substrate;
  } cases[] = {
      {"SELECT ALL OBJECTS WHERE [clause] GO", SetOfMonads(1, 10)},
      {"SELECT ALL OBJECTS WHERE [clause part_of(universe)] GO", SetOfMonads(1, 10)},
      {"SELECT ALL OBJECTS IN {4-20} WHERE [gap] GO", SetOfMonads(4, 10)},
      {"SELECT ALL OBJECTS WHERE [clause part_of(span, substrate)] GO", SetOfMonads(1, MAX_MONAD)},
      {"SELECT ALL OBJECTS IN {2-3} WHERE [clause overlap(span, substrate)] GO",
       SetOfMonads(2, 3)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(run(c.text)) << errors();
    EXPECT_EQ(select().getSubstrate(), c.substrate) << c.text;
  }
  EXPECT_EQ(sheafText(*select().getResult()->getSheaf()), "(300)");
}

TEST_F(SelectStatements, DatabaseFailuresInTheSymbolStage) {
  addSmallCorpus();
  ASSERT_TRUE(db.createMonadSet("opening", SetOfMonads(1, 5)));
  db.fail_monad_sets = true;
  EXPECT_FALSE(run("SELECT ALL OBJECTS IN opening WHERE [word] GO"));
  EXPECT_THAT(errors(), testing::HasSubstr("Database error getting arbitrary monad set 'opening'."));
  db.fail_monad_sets = false;
  db.fail_object_types = true;
  EXPECT_FALSE(run("SELECT ALL OBJECTS RETURNING FLAT SHEAF ON word WHERE [word] GO"));
  EXPECT_THAT(errors(), testing::HasSubstr("DB error checking existence of object type name "
                                           "'word' in flat sheaf list.\n"));
}

// Where the top level is one object block walked once, the objects fetched for the
// query are given back as the walk passes them, over many chunks of fetched objects;
// each answer stays that of the same query with an object reference declared, which
// keeps every fetched object: behind sentences that overlap longer ones, inside
// objects of several ranges, with values and nested blocks, and where an inner block
// matches objects that begin before the sentence.
TEST_F(SelectStatements, ObjectsGivenBackBehindTheTopLevelLeaveTheAnswersAsTheyWere) {
  constexpr int32_t kWords = 40000;
  ASSERT_TRUE(db.beginTransaction());
  for (int32_t m = 1; m <= kWords; ++m) {
    ASSERT_TRUE(schema.addWord(db, m, m, m % 11 == 0 ? 3 : 1 + m % 2, "w" + std::to_string(m), m));
  }
  id_d id = kWords;
  for (int32_t first = 1; first + 7 <= kWords; first += 8) {
    ASSERT_TRUE(schema.addSentence(db, ++id, first, first + 7, first % 3));
    if (first % 800 == 1) {
      ASSERT_TRUE(schema.addSentence(db, ++id, first, first + 1500, 3));
    }
    SetOfMonads phrase(first + 1, first + 2);
    phrase.add(first + 5);
    ASSERT_TRUE(schema.addPhrase(db, ++id, phrase, first % 2));
    // Objects that reach back from a sentence: a phrase that begins far before it and
    // ends inside it, and a clause whose span lies in it while its own monads lie far
    // before.
    if (first % 1000 == 1 && first > 4000) {
      SetOfMonads reaching(first - 3000, first - 3000);
      reaching.add(first + 1, first + 3);
      ASSERT_TRUE(schema.addPhrase(db, ++id, reaching, 2));
      ASSERT_TRUE(schema.addClause(db, ++id, SetOfMonads(first - 3000, first - 2995),
                                   SetOfMonads(first + 1, first + 2)));
    }
  }
  ASSERT_TRUE(db.commitTransaction());
  const char* const queries[] = {
      "[sentence%s [word pos=noun GET surface, frequency]]",
      "[sentence%s kind=1 [word pos=verb] [word GET frequency]]",
      "[sentence%s [word pos=noun] .. < 3 [word pos=verb]]",
      "[sentence%s NOTEXIST [word pos=adverb]]",
      "[sentence%s [word pos=adverb] OR [word last]]",
      "[phrase%s [word] [gap] [word last]]",
      "[sentence%s kind=3 [phrase kind=1 [word pos=verb]]]",
      "[sentence%s [phrase overlap(substrate) kind=2 [word first]]]",
      "[sentence%s [clause part_of(span, substrate) [word]]]",
  };
  const auto answer = [&](const char* query, const char* reference) {
    char text[200];
    std::snprintf(text, sizeof text, query, reference);
    EXPECT_TRUE(run(std::string("SELECT ALL OBJECTS WHERE ") + text + " GO")) << errors();
    std::ostringstream printed;
    StrataOutput out(kCSUTF8, &printed, kOKConsole, 3);
    select().getResult()->getSheaf()->printConsole(&out);
    out.flush();
    return printed.str();
  };
  for (const char* query : queries) {
    const std::string kept = answer(query, " AS kept");
    EXPECT_GT(kept.size(), 1000u) << query;
    EXPECT_EQ(answer(query, ""), kept) << query;
  }
}

namespace {

// Runs out of memory once, at the first start monad that gives straws.
class OutOfMemoryOnce : public SiftHook {
 public:
  bool mayStart(bool&) override { return true; }
  void queryEnded(bool) override {}
  bool mayContinue(StrawList&) override {
    if (!thrown) {
      thrown = true;
      throw std::bad_alloc();
    }
    return true;
  }
  bool mayShowResult() override { return true; }
  void clean() override {}
  bool thrown = false;
};

}  // namespace

// A statement that runs out of memory fails with a clear error and frees what it
// built (the leak checker watches); the envelope still closes and the next
// statement runs.
TEST_F(SelectStatements, AStatementThatRunsOutOfMemoryFailsAndTheNextRuns) {
  addSmallCorpus();
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKCompactJSON, 3);
  env.m_pOut = &out;
  OutOfMemoryOnce hook;
  bool compiler_ok = true;
  EXPECT_TRUE(siftExecuteString(
      &env, "SELECT ALL OBJECTS WHERE [word] GO SELECT ALL OBJECTS WHERE [clause] GO",
      compiler_ok, true, false, &hook));
  env.m_pOut = nullptr;
  out.flush();
  EXPECT_TRUE(hook.thrown);
  EXPECT_FALSE(compiler_ok);
  const std::string text = stream.str();
  EXPECT_THAT(text, testing::StartsWith("{\"sift_results\":[{\"status_success\":false,"
                                       "\"error\":{\"error_source\":\"compiler\","
                                       "\"error_stage\":\"exec\""));
  EXPECT_THAT(text, testing::HasSubstr("\"error_message_compiler\":\"Out of memory: the "
                                       "statement needed more memory than could be had, and was "
                                       "given up.\\n\"}},"));
  EXPECT_THAT(text, testing::EndsWith("},{\"status_success\":true}]}\n"));
}

namespace {

// Fails once where the statement's result is printed, after its status: out of
// memory, or a statement failure.
class FailsWhilePrintingOnce : public SiftHook {
 public:
  explicit FailsWhilePrintingOnce(bool out_of_memory) : m_out_of_memory(out_of_memory) {}
  bool mayStart(bool&) override { return true; }
  void queryEnded(bool) override {}
  bool mayContinue(StrawList&) override { return true; }
  bool mayShowResult() override {
    if (!thrown) {
      thrown = true;
      if (m_out_of_memory) throw std::bad_alloc();
      throw StatementFailure("the result could not be shown.\n");
    }
    return true;
  }
  void clean() override {}
  bool thrown = false;

 private:
  bool m_out_of_memory;
};

}  // namespace

// A statement whose result cannot be printed fails with a clear error: nothing of
// its status or result is left in the output, what it built is freed (the leak
// checker watches), the envelope closes and the next statement runs.
TEST_F(SelectStatements, AFailureWhilePrintingAResultFailsItsStatementAndTheNextRuns) {
  addSmallCorpus();
  struct PrintCase {
    bool out_of_memory;
    eOutputKind kind;
    std::string start;  // to the error
    std::string error;
    std::string end;  // the second statement and the envelope's close
  };
  const std::string out_of_memory =
      "Out of memory: printing the result of the statement needed more memory than could be "
      "had, and was given up.";
  const std::string failure =
      "Printing the result of the statement failed: the result could not be shown.";
  const std::string json_start =
      "{\"sift_results\":[{\"status_success\":false,\"error\":{\"error_source\":\"compiler\","
      "\"error_stage\":\"exec\"";
  const std::string xml_start =
      "<sift_result><sift_progress>\n</sift_progress><status success=\"false\"/><error>"
      "<error_source source=\"compiler\"/><error_stage stage=\"exec\"/>";
  const std::string json_end = "\\n\"}},{\"status_success\":true}]}\n";
  const std::string xml_end =
      "</error_message_compiler></error></sift_result>\n<sift_result><sift_progress>\n"
      "</sift_progress><status success=\"true\"/><sheaf></sheaf></sift_result>\n</sift_results>\n";
  const std::vector<PrintCase> cases = {
      {true, kOKCompactJSON, json_start, out_of_memory, json_end},
      {false, kOKCompactJSON, json_start, failure, json_end},
      {true, kOKCompactXML, xml_start, out_of_memory, "\n" + xml_end},
      {false, kOKCompactXML, xml_start, failure, "\n" + xml_end},
  };
  for (const PrintCase& c : cases) {
    std::ostringstream stream;
    StrataOutput out(kCSUTF8, &stream, c.kind, 3);
    env.m_pOut = &out;
    FailsWhilePrintingOnce hook(c.out_of_memory);
    bool compiler_ok = true;
    // Under a hook a sheaf shows no straw (they went to the hook): the second
    // statement's result is an empty sheaf.
    EXPECT_TRUE(siftExecuteString(&env,
                                  "SELECT ALL OBJECTS WHERE [word pos=verb] GO "
                                  "SELECT ALL OBJECTS WHERE [clause] GO",
                                  compiler_ok, true, false, &hook));
    env.m_pOut = nullptr;
    out.flush();
    EXPECT_TRUE(hook.thrown);
    EXPECT_FALSE(compiler_ok);
    const std::string text = stream.str();
    const std::string shown = c.kind == kOKCompactXML ? text.substr(text.find("<sift_result>"))
                                                      : text;
    EXPECT_THAT(shown, testing::StartsWith(c.start)) << c.error;
    EXPECT_THAT(shown, testing::HasSubstr(c.error)) << c.error;
    EXPECT_THAT(shown, testing::EndsWith(c.end)) << c.error;
  }
}
