// Retrieval into an Inst: the exact SQL of getInst and of the overlap form over
// a scripted connection, with the rows kept and dropped and the failure texts; then
// the same operations over real databases, checked against the objects created.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "inst.h"
#include "strata_value.h"
#include "stratadb_testing.h"
#include "string_set_cache.h"
#include "thrown_text.h"

namespace {

// A result is a list of rows of text cells, as the connection hands them over; std::nullopt in a
// cell stands for SQL NULL.
typedef ScriptedConnection::Rows Rows;
typedef std::vector<std::string> Texts;

// Codes for the operation argument of getInst. Rows can be tested by part_of and starts_in only;
// overlap is asked through getObjectsHavingMonadsIn, and passing its code to getInst throws as
// soon as a row needs the test.
constexpr int kPartOf = 0;
constexpr int kOverlap = 1;
constexpr int kStartsIn = 2;

// One object of an Inst as text: "id first..last" and, when it keeps a set with
// gaps, " {set}", then " feature=value" for each value.
Texts contents(Inst& inst) {
  // The lines come out in the order of the skip list, by first monad and then id_d, and not in the
  // order of the scripted rows. Expected texts must therefore be written sorted.
  Texts out;
  const std::vector<std::string>& names = inst.getData()->getFeatureNames();
  for (SkipListConstIterator it = inst.getData()->getSkipList().begin(); it.hasNext();) {
    const InstObject* object = it.next();
    std::string text = std::to_string(object->getID_D()) + " " + std::to_string(object->first()) +
                       ".." + std::to_string(object->last());
    if (!object->isSingleRange()) {
      SetOfMonads som;
      object->getMonads(som);
      text += " " + strip(som.toString());
    }
    for (int32_t i = 0; i < object->getFeatureCount(); ++i) {
      // Names and values run in parallel, so value i belongs to name i. The names are the readable
      // ones, which is why a computed feature prints as first_monad(monads).
      text += " " + names[static_cast<size_t>(i)] + "=" + object->getFeature(i)->toString();
    }
    out.push_back(text);
  }
  return out;
}

// The compact form the objects table stores of a set written readably ("{ 5-7, 9 }").
std::string compact(const std::string& readable) {
  // Going through SetOfMonads keeps the encoding out of the tests: they state a set readably, and
  // the library itself writes the cell that it must later read back.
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
  Texts out;
  for (const std::string& sql : conn.statements()) {
    // The prefix is exactly 10 characters long. It keeps the selects on objects and leaves out the
    // lookups of the type, of the largest length and of string sets, which the tests here do not
    // pin.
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
    // The largest length is read in two ways, by a statement of its own and as the third column of
    // the type's row, so both answers are scripted from the same argument and cannot disagree.
    conn->answer("SELECT largest_object_length",
                 Rows{{std::to_string(largest_object_length)}});
    conn->answer("SELECT object_type_id",
                 Rows{{"65536", std::to_string(flags), std::to_string(largest_object_length)}});
  }

  // The range of the whole database in most of these tests. How much of it the substrate covers
  // decides whether the condition on monads goes into the SQL: 300 to 600 does, while 150 to 900
  // is tested row by row.
  SetOfMonads all_m{1, 1000};
};

TEST_F(ScriptedRetrieval, WindowWellInsideTheDatabaseIsAskedFromSQLAndEveryRowKept) {
  declareWord(1, 0);
  // The rows arrive with the later object first, so the expected contents also show that the Inst
  // sorts them: 300..310 comes before 850..950.
  conn->answer("SELECT OS.", Rows{{"7", "850", "950", "3"}, {"5", "300", "310", "3"}});
  Inst inst(std::list<FeatureInfo>{feature("pos", 0)});
  ASSERT_TRUE(db.getInst("Word", 65536, SetOfMonads(300, 600), all_m, "OS.stf_pos = 3", nullptr,
                         {feature("pos", 0)}, "monads", kPartOf, &inst))
      << db.errorMessage();
  // The text is compared whole, with its two blanks after WHERE and the break after AND. The
  // caller wrote "Word", but the table name is built from the lower case form.
  EXPECT_EQ(retrievals(*conn),
            Texts{"SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.stf_pos\n"
                  "FROM word_objects OS\n"
                  "WHERE  (OS.stf_pos = 3) AND \n"
                  "OS.first_monad>=300 AND OS.first_monad<=600"});
  // The monad condition chose the rows: 850..950 stays, though it ends after 600.
  EXPECT_EQ(contents(inst), (Texts{"5 300..310 pos=3", "7 850..950 pos=3"}));
  EXPECT_THROW(inst.getData()->add(nullptr, 1, 1), StratosException);  // frozen
}

TEST_F(ScriptedRetrieval, WideWindowSelectsEverythingAndTestsRowsByOperation) {
  declareWord(1, 0);
  // Against the substrate 150 to 900, object 1 starts too early for both operations. Object 2
  // starts inside but ends at 950, so starts_in keeps it and part_of drops it. Object 3 fits
  // exactly and is kept by both.
  const Rows rows = {{"1", "100", "160"}, {"2", "850", "950"}, {"3", "150", "900"}};
  conn->answer("SELECT OS.", rows);
  const std::vector<std::pair<int, Texts>> cases = {{kPartOf, {"3 150..900"}},
                                                    {kStartsIn, {"3 150..900", "2 850..950"}}};
  for (const auto& c : cases) {
    // This forgets the statements recorded so far but not the scripted answers: the second round,
    // and the calls after the loop, still get the same three rows.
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
  // The substrate is narrower than the database, so the first row already needs the test and the
  // throw comes in the middle of reading. The check of hasRow below proves that the result was
  // closed on the way out.
  EXPECT_EQ(thrownText([&] {
              db.getInst("word", 65536, SetOfMonads(150, 900), all_m, "", nullptr, {}, "monads",
                         kOverlap, &bad);
            }),
            "StratosException:stratadb:7058:Unknown monad set operation in StrataDB::getInst.");
  EXPECT_FALSE(conn->hasRow());
}

TEST_F(ScriptedRetrieval, MonadColumnsFollowRangeTypeAndMonadSetFeature) {
  struct Case {
    int32_t flags;
    std::string monad_set_feature;
    std::list<FeatureInfo> features;
    std::string select;
    Rows rows;
    Texts objects;
  };
  // The four cases in turn. Range type 0 reads the whole set from one column, and a set without
  // gaps prints as a plain range. Type 2 reads only the first monad and uses it as the last too;
  // "MONADS" is matched without regard to case. Type 1 reads both ends, and computed features
  // repeat columns already selected. With another monad set feature its own column replaces the
  // monad columns, and last_monad(span) is worked out from that set: { 20-22, 30 } gives 30.
  const std::vector<Case> cases = {
      {0, "monads", {}, "SELECT OS.object_id_d, OS.monads\n",
       Rows{{"4", compact("{ 5-7 }")}, {"6", compact("{ 5-7, 9 }")}},
       {"4 5..7", "6 5..9 { 5-7, 9 }"}},
      {2, "MONADS", {feature("self", 3)}, "SELECT OS.object_id_d, OS.first_monad, OS.object_id_d\n",
       Rows{{"4", "5", "4"}}, {"4 5..5 self=4"}},
      {1, "monads", {feature("self", 3), feature("first_monad", 0)},
       "SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.object_id_d, OS.first_monad, "
       "OS.last_monad\n",
       Rows{{"4", "5", "8", "4", "5", "8"}}, {"4 5..8 self=4 first_monad(monads)=5"}},
      {1, "Span", {feature("last_monad", 0, "span")},
       "SELECT OS.object_id_d, OS.stf_span, OS.stf_span\n",
       Rows{{"4", compact("{ 20-22, 30 }"), compact("{ 20-22, 30 }")}},
       {"4 20..30 { 20-22, 30 } last_monad(span)=30"}},
  };
  for (const Case& c : cases) {
    // The layer owns the connection through the unique_ptr; the raw pointer is kept for scripting
    // and inspection and is valid only while the layer lives. A new pair for each case keeps the
    // flags of one case from reaching the next.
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

TEST_F(ScriptedRetrieval, AnotherMonadSetFeatureRestrictsItsFirstMonadColumn) {
  declareWord(1, 0);
  Inst inst(std::list<FeatureInfo>{});
  // The condition moves to the first monad column that belongs to span, because the object's own
  // first monad says nothing about where that set begins. No rows are scripted, so only the
  // statement is checked.
  ASSERT_TRUE(db.getInst("word", 65536, SetOfMonads(300, 600), all_m, "", nullptr, {}, "span",
                         kPartOf, &inst));
  EXPECT_EQ(retrievals(*conn), Texts{"SELECT OS.object_id_d, OS.stf_span\n"
                                     "FROM word_objects OS\n"
                                     "WHERE OS.first_monad_stf_span>=300 AND "
                                     "OS.first_monad_stf_span<=600"});
}

TEST_F(ScriptedRetrieval, EmptySubstrateGivesAnEmptyFrozenInst) {
  declareWord(1, 0);
  conn->answer("SELECT OS.", Rows{});
  Inst inst(std::list<FeatureInfo>{});
  // An empty set reports 2100000000 as its first monad and 0 as its last. Put into the usual
  // condition these make a range that no row can satisfy, so the empty substrate needs no special
  // path in the SQL.
  ASSERT_TRUE(db.getInst("word", 65536, SetOfMonads(), all_m, "", nullptr, {}, "monads", kPartOf,
                         &inst));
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
  // The substrate in these cases equals the range of the database, so the statement has no WHERE.
  // The refused case quotes this text in its message.
  const std::string sql = "SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.stf_pos\n"
                          "FROM word_objects OS\n";
  // The texts pile up from the innermost method outwards, one line for each, and what the
  // connection itself reported follows after an empty line. Thus a row of three cells where four
  // are selected fails first in getFeatureValues and then in getInst, while a NULL cell is
  // reported by getInst alone.
  const std::vector<Case> cases = {
      {"refused", [](ScriptedConnection& c) { c.refuse("SELECT OS."); },
       "StrataDB::getInst: Query '\n" + sql + "\n' failed.\n\nscripted refusal"},
      {"NULL id", [](ScriptedConnection& c) { c.answer("SELECT OS.", Rows{{std::nullopt, "1", "2", "3"}}); },
       "StrataDB::getInst: NULL VALUE EXCEPTION.\n\n"},
      {"NULL value",
       [](ScriptedConnection& c) { c.answer("SELECT OS.", Rows{{"1", "1", "2", std::nullopt}}); },
       "StrataDB::getInst: NULL VALUE EXCEPTION.\n\n"},
      {"missing value column",
       [](ScriptedConnection& c) { c.answer("SELECT OS.", Rows{{"1", "1", "2"}}); },
       "StrataDB::getFeatureValues: accessTuple() failed.\n"
       "StrataDB::getInst: accessTuple() failed.\n\n"},
      {"failed step",
       [](ScriptedConnection& c) { c.failStepAfter("SELECT OS.", Rows{{"1", "1", "2", "3"}}); },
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
    c.script(*fresh);
    // The ordinary answer for the type is given in each case. In the unknown type case it meets a
    // refusal of the same statement, scripted just before, and the refusal has to win.
    fresh->answer("SELECT object_type_id", Rows{{"65536", "1", "0"}});
    Inst inst(std::list<FeatureInfo>{feature("pos", 0)});
    EXPECT_FALSE(layer.getInst("word", 65536, SetOfMonads(1, 1000), all_m, "", nullptr,
                               {feature("pos", 0)}, "monads", kPartOf, &inst))
        << c.name;
    EXPECT_EQ(layer.getLocalError(), c.text) << c.name;
    EXPECT_FALSE(fresh->hasRow()) << c.name;
  }
}

TEST_F(ScriptedRetrieval, FromSetStringsComeFromTheCacheLoadedBeforeTheSelect) {
  declareWord(2, 0);
  // The objects table holds ids and this statement supplies the strings, so the row with value 2
  // must come out as video and the one with value 1 as amo.
  conn->answer("SELECT id_d, string_value FROM word_stf_lemma_set", Rows{{"1", "amo"}, {"2", "video"}});
  // The last argument lets this answer serve one time only, so that the second select below gets
  // its own rows instead of these.
  conn->answer("SELECT OS.", Rows{{"10", "1", "2"}, {"11", "2", "1"}}, 1);
  const std::list<FeatureInfo> features{feature("lemma", 1 | 0x200)};
  Inst inst(features);
  ASSERT_TRUE(db.getInst("word", 65536, all_m, all_m, "", nullptr, features, "monads", kPartOf,
                         &inst))
      << db.errorMessage();
  EXPECT_EQ(contents(inst), (Texts{"10 1..1 lemma=video", "11 2..2 lemma=amo"}));

  // An id the set does not hold fails the call; the values built are freed.
  conn->answer("SELECT OS.", Rows{{"12", "3", "9"}}, 1);
  // The set was answered with ids 1 and 2, and the new row asks for 9. The lookup fails inside
  // getFeatureValues, and getInst then reports the row as unreadable instead of keeping an object
  // without its value.
  Inst missing(features);
  EXPECT_FALSE(db.getInst("word", 65536, all_m, all_m, "", nullptr, features, "monads", kPartOf,
                          &missing));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::getFeatureValues: Getting string from set. failed.\n"
            "StrataDB::getInst: accessTuple() failed.\n\n");
}

TEST_F(ScriptedRetrieval, OverlapSplitsTheSubstrateIntoStretchesBoundedByTheLargestLength) {
  // This substrate reaches 5010, beyond the 1000 monads of the fixture, so the test brings a range
  // of its own.
  SetOfMonads all{1, 9000};
  declareWord(1, 3);
  // An object has at most 3 monads, so one that reaches monad 10 starts no earlier than 10 - 3 + 1
  // = 8, and for 5000 the bound is 4998. Each answer is keyed to its bound, which gives every
  // statement its own rows. The connection applies no condition itself, so 5..12 can be returned
  // by both.
  conn->answer("first_monad>=8)", Rows{{"1", "5", "12"}, {"2", "8", "9"}});
  conn->answer("first_monad>=4998)", Rows{{"3", "4999", "5001"}, {"1", "5", "12"}});
  // The gap from 20 to 5000 is wide enough to split the work into two statements. The gap between
  // 2 and 1000 in the next test is bridged by one.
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

TEST_F(ScriptedRetrieval, OverlapHeadsCarryThePreQueryStringAndTheWholeRangeNoCondition) {
  declareWord(0, 2);
  // Of these rows, the first meets the substrate at 1-2 and the third at 1000. The second lies
  // wholly in the gap, where only the comparison of the sets themselves can drop it.
  conn->answer("SELECT OS.", Rows{{"1", compact("{ 1-2, 8 }")}, {"2", compact("{ 3-4 }")},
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
  // The caller's condition is put in parentheses, so an OR inside it could not change what a
  // following AND applies to.
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kMultipleRangeObjects, substrate, all_m,
                                          "OS.stf_a = 1", nullptr, {}, "monads", &restricted));
  EXPECT_EQ(retrievals(*conn),
            Texts{"SELECT OS.object_id_d, OS.monads\nFROM word_objects OS\nWHERE (OS.stf_a = 1)"});

  conn->clearRecord();
  Inst other(std::list<FeatureInfo>{});
  // For span the range of the database is not taken as a bound, so the upper limit stays even
  // though it equals the last monad. There is no lower limit: the largest length is not used for
  // this column.
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kMultipleRangeObjects, substrate, all_m,
                                          "OS.stf_a = 1", nullptr, {}, "Span", &other));
  EXPECT_EQ(retrievals(*conn),
            Texts{"SELECT OS.object_id_d, OS.stf_span\nFROM word_objects OS\n"
                  "WHERE (OS.stf_a = 1) AND (first_monad_stf_span<=1000)"});
}

TEST_F(ScriptedRetrieval, UniqueSingleMonadTypesAskForExactlyTheSubstratesMonads) {
  // Single monads that are also unique by first monad: an object overlaps the substrate exactly
  // when its monad is in it. The conditions therefore follow the stretches themselves, with an
  // equality for 4 alone, and monads 5 and 6 are never asked for.
  declareWord(2 | 8, 1);
  conn->answer("(first_monad=4)", Rows{{"40", "4", "x"}});
  conn->answer("(first_monad>=7", Rows{{"70", "7", "y"}, {"90", "9", "z"}});
  SetOfMonads substrate(4, 4);
  substrate.add(7, 9);
  const std::list<FeatureInfo> features{feature("surface", 1)};
  Inst inst(features);
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", 65536, kSingleMonadObjects, substrate, all_m,
                                          "", nullptr, features, "monads", &inst));
  const std::string head = "SELECT OS.object_id_d, OS.first_monad, OS.stf_surface\n"
                           "FROM word_objects OS\nWHERE ";
  EXPECT_EQ(retrievals(*conn), (Texts{head + "(first_monad=4)",
                                      head + "(first_monad>=7 AND first_monad<=9)"}));
  EXPECT_EQ(contents(inst),
            (Texts{"40 4..4 surface=x", "70 7..7 surface=y", "90 9..9 surface=z"}));
}

}  // namespace
