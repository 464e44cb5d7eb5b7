// Object specifications and assignments: implicit object types and read-only
// features refused, missing and computed features, completion with defaults, type
// checks, range conditions on monad sets, the records of exec and new objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "query_testing.h"
#include "sift_statement_clauses.h"
#include "sift_written_objects.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"

namespace {

// Counts the id_ds it hands out.
class CountingDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;
  // Every call counts, even one that fails, because the counter goes up before the real draw is
  // made.
  bool getNextObjectID_D(id_d& id) override {
    ++drawn;
    return SQLite3StrataDB::getNextObjectID_D(id);
  }
  // Runs from the construction of the database, not from the call under test, so the single draw
  // that NewObjects expects also means that nothing drew an id_d before it.
  int drawn = 0;
};

// The tests drive object specs through the phases of a statement by hand: weed, resolving the
// feature indices, symbol, type, then monads. Features is the shared table: resolving writes a
// position in it into each assignment whose name it holds, and later phases look the feature up by
// that position. User errors come back through an ok flag and the text of errors(), apart from the
// bool that the phases return.
class ObjectSpecs : public QueryDatabaseOf<CountingDB> {
 protected:
  void SetUp() override {
    QueryDatabaseOf<CountingDB>::SetUp();
    // The order of this list fixes the indices the tests expect: surface 0, pos 1, tags 2,
    // frequency 3. The last string of each FeatureInfo is its default, so a word written without
    // values gets an empty surface, verb, no tags and 0.
    fillFeatureEnv(&env, features,
                   {{FeatureInfo("surface", "", kTestString, ""), new SiftType(kString, false, false)},
                    {FeatureInfo("pos", "", pos | kTestEnum, "verb"),
                     new SiftType(heap("part_of_speech"), false, false)},
                    {FeatureInfo("tags", "", pos | kTestListOfEnum, ""),
                     new SiftType(heap("part_of_speech"), true, false)},
                    {FeatureInfo("frequency", "", 0, "0"), new SiftType(kInteger, false)}});
  }

  // Names of a chain from its head, with each assignment's index.
  static std::vector<std::string> chainOf(const ObjectSpecBase& spec) {
    // An assignment whose name was not found keeps the index -1 and shows up as, for example,
    // self@-1.
    std::vector<std::string> names;
    for (const FeatureAssignment* item = spec.getAssignments(); item != nullptr;
         item = item->getNext()) {
      names.push_back(item->getName() + "@" + std::to_string(item->getIndex()));
    }
    return names;
  }

  FeatureEnv features;
};

// Next is the assignment written before this one, as the parser builds its chains, so nested calls
// read backwards: assign("b", y, assign("a", x)) stands for a written first and b second. The name
// and the value pass to the new assignment.
FeatureAssignment* assign(const std::string& name, Expression* value,
                          FeatureAssignment* next = nullptr) {
  return new FeatureAssignment(heap(name), value, next);
}

// A written monad set of the ranges in written order; the range written last heads it.
SiftMonadSetElement* written(const std::vector<std::pair<monad_m, monad_m>>& ranges) {
  // Without ranges the result stays null, which stands for an empty monad set.
  SiftMonadSetElement* head = nullptr;
  for (size_t i = 0; i < ranges.size(); ++i) {
    // Just the last element made gets the head flag, since deleting a flagged element frees the
    // whole chain and deleting another frees that element alone. For {1,3}, {5,5} the element 1-3
    // is made unflagged, then 5-5 is made flagged and points to it.
    head = new SiftMonadSetElement(ranges[i].first, ranges[i].second, head, i + 1 == ranges.size());
  }
  return head;
}

}  // namespace

TEST_F(ObjectSpecs, ImplicitObjectTypesAreRefused) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"ALL_M", "Cannot create object of type all_m, since this object type is a special object "
                "type, implicitly defined.\n"},
      {"pow_m", "Cannot create object of type pow_m, since this object type is a special object "
                "type, implicitly defined.\n"},
      {"Any_m", "Cannot create object of type any_m, since this object type is a special object "
                "type, implicitly defined.\n"},
      {"word", ""},
  };
  for (const auto& c : cases) {
    // The cases share one error object; without this the text of an earlier case would still stand
    // in front of the next.
    env.m_pError->clearError();
    ObjectSpec spec(heap(c.name), nullptr);
    bool ok = true;
    // The name is compared and reported in lower case, so Any_m is refused as any_m.
    spec.weedObjectTypeName(&env, ok);
    // An empty expected text marks a case that must be accepted.
    EXPECT_EQ(ok, *c.text == '\0') << c.name;
    EXPECT_EQ(errors(), c.text);
  }
}

TEST_F(ObjectSpecs, ReadOnlyFeaturesAreRefusedInWeed) {
  // Written: surface, First_Monad, self; the first problem met is reported.
  ObjectSpec spec(heap("word"),
                  assign("self", new Expression(1),
                         assign("First_Monad", new Expression(1),
                                assign("surface", new Expression(heap("x"), kExprString)))));
  bool ok = true;
  // The chain is headed by self, yet first_monad is the one reported: weeding goes from the
  // assignment written first and stops at the first refusal. It passes surface, then stops at
  // First_Monad, whose name is already in lower case.
  spec.weedFeatureAssignments(&env, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Cannot assign to feature 'first_monad', since this feature is read-only.\n");

  ObjectSpec none(heap("word"), nullptr);
  // The flag is still false from the spec above, so this also shows that weeding sets it to true
  // itself, even when there are no assignments.
  none.weedFeatureAssignments(&env, ok);
  EXPECT_TRUE(ok);
}

TEST_F(ObjectSpecs, EveryMissingFeatureIsReported) {
  ObjectSpec spec(heap("word"),
                  assign("alsonot", new Expression(2),
                         assign("surface", new Expression(heap("x"), kExprString),
                                assign("nothere", new Expression(1)))));
  // Has to come before the check for existence, which goes by the index: alsonot and nothere keep
  // -1, surface gets 0.
  spec.resolveFeatureIndices(features);
  bool exists = false;
  // Besides answering through exists, the lookup stores the id and the range type of the object
  // type in the spec, where the next lines read them.
  ASSERT_TRUE(spec.symbolObjectTypeExists(&env, exists));
  EXPECT_TRUE(exists);
  EXPECT_EQ(spec.getObjectTypeId(), word);
  EXPECT_EQ(spec.getRangeType(), kSingleRangeObjects);
  bool ok = true;
  // A missing feature turns ok false while the call itself still returns true; callers have to
  // look at both.
  ASSERT_TRUE(spec.symbolFeaturesExist(&env, features, ok));
  EXPECT_FALSE(ok);
  // Unlike weeding, this check does not stop at the first problem, and it goes from the head of
  // the chain, so the assignment written last is reported first.
  EXPECT_EQ(errors(), "Object type word does not have feature alsonot.\n"
                      "Object type word does not have feature nothere.\n");
}

TEST_F(ObjectSpecs, ComputedFeaturesCannotBeAssigned) {
  // Replaces the table made by SetUp with a smaller one that has a computed feature: frequency is
  // now at index 0 and self at 1.
  fillFeatureEnv(&env, features,
                 {{FeatureInfo("frequency", "", 0, "0"), new SiftType(kInteger, false)},
                  {FeatureInfo("self", "", 3, "0"), new SiftType(kID_D, false)}});
  ObjectSpec spec(heap("word"),
                  assign("self", new Expression(3), assign("frequency", new Expression(1))));
  spec.resolveFeatureIndices(features);
  bool ok = true;
  // The feature self is in the table, so the check for existence passes; the refusal has to come
  // from the separate check for computed features below.
  ASSERT_TRUE(spec.symbolFeaturesExist(&env, features, ok));
  EXPECT_TRUE(ok);
  ASSERT_TRUE(spec.symbolNoComputedFeatures(&env, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Feature self is a computed feature.  Cannot assign to a computed feature.\n");

  // Completion adds no assignment for a computed feature.
  ObjectSpec empty(heap("word"), nullptr);
  ASSERT_TRUE(empty.symbolAddDefaultAssignments(&env, features));
  EXPECT_EQ(chainOf(empty), (std::vector<std::string>{"frequency@0"}));
}

TEST_F(ObjectSpecs, DefaultsCompleteTheAssignments) {
  ObjectSpec spec(heap("word"), assign("frequency", new Expression(3)));
  spec.resolveFeatureIndices(features);
  // Needs the indices resolved: frequency is known to be assigned by its index 3, so no second
  // assignment is added for it. The other three are put in front one by one, surface first and
  // tags last, which leaves tags at the head.
  ASSERT_TRUE(spec.symbolAddDefaultAssignments(&env, features));
  // Each default is put in front, in the order of the features.
  EXPECT_EQ(chainOf(spec),
            (std::vector<std::string>{"tags@2", "pos@1", "surface@0", "frequency@3"}));

  bool ok = true;
  ASSERT_TRUE(spec.typeFeatureAssignments(&env, features, ok));
  ASSERT_TRUE(ok) << errors();
  std::list<FeatureInfo> records;
  // The default value field of a record carries the value assigned here, not the default of the
  // feature: frequency comes out with 3 although its default is 0. The list runs from the tail of
  // the chain to its head.
  ASSERT_TRUE(spec.makeFeatureInfoList(&env, features, records));
  std::vector<std::string> seen;
  for (const FeatureInfo& record : records) {
    seen.push_back(record.getName() + "|" + std::to_string(record.getType()) + "|" +
                   record.getDefaultValue());
  }
  // In written order, then the defaults; the enumeration default by its value.
  EXPECT_EQ(seen, (std::vector<std::string>{"frequency|0|3", "surface|1|",
                                            "pos|" + std::to_string(pos | 4) + "|2",
                                            "tags|" + std::to_string(pos | 12) + "|"}));
}

TEST_F(ObjectSpecs, ListsOfEnumerationsAreStoredByValue) {
  ObjectSpec spec(heap("word"),
                  assign("tags", new Expression(stringList({"adverb", "noun"}),
                                                kExprListOfIdentifier)));
  spec.resolveFeatureIndices(features);
  bool ok = true;
  ASSERT_TRUE(spec.typeFeatureAssignments(&env, features, ok));
  ASSERT_TRUE(ok);
  std::list<FeatureInfo> records;
  ASSERT_TRUE(spec.makeFeatureInfoList(&env, features, records));
  // No defaults were completed in this test, so the written assignment is the sole record.
  ASSERT_EQ(records.size(), 1u);
  // The constants keep their written order, adverb as 3 and noun as 1, with a space before the
  // first and after the last as well as between them.
  EXPECT_EQ(records.front().getDefaultValue(), " 3 1 ");
}

TEST_F(ObjectSpecs, TypeIncompatibility) {
  const struct {
    // Handed over to the spec that the loop makes for the case, which frees it.
    FeatureAssignment* assignments;
    const char* text;
  } cases[] = {
      {assign("frequency", new Expression(heap("many"), kExprString)),
       "There was type incompatibility between the feature frequency and its assignment "
       "'many'\n"},
      {assign("pos", new Expression(heap("pronoun"), kExprIdentifier)),
       "There was type incompatibility between the feature pos and its assignment 'pronoun'\n"},
      // The missing constant is reported, then the incompatibility with what was found.
      {assign("tags", new Expression(stringList({"noun", "bogus"}), kExprListOfIdentifier)),
       "Enumeration constant bogus does not exist for the enumeration part_of_speech.\n"
       "There was type incompatibility between the feature tags and its assignment ' 1 '\n"},
  };
  for (const auto& c : cases) {
    env.m_pError->clearError();
    ObjectSpec spec(heap("word"), c.assignments);
    // The type to check against is found through the index, so this cannot be left out.
    spec.resolveFeatureIndices(features);
    bool ok = true;
    // An incompatible value is an error of the user: the call returns true and the verdict is in
    // ok.
    ASSERT_TRUE(spec.typeFeatureAssignments(&env, features, ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ(errors(), c.text);
  }
}

TEST_F(ObjectSpecs, ObjectsOfCreateObjectsAreCheckedFromTheFirstWritten) {
  // Written: {1-2}; {0} with an unknown feature; {4} with self.
  ObjectSpecNoOT* second = nullptr;
  ObjectSpecNoOT* head = new ObjectSpecNoOT(
      written({{4, 4}}), 0, assign("self", new Expression(1)),
      second = new ObjectSpecNoOT(written({{0, 0}}), 0, assign("nothere", new Expression(1)),
                                  new ObjectSpecNoOT(written({{1, 2}}), 0, nullptr, nullptr)));
  // A failed ASSERT leaves the test at once, so the chain is freed by a destructor. It works on
  // its own copy of the pointer, because the function it calls sets the pointer it is given to
  // null.
  struct Chain {
    ObjectSpecNoOT* head;
    ~Chain() { deleteObjectSpecNoOTChain(head); }
  } chain{head};
  // The tail of the chain is the object written first, the one at {1-2}.
  ObjectSpecNoOT* first = second->getNext();
  bool ok = true;
  // Called on the head, but it begins with the object written first: {1-2} passes and {0} is
  // reported.
  head->weed(&env, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "All monads in a monad set must be positive (i.e., greater than or equal "
                      "to 1).\nThe offending mse was 0-0.\n");
  // Each object is linked to the one written after it.
  EXPECT_EQ(head->getPrevious(), nullptr);
  EXPECT_EQ(second->getPrevious(), head);
  EXPECT_EQ(first->getPrevious(), second);

  env.m_pError->clearError();
  // Resolves the whole chain from its head. The names nothere and self are not in the table and
  // keep the index -1.
  head->resolveFeatureIndices(features);
  // Each object is checked and then completed before the next one is looked at, so a failure
  // leaves the chain partly completed, as the two chains below show.
  ASSERT_TRUE(head->symbol(&env, "word", word, features, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Object type word does not have feature nothere.\n");
  // The object before the failing one got its defaults; the one after it was not visited.
  EXPECT_EQ(chainOf(*first),
            (std::vector<std::string>{"frequency@3", "tags@2", "pos@1", "surface@0"}));
  // Still without defaults and with its unknown feature unreported, which shows that checking
  // stopped at the object before it.
  EXPECT_EQ(chainOf(*head), (std::vector<std::string>{"self@-1"}));
}

TEST_F(ObjectSpecs, RangeTypeConditions) {
  const struct {
    eObjectRangeType range_type;
    SiftMonadSetElement* elements;
    const char* text;
  } cases[] = {
      {kSingleRangeObjects, written({{1, 3}, {5, 5}}),
       "Object type has been declared WITH SINGLE RANGE OBJECTS, yet the monad set\n"
       " { 1-3, 5 } \ndoes not have exactly one stretch of monads.\n"},
      {kSingleRangeObjects, written({{1, 3}}), ""},
      {kSingleRangeObjects, nullptr,
       "Object type has been declared WITH SINGLE RANGE OBJECTS, yet the monad set\n"
       " {  } \ndoes not have exactly one stretch of monads.\n"},
      {kSingleMonadObjects, written({{4, 4}}), ""},
      {kSingleMonadObjects, written({{4, 5}}),
       "Object type has been declared WITH SINGLE MONAD OBJECTS, yet the monad set\n"
       " { 4-5 } \ndoes not have exactly one monad.\n"},
      {kSingleMonadObjects, nullptr,
       "Object type has been declared WITH SINGLE MONAD OBJECTS, yet the monad set\n"
       " {  } \ndoes not have exactly one monad.\n"},
      {kMultipleRangeObjects, written({{1, 3}, {5, 5}}), ""},
  };
  for (const auto& c : cases) {
    env.m_pError->clearError();
    // The object written after the tested one is not examined when it fails.
    ObjectSpecNoOT* head =
        new ObjectSpecNoOT(written({{9, 9}}), 0, nullptr, new ObjectSpecNoOT(c.elements, 0, nullptr, nullptr));
    // Starts false so that a passing case proves the call sets it to true.
    bool ok = false;
    ASSERT_TRUE(head->monads(&env, c.range_type, ok));
    EXPECT_EQ(ok, *c.text == '\0') << c.text;
    EXPECT_EQ(errors(), c.text);
    // The object at {9} fits all three range types, so a failure can come from the tested object
    // alone. Its set is filled when the tested object passes and stays empty when that one fails,
    // since the check then ends before reaching it.
    EXPECT_EQ(head->getMonads().isEmpty(), !ok);
    deleteObjectSpecNoOTChain(head);
  }
}

// The objects of CREATE OBJECTS as the statement makes them: each with its written
// id_d or, written without one, the id_d that creating the objects one at a time in
// written order would give it, past those written before it and passing over those
// written after it, all from one draw; the assignments completed with the defaults.
TEST_F(ObjectSpecs, NewObjects) {
  // Written: id_d 100 at {1}; no id_d at {2-3} with values; id_d 101 at {5}.
  ObjectSpecNoOT* head = new ObjectSpecNoOT(
      written({{5, 5}}), 101, nullptr,
      new ObjectSpecNoOT(written({{2, 3}}), 0,
                         assign("frequency", new Expression(7),
                                assign("pos", new Expression(heap("noun"), kExprIdentifier))),
                         new ObjectSpecNoOT(written({{1, 1}}), 100, nullptr, nullptr)));
  // Takes the objects through the same phases as above, but as one collection; the order of the
  // calls below matters, since each builds on what the ones before it left in the objects.
  WrittenObjects objects;
  objects.addChain(head);
  bool ok = true;
  objects.weed(&env, ok);
  objects.resolveFeatureIndices(features);
  ASSERT_TRUE(objects.symbol(&env, "word", features, ok));
  ASSERT_TRUE(objects.type(&env, features, ok));
  ASSERT_TRUE(objects.monads(&env, kSingleRangeObjects, ok));
  ASSERT_TRUE(ok) << errors();

  // One draw serves the three objects. The second would get 101, the number after 100, but the
  // third was written with that one, so it gets 102.
  ASSERT_TRUE(objects.drawID_Ds(&env)) << errors();
  EXPECT_EQ(db.drawn, 1);
  std::vector<std::string> seen;
  ASSERT_TRUE(objects.writeInBatches(features, [&seen](const std::list<InstObject*>& batch) {
    for (const InstObject* object : batch) {
      SetOfMonads monads;
      object->getMonads(monads);
      // A set prints with a space on either side, which separates the id_d from the values. The
      // values follow in the order of the features, not of the assignments: 100 { 1 } ||2||0 is an
      // empty surface, verb as 2, no tags and frequency 0.
      std::string line = std::to_string(object->getID_D()) + monads.toString();
      for (int32_t i = 0; i < object->getFeatureCount(); ++i) {
        line += "|" + object->getFeature(i)->toString();
      }
      seen.push_back(line);
    }
    return true;
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"100 { 1 } ||2||0", "102 { 2-3 } ||1||7",
                                            "101 { 5 } ||2||0"}));
}
