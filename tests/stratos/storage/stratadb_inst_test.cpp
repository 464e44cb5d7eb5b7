// Retrieval into an Inst: the exact SQL of getInst and of the overlap form over
// a scripted connection, with the rows kept and dropped and the failure texts; then
// the same operations over real databases, checked against the objects created.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "checked_connection.h"
#include "stratadb_testing.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3conn.h"
#include "stratos/storage/strata_ffeatures.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_set_cache.h"
#include "thrown_text.h"

namespace {

typedef ScriptedConnection::Rows Rows;
typedef std::vector<std::string> Texts;

// These numbers go to getInst() as its monad set operation. It knows part_of and starts_in;
// kOverlap is passed to it to provoke the exception, and elsewhere selects
// getObjectsHavingMonadsIn(), which takes no operation.
constexpr int kPartOf = 0;
constexpr int kOverlap = 1;
constexpr int kStartsIn = 2;

// One object of an Inst as text: "id first..last" and, when it keeps a set with
// gaps, " {set}", then " feature=value" for each value.
Texts contents(Inst& inst) {
  // Objects come out in the order of the skip list, by first monad and not in the order of the
  // rows, so the expected texts in the tests are sorted that way.
  Texts out;
  const std::vector<std::string>& names = inst.getData()->getFeatureNames();
  for (SkipListConstIterator it = inst.getData()->getSkipList().begin(); it.hasNext();) {
    const InstObject* object = it.next();
    std::string text = std::to_string(object->getID_D()) + " " + std::to_string(object->first()) +
                       ".." + std::to_string(object->last());
    // Only an object that is not a single range shows its set, which makes a lost gap visible: 5-7
    // with 9 gives "5..9 { 5-7, 9 }", while 5-9 gives "5..9" alone.
    if (!object->isSingleRange()) {
      SetOfMonads som;
      object->getMonads(som);
      text += " " + strip(som.toString());
    }
    for (int32_t i = 0; i < object->getFeatureCount(); ++i) {
      text += " " + names[static_cast<size_t>(i)] + "=" + object->getFeature(i)->toString();
    }
    out.push_back(text);
  }
  return out;
}

// The compact form the objects table stores of a set written readably ("{ 5-7, 9 }").
std::string compact(const std::string& readable) {
  SetOfMonads som;
  som.fromString(readable);
  return som.toCompactString();
}

FeatureInfo feature(const std::string& name, FEATURE_TYPE type,
                    const std::string& parameter = std::string()) {
  return FeatureInfo(name, parameter, type, "");
}

// The retrieval statements among those the connection was given.
Texts retrievals(const ScriptedConnection& conn) {
  // The ten characters "SELECT OS." tell retrievals from catalogue and string set queries, so a
  // test can compare the former exactly without fixing how many lookups precede them.
  Texts out;
  for (const std::string& sql : conn.statements()) {
    if (sql.compare(0, 10, "SELECT OS.") == 0) {
      out.push_back(sql);
    }
  }
  return out;
}

// The layer over a scripted connection that knows one object type, word.
class ScriptedRetrieval : public ScriptedDatabase {
 protected:
  // flags: range type in bits 0 to 2, uniqueness in bits 3 to 6 (8 unique first monads).
  void declareWord(int32_t flags, int32_t largest_object_length) {
    // Two queries ask for the largest length: one for that column alone, the other together with
    // id and flags. Both answers carry the same number, so that the layer sees one consistent
    // type.
    conn->answer("SELECT largest_object_length", Rows{{std::to_string(largest_object_length)}});
    conn->answer("SELECT object_type_id",
                 Rows{{"65536", std::to_string(flags), std::to_string(largest_object_length)}});
  }

  // The monads of the database as handed to the calls. Whether a window is wide or narrow is
  // judged against this range, so 300..600 and 150..900 behave differently below.
  SetOfMonads all_m{1, 1000};
};

// The substrate 300..600 covers under a third of 1..1000, so a condition on first_monad goes into
// the SQL, joined to the parenthesised pre-query string. No monad test on the rows follows, and
// object 5 precedes 7 although its row came second.
TEST_F(ScriptedRetrieval, WindowWellInsideTheDatabaseIsAskedFromSQLAndEveryRowKept) {
  declareWord(1, 0);
  conn->answer("SELECT OS.", Rows{{"7", "850", "950", "3"}, {"5", "300", "310", "3"}});
  Inst inst(std::list<FeatureInfo>{feature("pos", 0)});
  ASSERT_TRUE(db.getInst("Word", 65536, SetOfMonads(300, 600), all_m, "OS.stf_pos = 3", nullptr,
                         {feature("pos", 0)}, "monads", kPartOf, &inst))
      << db.errorMessage();
  EXPECT_EQ(retrievals(*conn),
            Texts{"SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.stf_pos\n"
                  "FROM word_objects OS\n"
                  "WHERE  (OS.stf_pos = 3) AND \n"
                  "OS.first_monad>=300 AND OS.first_monad<=600"});
  // The monad condition chose the rows: 850..950 stays, though it ends after 600.
  EXPECT_EQ(contents(inst), (Texts{"5 300..310 pos=3", "7 850..950 pos=3"}));
  EXPECT_THROW(inst.getData()->add(nullptr, 1, 1), StratosException);  // frozen
}

// With 150..900 the SELECT has no condition and the rows are tested in the layer. Object 1 starts
// at 100 and fails both operations; 2 starts at 850 but ends at 950, so starts_in alone keeps it;
// 3 fills the window exactly and shows that both ends count as inside.
TEST_F(ScriptedRetrieval, WideWindowSelectsEverythingAndTestsRowsByOperation) {
  declareWord(1, 0);
  const Rows rows = {{"1", "100", "160"}, {"2", "850", "950"}, {"3", "150", "900"}};
  conn->answer("SELECT OS.", rows);
  const std::vector<std::pair<int, Texts>> cases = {{kPartOf, {"3 150..900"}},
                                                    {kStartsIn, {"3 150..900", "2 850..950"}}};
  for (const auto& c : cases) {
    conn->clearRecord();
    Inst inst(std::list<FeatureInfo>{});
    ASSERT_TRUE(db.getInst("word", 65536, SetOfMonads(150, 900), all_m, "", nullptr, {}, "monads",
                           c.first, &inst));
    EXPECT_EQ(retrievals(*conn), Texts{"SELECT OS.object_id_d, OS.first_monad, OS.last_monad\n"
                                       "FROM word_objects OS\n"});
    EXPECT_EQ(contents(inst), c.second) << "operation " << c.first;
  }
  // The exact range of the database: no test at all, and no WHERE.
  conn->clearRecord();
  Inst all(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getInst("word", 65536, all_m, all_m, "", nullptr, {}, "monads", kPartOf, &all));
  EXPECT_EQ(contents(all).size(), 3u);
  // An operation other than part_of and starts_in is a broken invariant once a row
  // needs the test; the statement is not left open.
  Inst bad(std::list<FeatureInfo>{});
  EXPECT_EQ(thrownText([&] {
              db.getInst("word", 65536, SetOfMonads(150, 900), all_m, "", nullptr, {}, "monads",
                         kOverlap, &bad);
            }),
            "StratosException:stratadb:7058:Unknown monad set operation in StrataDB::getInst.");
  EXPECT_FALSE(conn->hasRow());
}

// The flags fix which columns hold an object's monads: 0 means one column with the compact set, 1
// means first_monad and last_monad, 2 means first_monad alone. A feature other than monads is read
// from its own column, here stf_span.
TEST_F(ScriptedRetrieval, MonadColumnsFollowRangeTypeAndMonadSetFeature) {
  struct Case {
    int32_t flags;
    std::string monad_set_feature;
    std::list<FeatureInfo> features;
    std::string select;
    Rows rows;
    Texts objects;
  };
  // Value columns follow the monad columns and are selected again even when the same column is
  // already there. In the third case the row has six: 4, 5, 8 for the object, then 4 for self and
  // 5, 8 for first_monad. In the fourth, last_monad(span) reads the whole set and yields 30.
  const std::vector<Case> cases = {
      {0,
       "monads",
       {},
       "SELECT OS.object_id_d, OS.monads\n",
       Rows{{"4", compact("{ 5-7 }")}, {"6", compact("{ 5-7, 9 }")}},
       {"4 5..7", "6 5..9 { 5-7, 9 }"}},
      {2,
       "MONADS",
       {feature("self", 3)},
       "SELECT OS.object_id_d, OS.first_monad, OS.object_id_d\n",
       Rows{{"4", "5", "4"}},
       {"4 5..5 self=4"}},
      {1,
       "monads",
       {feature("self", 3), feature("first_monad", 0)},
       "SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.object_id_d, OS.first_monad, "
       "OS.last_monad\n",
       Rows{{"4", "5", "8", "4", "5", "8"}},
       {"4 5..8 self=4 first_monad(monads)=5"}},
      {1,
       "Span",
       {feature("last_monad", 0, "span")},
       "SELECT OS.object_id_d, OS.stf_span, OS.stf_span\n",
       Rows{{"4", compact("{ 20-22, 30 }"), compact("{ 20-22, 30 }")}},
       {"4 20..30 { 20-22, 30 } last_monad(span)=30"}},
  };
  for (const Case& c : cases) {
    // The layer takes ownership of the connection, so each case gets a new pair and no script or
    // cache carries over; fresh remains usable while layer lives.
    ScriptedConnection* fresh = new ScriptedConnection();
    TestSQLite3DB layer(std::unique_ptr<StrataConnection>(fresh), "strata", testKey());
    fresh->answer("SELECT object_type_id", Rows{{"65536", std::to_string(c.flags), "0"}});
    fresh->answer("SELECT OS.", c.rows);
    Inst inst(c.features);
    ASSERT_TRUE(layer.getInst("word", 65536, all_m, all_m, "", nullptr, c.features,
                              c.monad_set_feature, kPartOf, &inst))
        << layer.errorMessage();
    EXPECT_EQ(retrievals(*fresh), Texts{c.select + "FROM word_objects OS\n"});
    EXPECT_EQ(contents(inst), c.objects);
  }
}

// A window on span is tested against first_monad_stf_span, which goes with that feature's set; the
// object's own first_monad would select by the wrong monads. No rows are scripted, and an empty
// result is still success.
TEST_F(ScriptedRetrieval, AnotherMonadSetFeatureRestrictsItsFirstMonadColumn) {
  declareWord(1, 0);
  Inst inst(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getInst("word", 65536, SetOfMonads(300, 600), all_m, "", nullptr, {}, "span",
                         kPartOf, &inst));
  EXPECT_EQ(retrievals(*conn), Texts{"SELECT OS.object_id_d, OS.stf_span\n"
                                     "FROM word_objects OS\n"
                                     "WHERE OS.first_monad_stf_span>=300 AND "
                                     "OS.first_monad_stf_span<=600"});
}

// An empty set has 2100000000 as its first and 0 as its last monad. The condition built from them
// can hold for no row, so the SELECT runs as usual, returns nothing, and the Inst is frozen as
// after other successful retrievals.
TEST_F(ScriptedRetrieval, EmptySubstrateGivesAnEmptyFrozenInst) {
  declareWord(1, 0);
  conn->answer("SELECT OS.", Rows{});
  Inst inst(std::list<FeatureInfo>{});
  ASSERT_TRUE(
      db.getInst("word", 65536, SetOfMonads(), all_m, "", nullptr, {}, "monads", kPartOf, &inst));
  EXPECT_EQ(retrievals(*conn),
            Texts{"SELECT OS.object_id_d, OS.first_monad, OS.last_monad\nFROM word_objects OS\n"
                  "WHERE OS.first_monad>=2100000000 AND OS.first_monad<=0"});
  EXPECT_TRUE(contents(inst).empty());
  EXPECT_TRUE(inst.getData()->isFrozen());
}

TEST_F(ScriptedRetrieval, FailuresLeaveTheirTextsAndNoStatementOpen) {
  struct Case {
    std::string name;
    std::function<void(ScriptedConnection&)> script;
    std::string text;
  };
  // The substrate equals the whole database, so the statement ends without a WHERE and the
  // expected text needs no monad condition.
  const std::string sql =
      "SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.stf_pos\n"
      "FROM word_objects OS\n";
  // The texts build up from the inside out: a value that cannot be read leaves a line of
  // getFeatureValues and then one of getInst. After the layer's lines come a newline and the
  // connection's text, which is empty here unless a statement was refused.
  const std::vector<Case> cases = {
      {"refused", [](ScriptedConnection& c) { c.refuse("SELECT OS."); },
       "StrataDB::getInst: Query '\n" + sql + "\n' failed.\n\nscripted refusal"},
      {"NULL id",
       [](ScriptedConnection& c) {
         c.answer("SELECT OS.", Rows{{std::nullopt, "1", "2", "3"}});
       },
       "StrataDB::getInst: NULL VALUE EXCEPTION.\n\n"},
      {"NULL value",
       [](ScriptedConnection& c) {
         c.answer("SELECT OS.", Rows{{"1", "1", "2", std::nullopt}});
       },
       "StrataDB::getInst: NULL VALUE EXCEPTION.\n\n"},
      {"missing value column",
       [](ScriptedConnection& c) {
         c.answer("SELECT OS.", Rows{{"1", "1", "2"}});
       },
       "StrataDB::getFeatureValues: accessTuple() failed.\n"
       "StrataDB::getInst: accessTuple() failed.\n\n"},
      {"failed step",
       [](ScriptedConnection& c) {
         c.failStepAfter("SELECT OS.", Rows{{"1", "1", "2", "3"}});
       },
       "StrataDB::getInst: getNextTuple() failed.\n\n"},
      {"unknown type", [](ScriptedConnection& c) { c.refuse("SELECT object_type_id"); },
       "StrataDB::objectTypeExists: Query '\nSELECT object_type_id, object_type_flags, "
       "largest_object_length\nFROM object_types\nWHERE object_type_name = 'word'\n' failed.\n"
       "StrataDB::getOTObjectRangeType: checking whether word existed failed.\n"
       "StrataDB::getInst: getting range type of object type word failed.\n\n"
       "scripted refusal"},
  };
  for (const Case& c : cases) {
    ScriptedConnection* fresh = new ScriptedConnection();
    TestSQLite3DB layer(std::unique_ptr<StrataConnection>(fresh), "strata", testKey());
    // The failure is scripted before the ordinary answer for the object type. In the last case
    // both match the same query, and the refusal has to be the one that counts.
    c.script(*fresh);
    fresh->answer("SELECT object_type_id", Rows{{"65536", "1", "0"}});
    Inst inst(std::list<FeatureInfo>{feature("pos", 0)});
    EXPECT_FALSE(layer.getInst("word", 65536, SetOfMonads(1, 1000), all_m, "", nullptr,
                               {feature("pos", 0)}, "monads", kPartOf, &inst))
        << c.name;
    EXPECT_EQ(layer.getLocalError(), c.text) << c.name;
    EXPECT_FALSE(fresh->hasRow()) << c.name;
  }
}

TEST_F(ScriptedRetrieval, OverlapFailuresLeaveTheirTextsAndNoStatementOpen) {
  struct Case {
    std::string name;
    int32_t flags;  // of word: 1 single range objects, 2 | 8 unique single monads
    std::function<void(ScriptedConnection&)> script;
    std::string text;
  };
  // The prefixes name two routes: types with unique single monads are read by one method, which
  // reports alone, the others by an Exec method whose caller adds a second line, exec_failed.
  const std::string exec = "StrataDB::getObjectsHavingMonadsInExec: ";
  const std::string exec_failed =
      "StrataDB::getObjectsHavingMonadsIn: StrataDB::getObjectsHavingMonadsInExec() failed.\n";
  const std::string single = "StrataDB::getObjectsHavingMonadsInFromSingleUniqueMonadExec: ";
  // The lower bound is 8 and not 10 because word's largest object length is 3: an object that
  // starts at 8 can still reach 10, while one that starts at 7 ends at 9 at the latest.
  const std::string sql =
      "SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.stf_lemma\n"
      "FROM word_objects OS\nWHERE (first_monad<=20 AND first_monad>=8)";
  // An object of one monad cannot reach in from before the window, so the range is asked exactly:
  // 10 to 20.
  const std::string single_sql =
      "SELECT OS.object_id_d, OS.first_monad, OS.stf_lemma\n"
      "FROM word_objects OS\nWHERE (first_monad>=10 AND "
      "first_monad<=20)";
  // The string set is loaded before the SELECT, so its refusal leaves no text about the retrieval
  // statement. Rows with a missing column stop at different depths: without last_monad in the Exec
  // method, without the lemma first in getFeatureValues.
  const std::vector<Case> cases = {
      {"refused", 1, [](ScriptedConnection& c) { c.refuse("SELECT OS."); },
       exec + "Query '\n" + sql + "\n' failed.\n" + exec_failed + "\nscripted refusal"},
      {"NULL id", 1,
       [](ScriptedConnection& c) {
         c.answer("SELECT OS.", Rows{{std::nullopt, "9", "12", "1"}});
       },
       exec + "NULL VALUE EXCEPTION.\n" + exec_failed + "\n"},
      {"missing monad column", 1,
       [](ScriptedConnection& c) {
         c.answer("SELECT OS.", Rows{{"1", "9"}});
       },
       exec + "accessTuple() failed.\n" + exec_failed + "\n"},
      {"missing value column", 1,
       [](ScriptedConnection& c) {
         c.answer("SELECT OS.", Rows{{"1", "9", "12"}});
       },
       "StrataDB::getFeatureValues: accessTuple() failed.\n" + exec + "accessTuple() failed.\n" +
           exec_failed + "\n"},
      {"failed step", 1,
       [](ScriptedConnection& c) {
         c.failStepAfter("SELECT OS.", Rows{{"1", "9", "12", "1"}});
       },
       exec + "getNextTuple() failed.\n" + exec_failed + "\n"},
      {"string set not loaded", 1,
       [](ScriptedConnection& c) { c.refuse("SELECT id_d, string_value"); },
       "StrataDB::loadStringSetIntoCache: Query '\nSELECT id_d, string_value FROM "
       "word_stf_lemma_set\n' failed.\n"
       "StrataDB::getFeatureVectors: getting string set cache for word.lemma failed.\n"
       "StrataDB::getObjectsHavingMonadsIn: getting feature vectors failed.\n\nscripted refusal"},
      {"single monads refused", 2 | 8, [](ScriptedConnection& c) { c.refuse("SELECT OS."); },
       single + "Query '\n" + single_sql + "\n' failed.\n\nscripted refusal"},
      {"single monads NULL", 2 | 8,
       [](ScriptedConnection& c) {
         c.answer("SELECT OS.", Rows{{"1", std::nullopt, "1"}});
       },
       single + "NULL VALUE EXCEPTION.\n\n"},
      {"single monads missing column", 2 | 8,
       [](ScriptedConnection& c) { c.answer("SELECT OS.", Rows{{"1"}}); },
       single + "accessTuple() failed.\n\n"},
      {"single monads failed step", 2 | 8,
       [](ScriptedConnection& c) {
         c.failStepAfter("SELECT OS.", Rows{{"1", "10", "1"}});
       },
       single + "getNextTuple() failed.\n\n"},
      {"single monads string set not loaded", 2 | 8,
       [](ScriptedConnection& c) { c.refuse("SELECT id_d, string_value"); },
       "StrataDB::loadStringSetIntoCache: Query '\nSELECT id_d, string_value FROM "
       "word_stf_lemma_set\n' failed.\n"
       "StrataDB::getFeatureVectors: getting string set cache for word.lemma failed.\n"
       "getObjectsHavingMonadsInFromSingleUniqueMonadOT: getting feature vectors failed.\n\n"
       "scripted refusal"},
  };
  const std::list<FeatureInfo> features{feature("lemma", kFeatureKindString | kFeatureFromSet)};
  for (const Case& c : cases) {
    ScriptedConnection* fresh = new ScriptedConnection();
    TestSQLite3DB layer(std::unique_ptr<StrataConnection>(fresh), "strata", testKey());
    c.script(*fresh);
    fresh->answer("SELECT object_type_id", Rows{{"65536", std::to_string(c.flags), "3"}});
    fresh->answer("SELECT id_d, string_value", Rows{{"1", "amo"}});
    Inst inst(features);
    // The low three bits of the flags hold the range type: 2 | 8 is 10, and 10 & 7 gives 2, single
    // monads; 1 & 7 gives 1, single ranges. The 8 marks unique first monads.
    EXPECT_FALSE(layer.getObjectsHavingMonadsIn(
        "word", 65536, (c.flags & 7) == 2 ? kSingleMonadObjects : kSingleRangeObjects,
        SetOfMonads(10, 20), all_m, "", nullptr, features, "monads", &inst))
        << c.name;
    EXPECT_EQ(layer.getLocalError(), c.text) << c.name;
    EXPECT_FALSE(fresh->hasRow()) << c.name;
  }
}

TEST_F(ScriptedRetrieval, OverlapReportsALargestObjectLengthThatCannotBeHad) {
  // A schema without the catalogue column computes the length from the objects.
  conn->answer("SELECT schema_version", Rows{{"11"}});
  // useDatabase() makes the layer read the schema version, and the answer 11 sends the length
  // question to the objects table. The type row scripted next therefore has two columns and no
  // length.
  ASSERT_TRUE(db.useDatabase("words", testKey()));
  conn->answer("SELECT object_type_id", Rows{{"65536", "1"}});
  conn->refuse("SELECT object_id_d FROM word_objects LIMIT 1");
  Inst inst(std::list<FeatureInfo>{});
  EXPECT_FALSE(db.getObjectsHavingMonadsIn("word", 65536, kSingleRangeObjects, SetOfMonads(1, 5),
                                           all_m, "", nullptr, {}, "monads", &inst));
  // The same pair of lines and the connection's text occur twice because the length is asked for
  // twice before the retrieval gives up. Without it no lower bound can be set for objects that
  // reach into the substrate, so no retrieval statement may follow.
  const std::string failed_length =
      "StrataDB::objectTypeHasObjects: executing LIMIT select. failed.\n"
      "StrataDB::getLargestObjectLengthFromOT_objects: finding out whether object type had "
      "objects failed.\n";
  EXPECT_EQ(db.getLocalError(),
            failed_length + failed_length +
                "StrataDB::getObjectsHavingMonadsIn: getting largest object length failed.\n\n"
                "scripted refusalscripted refusal");
  EXPECT_TRUE(retrievals(*conn).empty());
}

// The second call reads a row with a gapped set and a string too long to be kept without an
// allocation, and then meets the frozen Inst. The exception must release what was built, which a
// run under a leak checker would show, and the statement has to be closed as well.
TEST_F(ScriptedRetrieval, AFrozenInstRefusesMoreObjectsWithoutLeakingTheirParts) {
  declareWord(0, 0);
  conn->answer("SELECT OS.",
               Rows{{"4", compact("{ 5-7, 9 }"), "a gloss longer than small strings"}});
  const std::list<FeatureInfo> features{feature("gloss", 1)};
  Inst inst(features);
  ASSERT_TRUE(
      db.getInst("word", 65536, all_m, all_m, "", nullptr, features, "monads", kPartOf, &inst));
  EXPECT_EQ(thrownText([&] {
              db.getInst("word", 65536, all_m, all_m, "", nullptr, features, "monads", kPartOf,
                         &inst);
            }),
            "StratosException:inst:126:Don't add anything after Inst is frozen!");
  EXPECT_FALSE(conn->hasRow());
  EXPECT_EQ(contents(inst).size(), 1u);
}

// Each call brings one bad name: the monad set feature in both forms, the object type, and a
// listed feature. The last is found while the feature columns are put together, so
// getFeatureVectors reports it and getInst adds its own line.
TEST_F(ScriptedRetrieval, NamesThatAreNoIdentifiersRunNoSQL) {
  declareWord(1, 0);
  const std::string bad = "span OS; DROP TABLE word_objects; --";
  Inst inst(std::list<FeatureInfo>{});
  EXPECT_FALSE(
      db.getInst("word", 65536, SetOfMonads(1, 5), all_m, "", nullptr, {}, bad, kPartOf, &inst));
  EXPECT_FALSE(db.getObjectsHavingMonadsIn("word", 65536, kSingleRangeObjects, SetOfMonads(1, 5),
                                           all_m, "", nullptr, {}, bad, &inst));
  EXPECT_FALSE(db.getObjectsHavingMonadsIn("word x", 65536, kSingleRangeObjects, SetOfMonads(1, 5),
                                           all_m, "", nullptr, {}, "monads", &inst));
  const std::list<FeatureInfo> features{feature("pos, 1", 0)};
  Inst with_features(features);
  EXPECT_FALSE(db.getInst("word", 65536, SetOfMonads(1, 5), all_m, "", nullptr, features, "monads",
                          kPartOf, &with_features));
  EXPECT_TRUE(retrievals(*conn).empty());
  EXPECT_EQ(
      db.getLocalError(),
      "StrataDB::getInst: '" + bad +
          "' is not a name that a table, column or index can "
          "carry.\n"
          "StrataDB::getObjectsHavingMonadsIn: '" +
          bad +
          "' is not a name that a table, "
          "column or index can carry.\n"
          "StrataDB::getObjectsHavingMonadsIn: 'word x' is not a name that a table, column or "
          "index can carry.\n"
          "StrataDB::getFeatureVectors: 'pos, 1' is not a name that a table, column or index "
          "can carry.\n"
          "StrataDB::getInst: getting feature vectors failed.\n\n");
}

// Rows carry set ids, not texts: object 10 has 2 and gets video, object 11 has 1 and gets amo. The
// set is read first because a second statement must not run while the SELECT stands on a row.
TEST_F(ScriptedRetrieval, FromSetStringsComeFromTheCacheLoadedBeforeTheSelect) {
  declareWord(2, 0);
  conn->answer("SELECT id_d, string_value FROM word_stf_lemma_set",
               Rows{{"1", "amo"}, {"2", "video"}});
  conn->answer("SELECT OS.", Rows{{"10", "1", "2"}, {"11", "2", "1"}}, 1);
  const std::list<FeatureInfo> features{feature("lemma", kFeatureKindString | kFeatureFromSet)};
  Inst inst(features);
  ASSERT_TRUE(
      db.getInst("word", 65536, all_m, all_m, "", nullptr, features, "monads", kPartOf, &inst))
      << db.errorMessage();
  EXPECT_EQ(contents(inst), (Texts{"10 1..1 lemma=video", "11 2..2 lemma=amo"}));

  // An id the set does not hold fails the call; the values built are freed.
  conn->answer("SELECT OS.", Rows{{"12", "3", "9"}}, 1);
  Inst missing(features);
  EXPECT_FALSE(
      db.getInst("word", 65536, all_m, all_m, "", nullptr, features, "monads", kPartOf, &missing));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::getFeatureValues: Getting string from set. failed.\n"
            "StrataDB::getInst: accessTuple() failed.\n\n");
}

// Ranges far apart get a SELECT each, so the objects between them are not read. With a largest
// length of 3 the lower bounds are 10 - 3 + 1 = 8 and 5000 - 3 + 1 = 4998.
TEST_F(ScriptedRetrieval, OverlapSplitsTheSubstrateIntoStretchesBoundedByTheLargestLength) {
  SetOfMonads all{1, 9000};
  declareWord(1, 3);
  // The patterns single out the two statements by their lower bounds. Object 1 is in both answers,
  // and 2 satisfies the SQL condition but ends at 9, one short of the substrate, to show that the
  // rows are still tested exactly.
  conn->answer("first_monad>=8)", Rows{{"1", "5", "12"}, {"2", "8", "9"}});
  conn->answer("first_monad>=4998)", Rows{{"3", "4999", "5001"}, {"1", "5", "12"}});
  SetOfMonads substrate(10, 20);
  substrate.add(5000, 5010);
  Inst inst(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("Word", 65536, kSingleRangeObjects, substrate, all, "",
                                          nullptr, {}, "monads", &inst))
      << db.errorMessage();
  EXPECT_EQ(retrievals(*conn),
            (Texts{"SELECT OS.object_id_d, OS.first_monad, OS.last_monad\nFROM word_objects OS\n"
                   "WHERE (first_monad<=20 AND first_monad>=8)",
                   "SELECT OS.object_id_d, OS.first_monad, OS.last_monad\nFROM word_objects OS\n"
                   "WHERE (first_monad<=5010 AND first_monad>=4998)"}));
  // 8..9 misses the substrate; 5..12 came twice and is kept once.
  EXPECT_EQ(contents(inst), (Texts{"1 5..12", "3 4999..5001"}));
  EXPECT_TRUE(inst.getData()->isFrozen());
}

// The gap from 3 to 999 does not split the substrate, unlike the far wider gap of the test before.
// The single stretch 1..1000 is the whole database, so the SQL cannot tell the objects apart and
// the test in the layer has to.
TEST_F(ScriptedRetrieval, OverlapHeadsCarryThePreQueryStringAndTheWholeRangeNoCondition) {
  declareWord(0, 2);
  conn->answer("SELECT OS.", Rows{{"1", compact("{ 1-2, 8 }")},
                                  {"2", compact("{ 3-4 }")},
                                  {"3", compact("{ 900-1000 }")}});
  SetOfMonads substrate(1, 2);
  substrate.add(1000);
  Inst inst(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kMultipleRangeObjects, substrate, all_m,
                                          "", nullptr, {}, "monads", &inst));
  // The stretch is all of 1..1000: no WHERE; the exact test drops 3-4.
  EXPECT_EQ(retrievals(*conn), Texts{"SELECT OS.object_id_d, OS.monads\nFROM word_objects OS\n"});
  EXPECT_EQ(contents(inst), (Texts{"1 1..8 { 1-2, 8 }", "3 900..1000"}));

  conn->clearRecord();
  Inst restricted(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kMultipleRangeObjects, substrate, all_m,
                                          "OS.stf_a = 1", nullptr, {}, "monads", &restricted));
  EXPECT_EQ(retrievals(*conn),
            Texts{"SELECT OS.object_id_d, OS.monads\nFROM word_objects OS\nWHERE (OS.stf_a = 1)"});

  conn->clearRecord();
  Inst other(std::list<FeatureInfo>{});
  // For Span the upper bound 1000 stays in the SQL but there is no lower one: the largest object
  // length, 2, measures the objects' own monads and says nothing about how far a span reaches.
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kMultipleRangeObjects, substrate, all_m,
                                          "OS.stf_a = 1", nullptr, {}, "Span", &other));
  EXPECT_EQ(retrievals(*conn), Texts{"SELECT OS.object_id_d, OS.stf_span\nFROM word_objects OS\n"
                                     "WHERE (OS.stf_a = 1) AND (first_monad_stf_span<=1000)"});
}

// A range of one monad becomes an equality, a longer one a pair of bounds, and each range has its
// own statement. No lower bound is moved back, since an object of a single monad starts where it
// overlaps.
TEST_F(ScriptedRetrieval, UniqueSingleMonadTypesAskForExactlyTheSubstratesMonads) {
  declareWord(2 | 8, 1);
  conn->answer("(first_monad=4)", Rows{{"40", "4", "x"}});
  conn->answer("(first_monad>=7", Rows{{"70", "7", "y"}, {"90", "9", "z"}});
  SetOfMonads substrate(4, 4);
  substrate.add(7, 9);
  const std::list<FeatureInfo> features{feature("surface", 1)};
  Inst inst(features);
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kSingleMonadObjects, substrate, all_m, "",
                                          nullptr, features, "monads", &inst));
  const std::string head =
      "SELECT OS.object_id_d, OS.first_monad, OS.stf_surface\n"
      "FROM word_objects OS\nWHERE ";
  EXPECT_EQ(retrievals(*conn),
            (Texts{head + "(first_monad=4)", head + "(first_monad>=7 AND first_monad<=9)"}));
  EXPECT_EQ(contents(inst), (Texts{"40 4..4 surface=x", "70 7..7 surface=y", "90 9..9 surface=z"}));
}

// A range that covers 1..1000, exactly or with room to spare, needs no monad condition. The rows
// are then tested by the layer: 1005 is dropped for 1..1000 and for 0..1001 alike, and object 40
// remains.
TEST_F(ScriptedRetrieval, UniqueSingleMonadTypesReadARangeCoveringTheDatabaseWithoutCondition) {
  declareWord(2 | 8, 1);
  // 1005 lies outside the database's monads, as an object would after a stale bound.
  conn->answer("FROM word_objects OS", Rows{{"40", "4", "x"}, {"90", "1005", "z"}});
  const std::list<FeatureInfo> features{feature("surface", 1)};
  const std::string head =
      "SELECT OS.object_id_d, OS.first_monad, OS.stf_surface\nFROM word_objects OS\n";
  struct Case {
    SetOfMonads substrate;
    std::string pre_query_string;
    Texts statements;
  };
  const std::vector<Case> cases = {
      {SetOfMonads(1, 1000), "", {head}},
      {SetOfMonads(0, 1001), "OS.stf_surface = 'x'", {head + "WHERE (OS.stf_surface = 'x')"}},
  };
  for (const Case& c : cases) {
    conn->clearRecord();
    Inst inst(features);
    ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kSingleMonadObjects, c.substrate, all_m,
                                            c.pre_query_string, nullptr, features, "monads",
                                            &inst));
    EXPECT_EQ(retrievals(*conn), c.statements);
    EXPECT_EQ(contents(inst), (Texts{"40 4..4 surface=x"}));
  }
}

// ---------------------------------------------------------------------------
// Over real databases, each statement checked against the one-statement rule.

typedef std::map<id_d, SetOfMonads> Objects;
typedef std::set<id_d> Ids;

// The ids an Inst holds, each checked to carry the monads it was created with.
Ids held(Inst& inst, const Objects& objects) {
  Ids ids;
  for (SkipListConstIterator it = inst.getData()->getSkipList().begin(); it.hasNext();) {
    const InstObject* object = it.next();
    SetOfMonads monads;
    object->getMonads(monads);
    // count() comes before at(), which would throw for an id that was not created and so end the
    // test without the message that names it.
    EXPECT_TRUE(objects.count(object->getID_D()) == 1 && monads == objects.at(object->getID_D()))
        << object->getID_D() << " " << monads.toString();
    ids.insert(object->getID_D());
  }
  return ids;
}

// Works out the expected ids in memory from a predicate on each object's monads, so that a
// retrieval is compared with the plain definition and not with another query.
template <class Pred>
Ids select(const Objects& objects, Pred pred) {
  Ids ids;
  for (const auto& object : objects) {
    if (pred(object.second)) ids.insert(object.first);
  }
  return ids;
}

// Works on a database made for the test. A type must be created before its objects, and
// allMonads() asked after them, since it returns the monads as they are at the time of the call.
class RealRetrieval : public FreshDatabase {
 protected:
  id_d createType(const std::string& name, eObjectRangeType range_type,
                  const std::list<FeatureInfo>& features = {},
                  eMonadUniqueness uniqueness = kNonUniqueMonads) {
    id_d id = 0;
    EXPECT_TRUE(db.createObjectType(name, features, range_type, uniqueness, id))
        << db.errorMessage();
    return id;
  }

  // Creates the object and notes its monads in objects.
  void create(const std::string& type, id_d type_id, eObjectRangeType range_type, id_d id,
              const SetOfMonads& monads, Objects& objects,
              const std::list<FeatureInfo>& values = {}) {
    // ASSERT leaves this helper only, not the test that called it, so after a failed creation the
    // object is not noted in objects but the caller goes on.
    ASSERT_TRUE(db.createObject(id, type, type_id, monads, range_type, values))
        << db.errorMessage();
    objects[id] = monads;
  }

  SetOfMonads allMonads() {
    SetOfMonads all_m;
    EXPECT_TRUE(db.getAll_m_1(all_m)) << db.errorMessage();
    return all_m;
  }
};

// The tests below rely on the connection to notice a statement that runs while a SELECT stands on
// a row. Here that is done on purpose, and EXPECT_NONFATAL_FAILURE passes only if the failure with
// that text is raised.
TEST_F(RealRetrieval, TheCheckedConnectionFailsAStatementIssuedInsideARowLoop) {
  createType("word", kSingleRangeObjects);
  ASSERT_TRUE(db.connection().execSelect("SELECT object_type_id FROM object_types"));
  ASSERT_TRUE(db.connection().hasRow());
  SetOfMonads all_m;
  EXPECT_NONFATAL_FAILURE(db.getAll_m_1(all_m), "while a SELECT still stood on a row");
  db.connection().finalize();
}

TEST_F(RealRetrieval, GetInstHoldsTheObjectsPartOfOrStartingInTheSubstrate) {
  for (eObjectRangeType range_type :
       {kMultipleRangeObjects, kSingleRangeObjects, kSingleMonadObjects}) {
    SCOPED_TRACE(range_type);
    const std::string type = "type" + std::to_string(range_type);
    id_d type_id = createType(type, range_type);
    Objects objects;
    for (int32_t i = 0; i < 150; ++i) {
      // 37 and 400 share no factor, so the 150 first monads all differ and are spread over 1..400
      // out of order. For i = 16 a range object is 193..221: 1 + 592 % 400 = 193, and 208 % 30
      // adds 28.
      monad_m first = 1 + (i * 37) % 400;
      monad_m last = range_type == kSingleMonadObjects ? first : first + (i * 13) % 30;
      SetOfMonads monads(first, last);
      // Every third object gets a gap of two monads after last and then a second range of three,
      // so that its outer bounds and its set differ.
      if (range_type == kMultipleRangeObjects && i % 3 == 0) {
        monads.add(last + 3, last + 5);
      }
      create(type, type_id, range_type, 100 + i, monads, objects);
    }
    const SetOfMonads all_m = allMonads();
    // The whole database and a window close to it are selected whole and the rows
    // tested; narrower windows (one monad, nothing) put a monad condition into the
    // SELECT, which keeps every object that starts in them.
    const std::vector<std::pair<SetOfMonads, bool>> substrates = {
        {all_m, false},
        {SetOfMonads(all_m.first() + 10, all_m.last() - 10), false},
        {SetOfMonads(100, 200), true},
        {SetOfMonads(150, 150), true},
        {SetOfMonads(), true}};
    for (const auto& entry : substrates) {
      const SetOfMonads& substrate = entry.first;
      SCOPED_TRACE(substrate.toString());
      // For the empty set these are 2100000000 and 0, so both predicates hold for nothing and the
      // expected ids are empty.
      const monad_m Sm = substrate.first();
      const monad_m Sn = substrate.last();
      Ids starting =
          select(objects, [&](const SetOfMonads& m) { return Sm <= m.first() && m.first() <= Sn; });
      Ids part_of =
          select(objects, [&](const SetOfMonads& m) { return Sm <= m.first() && m.last() <= Sn; });

      Inst starts_in(std::list<FeatureInfo>{});
      ASSERT_TRUE(db.getInst(type, type_id, substrate, all_m, "", nullptr, {}, "monads", kStartsIn,
                             &starts_in))
          << db.errorMessage();
      EXPECT_EQ(held(starts_in, objects), starting);

      // Under a monad condition part_of also holds the objects that start in the
      // window and end after it, which the Inst's window leaves out when walked.
      Inst inside(std::list<FeatureInfo>{});
      ASSERT_TRUE(
          db.getInst(type, type_id, substrate, all_m, "", nullptr, {}, "monads", kPartOf, &inside))
          << db.errorMessage();
      // The flag tells which answer part_of gives. For 100..200 the object 193..221 is held
      // although it ends after the window, since the SQL condition looks at first monads and no
      // test follows. For a wide window the layer tests the rows and drops objects that end too
      // late.
      EXPECT_EQ(held(inside, objects), entry.second ? starting : part_of);
    }
  }
}

TEST_F(RealRetrieval, OverlapFindsObjectsReachingIntoTheSubstrateAcrossItsStretches) {
  for (eObjectRangeType range_type : {kMultipleRangeObjects, kSingleRangeObjects}) {
    SCOPED_TRACE(range_type);
    const std::string type = "type" + std::to_string(range_type);
    id_d type_id = createType(type, range_type);
    Objects objects;
    for (int32_t i = 0; i < 400; ++i) {
      // 7919 shares no factor with 10000, so the 400 first monads differ and jump about the whole
      // range. The first range is up to 40 monads long, and every fourth object of the type with
      // gaps gets a second one further on.
      monad_m first = 1 + (i * 7919) % 10000;
      SetOfMonads monads(first, first + (i * 13) % 40);
      if (range_type == kMultipleRangeObjects && i % 4 == 0) {
        monads.add(monads.last() + 20, monads.last() + 25);
      }
      create(type, type_id, range_type, 1000 + i, monads, objects);
    }
    // Gaps around the substrate's ranges, and an object longer than the gap width.
    SetOfMonads gapped(1, 3);
    if (range_type == kMultipleRangeObjects) gapped.add(30, 32);
    // Object 10 is { 1-3, 30-32 } in the type with gaps: the substrate 10..20 lies in its gap and
    // must not find it. Object 11, 5..12, starts before 10 and must be found. Object 12 has 2891
    // monads, which pushes the lower bounds far back.
    create(type, type_id, range_type, 10, gapped, objects);
    create(type, type_id, range_type, 11, SetOfMonads(5, 12), objects);
    create(type, type_id, range_type, 12, SetOfMonads(2100, 4990), objects);
    const SetOfMonads all_m = allMonads();

    std::vector<SetOfMonads> substrates = {SetOfMonads(10, 20), all_m, SetOfMonads()};
    // The gaps in this substrate hold 4979, 989 and 3988 monads, so it has both neighbouring
    // ranges that may share a SELECT and ranges too far apart for one.
    SetOfMonads stretches(10, 20);
    stretches.add(5000, 5010);
    stretches.add(6000, 6001);
    stretches.add(9990, 9999);
    substrates.push_back(stretches);
    for (const SetOfMonads& substrate : substrates) {
      SCOPED_TRACE(substrate.toString());
      Inst inst(std::list<FeatureInfo>{});
      ASSERT_TRUE(db.getObjectsHavingMonadsIn(type, type_id, range_type, substrate, all_m, "",
                                              nullptr, {}, "monads", &inst))
          << db.errorMessage();
      EXPECT_EQ(held(inst, objects), select(objects, [&](const SetOfMonads& m) {
                  return SetOfMonads::overlap(m, substrate);
                }));
      EXPECT_TRUE(inst.getData()->isFrozen());
    }
  }
}

TEST_F(RealRetrieval, UniqueSingleMonadObjectsAreFoundAtExactlyTheSubstratesMonads) {
  id_d type_id = createType("token", kSingleMonadObjects, {}, kUniqueFirstMonads);
  Objects objects;
  // Objects stand at 1, 4, 7 and so on up to 499, with the monad plus 7 as id. The substrate meets
  // 4, 7 and the seven monads 100, 103 and on to 118, so nine ids are expected; 8 and 9 hold no
  // object.
  for (monad_m m = 1; m <= 500; m += 3) {
    create("token", type_id, kSingleMonadObjects, m + 7, SetOfMonads(m, m), objects);
  }
  SetOfMonads substrate(4, 4);
  substrate.add(7, 9);
  substrate.add(100, 120);
  Inst inst(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("token", type_id, kSingleMonadObjects, substrate,
                                          allMonads(), "", nullptr, {}, "monads", &inst))
      << db.errorMessage();
  EXPECT_EQ(held(inst, objects),
            select(objects, [&](const SetOfMonads& m) { return substrate.isMemberOf(m.first()); }));
}

TEST_F(RealRetrieval, AnotherSetOfMonadsFeatureServesAsTheObjectsMonads) {
  const std::list<FeatureInfo> declared{FeatureInfo("span", "", 5, "")};
  id_d type_id = createType("clause", kSingleRangeObjects, declared);
  Objects spans;
  Objects own;
  for (int32_t i = 0; i < 60; ++i) {
    // The objects' own monads run from 1 to 61 while the spans reach 593, so a retrieval that read
    // the wrong column would return other ids.
    SetOfMonads span(10 * i + 1, 10 * i + 3);
    if (i % 2 == 0) span.add(10 * i + 7);
    ASSERT_TRUE(db.createObject(100 + i, "clause", type_id, SetOfMonads(i + 1, i + 2),
                                kSingleRangeObjects, {FeatureInfo("span", "", 5, span.toString())}))
        << db.errorMessage();
    spans[100 + i] = span;
  }
  const SetOfMonads all_m = allMonads();
  // Spans start at 10 * i + 1, so those with i from 20 to 29 start within 200..300: ids 120 to
  // 129.
  SetOfMonads substrate(200, 300);
  Inst window(std::list<FeatureInfo>{});
  ASSERT_TRUE(
      db.getInst("clause", type_id, substrate, all_m, "", nullptr, {}, "span", kStartsIn, &window))
      << db.errorMessage();
  EXPECT_EQ(held(window, spans), select(spans, [&](const SetOfMonads& m) {
              return 200 <= m.first() && m.first() <= 300;
            }));

  SetOfMonads overlapped(105, 107);
  // Object 110 has { 101-103, 107 } and is met at 107, through the monad after its gap; 150 has {
  // 501-503, 507 } and is met at 501. Object 149 has 491-493, which ends before 499.
  overlapped.add(499, 506);
  Inst overlap(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("clause", type_id, kSingleRangeObjects, overlapped, all_m,
                                          "", nullptr, {}, "span", &overlap))
      << db.errorMessage();
  EXPECT_EQ(held(overlap, spans), (Ids{110, 150}));
}

TEST_F(RealRetrieval, ASetOfMonadsComparedForEqualityMatchesTheStoredSet) {
  const std::list<FeatureInfo> declared{FeatureInfo("span", "", 5, "")};
  id_d type_id = createType("clause", kSingleRangeObjects, declared);
  Objects objects;
  for (int32_t i = 0; i < 4; ++i) {
    // The spans differ just in their offset: i = 2 gives { 21-23, 27 }, the set wanted below, so
    // object 102 alone may match. Its own monads, 3..4, play no part.
    SetOfMonads span(10 * i + 1, 10 * i + 3);
    span.add(10 * i + 7);
    create("clause", type_id, kSingleRangeObjects, 100 + i, SetOfMonads(i + 1, i + 2), objects,
           {FeatureInfo("span", "", 5, span.toString())});
  }
  SetOfMonads wanted(21, 23);
  wanted.add(27);
  // The condition is a tree: a comparison in a factor, in a term, in the root. It is handed over
  // twice, as SQL text from getConstraints() and as the tree itself, so the root must live until
  // the call returns.
  std::unique_ptr<StrataFFeatures> root(db.newStrataFFeatures(
      nullptr, db.newStrataFTerm(nullptr, db.newStrataFFactor(db.newStrataComparison(
                                              "span", "", 5, "clause", type_id, kEqual,
                                              new StrataValue(wanted))))));
  const SetOfMonads all_m = allMonads();
  Inst inst(std::list<FeatureInfo>{});
  ASSERT_TRUE(db.getInst("clause", type_id, all_m, all_m, root->getConstraints(&db), root.get(), {},
                         "monads", kPartOf, &inst))
      << db.errorMessage();
  EXPECT_EQ(held(inst, objects), (Ids{102}));
}

TEST_F(RealRetrieval, FeatureValuesOfEveryKindAreReadIntoTheInst) {
  // createEnum() returns the id of the enumeration through pos. The feature types below are formed
  // by adding low bits to that id, so the enumeration comes before the object type.
  id_d pos = 0;
  ASSERT_TRUE(db.createEnum("part_of_speech", pos)) << db.errorMessage();
  for (const EnumConstInfo& constant :
       {EnumConstInfo("noun", 1, true), EnumConstInfo("verb", 2, false)}) {
    ASSERT_TRUE(db.CreateEnumConst(pos, "part_of_speech", constant)) << db.errorMessage();
  }
  const std::list<FeatureInfo> declared{
      FeatureInfo("case", "", 0, "0"),
      FeatureInfo("pos", "", pos | 4, "noun"),
      FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, ""),
      FeatureInfo("gloss", "", 1, ""),
      FeatureInfo("parents", "", 8, ""),
      FeatureInfo("tags", "", pos | 12, ""),
      FeatureInfo("antecedent", "", 3, "0"),
      FeatureInfo("span", "", 5, "")};
  id_d type_id = createType("word", kMultipleRangeObjects, declared);
  SetOfMonads monads(3, 4);
  monads.add(9);
  // The values include what is easily lost on the way: a negative number, apostrophes in both a
  // FROM SET and a plain string, lists with their outer spaces, and a set with a gap. The constant
  // is given by its number, 2, and comes back as that.
  ASSERT_TRUE(db.createObject(
      77, "word", type_id, monads, kMultipleRangeObjects,
      {FeatureInfo("case", "", 0, "-5"), FeatureInfo("pos", "", pos | 4, "2"),
       FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "am'o"),
       FeatureInfo("gloss", "", 1, "I 'love'"), FeatureInfo("parents", "", 8, " 4 5 "),
       FeatureInfo("tags", "", pos | 12, " 1 2 "), FeatureInfo("antecedent", "", 3, "12"),
       FeatureInfo("span", "", 5, "{ 2-3, 8 }")}))
      << db.errorMessage();

  std::list<FeatureInfo> features = declared;
  // self and the two computed features are asked for beyond the declared ones. The object's monads
  // { 3-4, 9 } give 3 as first_monad, and the span { 2-3, 8 } counts three monads.
  features.push_front(FeatureInfo("self", "", 3, ""));
  features.push_back(FeatureInfo("first_monad", "", 0, ""));
  features.push_back(FeatureInfo("monad_count", "span", 0, ""));
  Inst inst(features);
  ASSERT_TRUE(db.getInst("word", type_id, allMonads(), allMonads(), "", nullptr, features, "monads",
                         kPartOf, &inst))
      << db.errorMessage();
  const Texts expected{
      "77 3..9 { 3-4, 9 } self=77 case=-5 pos=2 lemma=am'o gloss=I 'love' "
      "parents= 4 5  tags= 1 2  antecedent=12 span= { 2-3, 8 }  "
      "first_monad(monads)=3 monad_count(span)=3"};
  EXPECT_EQ(contents(inst), expected);
  // The Inst keeps the strings it shares: the layer's caches may go first.
  ASSERT_TRUE(db.useDatabase("strata", testKey()));
  EXPECT_EQ(contents(inst), expected);
}

TEST_F(RealRetrieval, ThePreQueryStringOfARestrictionNarrowsTheSelect) {
  const std::list<FeatureInfo> declared{
      FeatureInfo("case", "", 0, "0"),
      FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")};
  id_d type_id = createType("word", kSingleMonadObjects, declared);
  Objects objects;
  const std::vector<std::string> lemmas = {"sum", "amo", "video"};
  for (int32_t i = 0; i < 30; ++i) {
    create("word", type_id, kSingleMonadObjects, 10 + i, SetOfMonads(i + 1, i + 1), objects,
           {FeatureInfo("case", "", 0, std::to_string(i % 4)),
            FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet,
                        lemmas[static_cast<size_t>(i % 3)])});
  }
  // case = 2 OR lemma = video, with an ordering of the FROM SET lemma refused.
  StrataFFeatures* left = db.newStrataFFeatures(
      nullptr, db.newStrataFTerm(nullptr, db.newStrataFFactor(db.newStrataComparison(
                                              "case", "", 0, "word", type_id, kEqual,
                                              new StrataValue(kEVInt, 2)))));
  std::unique_ptr<StrataFFeatures> root(db.newStrataFFeatures(
      left,
      db.newStrataFTerm(nullptr, db.newStrataFFactor(db.newStrataComparison(
                                     "lemma", "", kFeatureKindString | kFeatureFromSet, "word",
                                     type_id, kEqual, new StrataValue(std::string("video")))))));
  // A FROM SET column holds ids, whose order says nothing about that of the strings, so kLessThan
  // yields nullptr where kEqual yields a comparison.
  EXPECT_EQ(db.newStrataComparison("lemma", "", kFeatureKindString | kFeatureFromSet, "word",
                                   type_id, kLessThan, new StrataValue(std::string("video"))),
            nullptr);
  const std::string constraints = root->getConstraints(&db);
  // Each object has one monad, so lying in 5..25 and overlapping it mean the same, and both calls
  // must return the same ids.
  for (int operation : {kPartOf, kOverlap}) {
    Inst inst(std::list<FeatureInfo>{});
    const SetOfMonads all_m = allMonads();
    ASSERT_TRUE(operation == kPartOf
                    ? db.getInst("word", type_id, SetOfMonads(5, 25), all_m, constraints,
                                 root.get(), {}, "monads", kPartOf, &inst)
                    : db.getObjectsHavingMonadsIn("word", type_id, kSingleMonadObjects,
                                                  SetOfMonads(5, 25), all_m, constraints,
                                                  root.get(), {}, "monads", &inst))
        << db.errorMessage();
    // Monads 5..25 are i = 4 to 24. case = 2 holds for 6, 10, 14, 18 and 22, and video for 5, 8,
    // 11, 14, 17, 20 and 23; with 14 in both, eleven ids remain.
    Ids expected;
    for (int32_t i = 4; i < 25; ++i) {
      if (i % 4 == 2 || i % 3 == 2) expected.insert(10 + i);
    }
    EXPECT_EQ(held(inst, objects), expected) << operation;
  }
}

TEST_F(RealRetrieval, AFeaturePlanKeptGoesWithTheStringSetsItNames) {
  // A retrieval keeps what it works out for a feature list for the next one. A FROM
  // SET feature dropped and added again, here or through another connection, takes
  // the string sets that plan names with it: the next retrieval must read the new set.
  const FEATURE_TYPE from_set = kFeatureKindString | kFeatureFromSet;
  const std::list<FeatureInfo> lemma{FeatureInfo("lemma", "", from_set, "")};
  TestSQLite3DB other(checkedConnection(), "strata", testKey());
  ASSERT_TRUE(other.useDatabase(path, testKey())) << other.errorMessage();
  const std::vector<std::pair<std::string, TestSQLite3DB*>> changers = {{"here", &db},
                                                                        {"other", &other}};
  monad_m monad = 0;
  for (const auto& changer : changers) {
    SCOPED_TRACE(changer.first);
    const std::string type = "word_" + changer.first;
    const id_d type_id = createType(type, kSingleMonadObjects, lemma, kUniqueFirstMonads);
    Objects objects;
    ++monad;
    create(type, type_id, kSingleMonadObjects, 10, SetOfMonads(monad, monad), objects,
           {FeatureInfo("lemma", "", from_set, "amo")});
    const std::string object = "10 " + std::to_string(monad) + ".." + std::to_string(monad);
    auto read = [&] {
      Inst inst(lemma);
      const SetOfMonads all_m = allMonads();
      EXPECT_TRUE(db.getObjectsHavingMonadsIn(type, type_id, kSingleMonadObjects, all_m, all_m,
                                              "", nullptr, lemma, "monads", &inst))
          << db.errorMessage();
      return contents(inst);
    };
    // This first read is needed for the plan to exist; without it the second would have nothing
    // outdated to get wrong.
    EXPECT_EQ(read(), Texts{object + " lemma=amo"});
    TestSQLite3DB& layer = *changer.second;
    ASSERT_TRUE(layer.dropFeature(type, "lemma", from_set, type_id)) << layer.errorMessage();
    // The object was created with amo; once the feature is added anew it takes the new default,
    // novum. A plan that still named the old set could not return that text.
    ASSERT_TRUE(layer.addFeature(type, type_id, FeatureInfo("lemma", "", from_set, "novum")))
        << layer.errorMessage();
    EXPECT_EQ(read(), Texts{object + " lemma=novum"});
  }
}

TEST_F(RealRetrieval, FromSetStringsAreLookedUpAsTheRowsMeetThem) {
  const FEATURE_TYPE from_set = kFeatureKindString | kFeatureFromSet;
  const std::list<FeatureInfo> declared{FeatureInfo("lemma", "", from_set, "")};
  id_d type_id = createType("word", kSingleMonadObjects, declared, kUniqueFirstMonads);
  // More strings than are looked up one by one before the rest of the set is read.
  // They are numbered as they are added; the rows meet them from the highest number
  // down, then the lowest ones again.
  const int32_t kStrings = 1300;
  std::map<id_d, std::string> lemmas;
  std::map<id_d, monad_m> monads;
  auto add = [&](TestSQLite3DB& layer, id_d id, monad_m monad, const std::string& lemma) {
    ASSERT_TRUE(layer.createObject(id, "word", type_id, SetOfMonads(monad, monad),
                                   kSingleMonadObjects, {FeatureInfo("lemma", "", from_set, lemma)}))
        << layer.errorMessage();
    lemmas[id] = lemma;
    monads[id] = monad;
  };
  ASSERT_TRUE(db.beginTransaction());
  for (int32_t i = 0; i < kStrings; ++i) {
    // Object 10 + i stands at monad 1300 - i, so a walk by monad meets l1299 first and l0 at monad
    // 1300. The second loop gives l0 to l99 again to the objects at 1301 to 1400.
    add(db, 10 + i, kStrings - i, "l" + std::to_string(i));
  }
  for (int32_t i = 0; i < 100; ++i) {
    add(db, 10 + kStrings + i, kStrings + 1 + i, "l" + std::to_string(i));
  }
  ASSERT_TRUE(db.commitTransaction());
  auto expected = [&](const std::vector<id_d>& ids) {
    Texts texts;
    for (id_d id : ids) {
      const std::string monad = std::to_string(monads[id]);
      texts.push_back(std::to_string(id) + " " + monad + ".." + monad + " lemma=" + lemmas[id]);
    }
    return texts;
  };
  auto all_ids = [&] {
    // An Inst is walked by first monad, not by id, so the expected ids are sorted by monad; the
    // pairs do that because their first member is compared first.
    std::vector<std::pair<monad_m, id_d>> by_monad;
    for (const auto& entry : monads) by_monad.emplace_back(entry.second, entry.first);
    std::sort(by_monad.begin(), by_monad.end());
    std::vector<id_d> ids;
    for (const auto& entry : by_monad) ids.push_back(entry.second);
    return ids;
  };

  // Another connection to the file, with nothing cached.
  TestSQLite3DB reader(checkedConnection(), "strata", testKey());
  ASSERT_TRUE(reader.useDatabase(path, testKey())) << reader.errorMessage();
  const SetOfMonads all_m = allMonads();
  auto read = [&](TestSQLite3DB& layer, const SetOfMonads& substrate, const std::string& where,
                  bool overlap, Inst& inst) {
    return overlap ? layer.getObjectsHavingMonadsIn("word", type_id, kSingleMonadObjects,
                                                    substrate, all_m, where, nullptr, declared,
                                                    "monads", &inst)
                   : layer.getInst("word", type_id, substrate, all_m, where, nullptr, declared,
                                   "monads", kPartOf, &inst);
  };
  for (bool overlap : {false, true}) {
    SCOPED_TRACE(overlap);
    Inst few(declared);
    ASSERT_TRUE(read(reader, SetOfMonads(1, 3), "", overlap, few)) << reader.errorMessage();
    EXPECT_EQ(contents(few), expected({10 + kStrings - 1, 10 + kStrings - 2, 10 + kStrings - 3}));
  }
  // Only the strings met were read.
  std::string text;
  // String 600 belongs to none of the three rows, so finding it in the cache would mean that more
  // of the set had been read than the rows needed.
  EXPECT_FALSE(reader.getStringFromStringSetCache(type_id, "stf_lemma", 600, text));

  // Every string, the rest of the set read while the rows are.
  Inst all(declared);
  // The 1400 objects share 1300 strings. The last hundred rows carry strings met earlier in the
  // same walk, so the read covers repeated ids as well as new ones.
  ASSERT_TRUE(read(reader, all_m, "", false, all)) << reader.errorMessage();
  EXPECT_EQ(contents(all), expected(all_ids()));

  // A string looked up by its text for a condition, on a connection that met none.
  TestSQLite3DB other(checkedConnection(), "strata", testKey());
  ASSERT_TRUE(other.useDatabase(path, testKey())) << other.errorMessage();
  std::unique_ptr<StrataFFeatures> root(other.newStrataFFeatures(
      nullptr, other.newStrataFTerm(nullptr, other.newStrataFFactor(other.newStrataComparison(
                                                 "lemma", "", from_set, "word", type_id, kEqual,
                                                 new StrataValue(std::string("l7")))))));
  Inst seventh(declared);
  ASSERT_TRUE(read(other, all_m, root->getConstraints(&other), true, seventh))
      << other.errorMessage();
  // l7 was given out twice: to object 17 at monad 1293 and to object 1317 at monad 1308. The order
  // follows the monads, so 17 comes first.
  EXPECT_EQ(contents(seventh), expected({17, 10 + kStrings + 7}));

  // Strings added after the caches were filled, by this connection and another.
  add(reader, 5000, 2000, "alterum");
  add(db, 5001, 2001, "novum");
  // For reader the first string is its own and the second foreign; for other, both came from
  // elsewhere after it had looked up l7. all_m was taken before these objects existed, so the
  // substrate 2000..2001 lies outside the range passed as the database's.
  for (TestSQLite3DB* layer : {&reader, &other}) {
    Inst added(declared);
    ASSERT_TRUE(read(*layer, SetOfMonads(2000, 2001), "", false, added)) << layer->errorMessage();
    EXPECT_EQ(contents(added), expected({5000, 5001}));
  }

  // An id that the set does not hold fails the retrieval.
  ASSERT_TRUE(db.connection().execCommand(
      "UPDATE word_objects SET stf_lemma = 99999 WHERE first_monad = 2"));
  // Monad 2 belongs to object 1308, so the substrate 1..3 is sure to meet the altered row. The set
  // holds 1302 strings by now, numbered as they were added, and 99999 names none of them. Both
  // forms must report it.
  for (bool overlap : {false, true}) {
    Inst missing(declared);
    other.clearLocalError();
    EXPECT_FALSE(read(other, SetOfMonads(1, 3), "", overlap, missing)) << overlap;
    EXPECT_THAT(other.getLocalError(),
                ::testing::HasSubstr("Getting string from set. failed.\n"));
  }
}

}  // namespace
