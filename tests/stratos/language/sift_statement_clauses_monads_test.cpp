// The checks of MONAD SET CALCULATION, id_d lists, the objects a written monad set
// selects, and WITH MAX RANGE, with their exact messages, over the query tests'
// database.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "query_testing.h"
#include "sift_statement_clauses.h"
#include "thrown_text.h"

namespace {

typedef std::vector<std::pair<monad_m, monad_m>> Ranges;

// A written set as the parser hands it over: the range written last at the head.
SiftMonadSetElement* written(const Ranges& ranges) {
  // Each new element takes the earlier ones as its tail, so for 2-5 and 9 the head is 9. The flag
  // is true for the last range alone, which is the head. No ranges give a null pointer.
  SiftMonadSetElement* head = nullptr;
  for (size_t i = 0; i < ranges.size(); ++i) {
    head = new SiftMonadSetElement(ranges[i].first, ranges[i].second, head,
                                   i + 1 == ranges.size());
  }
  return head;
}

// The text stops before the line with the offending range, which each test adds for itself.
const char kMonotonic[] =
    "Range in monad set must be monotonic (i.e., in 'A - B',\nB must be greater than or equal "
    "to A).\n";

// The storage layer whose lookups fail, once asked to, as a database failure does.
class FailingDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // While failing is set, the real lookup is not reached, so the output arguments keep the values
  // they had.
  bool objectID_DExists(id_d id, bool& result, id_d& type_id) override {
    return !failing && SQLite3StrataDB::objectID_DExists(id, result, type_id);
  }
  bool objectID_DExistsInType(id_d id, const std::string& type, bool& result) override {
    return !failing && SQLite3StrataDB::objectID_DExistsInType(id, type, result);
  }
  bool objectTypeExists(const std::string& name, bool& result, id_d& id, eObjectRangeType& range,
                        eMonadUniqueness& uniqueness) override {
    return !failing &&
           SQLite3StrataDB::objectTypeExists(name, result, id, range, uniqueness);
  }
  bool getLargestObjectLength(const std::string& type, eObjectRangeType range,
                              int32_t& length) override {
    return !failing && SQLite3StrataDB::getLargestObjectLength(type, range, length);
  }
  bool getObjectsHavingMonadsIn(std::string type, const SetOfMonads& monads,
                                eObjectRangeType range, Table& result) override {
    return !failing && SQLite3StrataDB::getObjectsHavingMonadsIn(type, monads, range, result);
  }

  // Off at the start, so that the fixture can set up its database, and switched by the tests at
  // the point where a stage should fail.
  bool failing = false;
};

typedef QueryDatabaseOf<FailingDB> FailingQueryDatabase;

}  // namespace

TEST(MonadSetChainElement, OperatorsApplyInWrittenOrderWithoutPrecedence) {
  // {1-10} DIFFERENCE {3-4} UNION {4}
  MonadSetChainElement calculation(
      written({{4, 4}}), kSOUnion,
      new MonadSetChainElement(written({{3, 4}}), kSODifference,
                               new MonadSetChainElement(written({{1, 10}}), kSONone, nullptr)));
  // Taken from left to right, 1-10 without 3-4 is 1-2 and 5-10, and the union with 4 then gives
  // 1-2 and 4-10. Had the union been done first, 4 would be missing from the result.
  SetOfMonads result;
  calculation.exec(result);
  EXPECT_EQ(result.toString(), " { 1-2, 4-10 } ");

  // The operator of an element joins its set to the result of the elements behind it. The first
  // operand has nothing behind it and therefore carries kSONone.
  MonadSetChainElement single(written({{2, 5}, {9, 9}}), kSONone, nullptr);
  SetOfMonads alone;
  single.exec(alone);
  EXPECT_EQ(alone.toString(), " { 2-5, 9 } ");

  MonadSetChainElement intersection(
      written({{4, 20}}), kSOIntersect,
      new MonadSetChainElement(written({{1, 10}}), kSONone, nullptr));
  SetOfMonads both;
  intersection.exec(both);
  EXPECT_EQ(both.toString(), " { 4-10 } ");
}

TEST(MonadSetChainElement, WeedChecksOperandsInWrittenOrder) {
  // Weeding needs neither of the two pointers passed as null here, so no database is opened.
  SiftExecEnv env(nullptr, nullptr);
  // Both operands are wrong: 6-5, written first, runs backwards, and 0-2 starts below 1. Only the
  // first is reported, so the weed goes to the tail before the head and stops there.
  MonadSetChainElement calculation(
      written({{0, 2}}), kSOUnion,
      new MonadSetChainElement(written({{6, 5}}), kSONone, nullptr));
  bool ok = true;
  calculation.weed(&env, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(env.m_pError->getError(), std::string(kMonotonic) + "The offending mse was 6-5.\n");
}

TEST(MonadSetChainElement, BrokenChainsThrow) {
  SiftExecEnv env(nullptr, nullptr);
  MonadSetChainElement no_set(nullptr, kSONone, nullptr);
  bool ok = true;
  EXPECT_THAT(thrownText([&] { no_set.weed(&env, ok); }),
              IsThrowText("StratosException", "sift_helper_classes", "m_set was 0"));
  // kSONone is an error on an element that has another behind it, as there are then two sets and
  // no way to join them. The value 7 stands for an operator that exec() does not know.
  for (auto c : {std::make_pair(kSONone, "kSONone found"),
                 std::make_pair(static_cast<eSetOperation>(7), "Unknown operator")}) {
    MonadSetChainElement chain(written({{1, 1}}), c.first,
                               new MonadSetChainElement(written({{2, 2}}), kSONone, nullptr));
    SetOfMonads result;
    EXPECT_THAT(thrownText([&] { chain.exec(result); }),
                IsThrowText("StratosException", "sift_helper_classes", c.second));
  }
}

TEST(ID_D, WeedRefusesNil) {
  SiftExecEnv env(nullptr, nullptr);
  // ID_DS = 10, NIL, 20
  ID_D ids(20, new ID_D(NIL, new ID_D(10, nullptr)));
  bool ok = true;
  ids.weed(&env, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(env.m_pError->getError(), "Cannot have NIL in the list of id_ds.\n");
  ID_D good(20, new ID_D(10, nullptr));
  // The flag is still false from the refused list, so the weed must set it to true itself.
  good.weed(&env, ok);
  EXPECT_TRUE(ok);
}

TEST_F(QueryDatabase, IdDListsAreCheckedAgainstTheObjects) {
  ID_D ids(10, new ID_D(2, nullptr));
  bool ok = false;
  // The check stores in each element the type of its object, which the type check afterwards
  // compares. Object 10 is a phrase and object 2 a word, so the list exists but is not of one
  // type.
  ASSERT_TRUE(ids.symbolObjectsExist(&env, ok)) << db.errorMessage();
  EXPECT_TRUE(ok);
  EXPECT_EQ(ids.getObjectTypeId(), phrase);
  EXPECT_EQ(ids.getNext()->getObjectTypeId(), word);
  ids.typeAllSameObjectType(&env, word, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Objects in id_d list are not all of the same type.\n");

  env.m_pError->clearError();
  // Written 98, 99, 3. Two objects are missing, but only 98, the first in written order, is
  // reported.
  ID_D missing(3, new ID_D(99, new ID_D(98, nullptr)));
  ASSERT_TRUE(missing.symbolObjectsExist(&env, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Object with id_d 98 does not exist.\n");

  env.m_pError->clearError();
  ID_D words(3, new ID_D(1, nullptr));
  // This form asks whether the objects exist in one given type. It must record that type in the
  // elements as well, since the type check that follows passes.
  ASSERT_TRUE(words.symbolObjectsExistInObjectType(&env, "word", word, ok));
  EXPECT_TRUE(ok);
  words.typeAllSameObjectType(&env, word, ok);
  EXPECT_TRUE(ok);
  ID_D mixed(10, new ID_D(1, nullptr));
  ASSERT_TRUE(mixed.symbolObjectsExistInObjectType(&env, "word", word, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Object with id_d 10 does not exist in object type word.\n");
}

TEST_F(QueryDatabase, ObjectsHavingMonadsGiveTheirIdDs) {
  ByMonads by_monads(written({{2, 2}, {4, 4}}));
  bool ok = false;
  // monads() builds the set from the written ranges, so it has to run before the objects are
  // fetched with that set.
  by_monads.monads(&env, ok);
  std::list<id_d> ids;
  ASSERT_TRUE(by_monads.getObjectIDDs(&env, "word", kSingleRangeObjects, ids))
      << db.errorMessage();
  EXPECT_EQ(ids, (std::list<id_d>{2, 4}));
}

TEST_F(FailingQueryDatabase, DatabaseFailuresEndTheChecksWithFalse) {
  db.failing = true;
  ID_D ids(1, nullptr);
  bool ok = true;
  // False means that the database failed, as opposed to a refusal, which returns true with the
  // flag cleared. The id_d checks and getObjectIDDs() add no text of their own, while MaxRange
  // below does.
  EXPECT_FALSE(ids.symbolObjectsExist(&env, ok));
  EXPECT_FALSE(ids.symbolObjectsExistInObjectType(&env, "word", word, ok));
  ByMonads by_monads(written({{1, 1}}));
  std::list<id_d> found;
  EXPECT_FALSE(by_monads.getObjectIDDs(&env, "word", kSingleRangeObjects, found));
  EXPECT_EQ(errors(), "");

  MaxRange max_range(new std::string("word"), new std::string("monads"));
  EXPECT_FALSE(max_range.symbol(&env, ok));
  EXPECT_EQ(errors(), "DB error checking existence of object type name 'word'.\n");

  env.m_pError->clearError();
  // The symbol stage has to succeed first, so the database works for that one call. The failure is
  // then met in monads(), which reads the largest length.
  db.failing = false;
  ASSERT_TRUE(max_range.symbol(&env, ok));
  db.failing = true;
  EXPECT_FALSE(max_range.monads(&env, ok));
  EXPECT_EQ(errors(),
            "Could not get largest object length for feature 'monads' on\nobject type name "
            "'word' .\n");
}

TEST(MaxRange, TheNumberFormsPassEveryStage) {
  SiftExecEnv env(nullptr, nullptr);
  MaxRange max_range(MAX_MONAD);
  bool ok = false;
  max_range.weed(&env, ok);
  EXPECT_TRUE(ok);
  // The stages share one signature, which lets the loop call them through member pointers, in the
  // order in which a statement runs them.
  for (bool (MaxRange::*stage)(SiftExecEnv*, bool&) :
       {&MaxRange::symbol, &MaxRange::type, &MaxRange::monads, &MaxRange::exec}) {
    ok = false;
    EXPECT_TRUE((max_range.*stage)(&env, ok));
    // The flag is lowered before each call, so symbol, type and monads must each raise it. exec()
    // is excused, and only its return value counts.
    EXPECT_TRUE(ok || stage == &MaxRange::exec);
  }
  EXPECT_EQ(max_range.getMaxRange(), MAX_MONAD);
  EXPECT_EQ(env.m_pError->getError(), "");
}

TEST_F(QueryDatabase, TheFeatureFormReadsTheLargestObjectLength) {
  MaxRange max_range(new std::string("phrase"), new std::string("Monads"));
  bool ok = false;
  ASSERT_TRUE(max_range.symbol(&env, ok));
  EXPECT_TRUE(ok);
  ASSERT_TRUE(max_range.type(&env, ok));
  EXPECT_TRUE(ok);
  // The range is not known until the monads stage has read the largest object length. Before that
  // it is 0, and a caller must not use it.
  EXPECT_EQ(max_range.getMaxRange(), 0);
  ASSERT_TRUE(max_range.monads(&env, ok)) << db.errorMessage();
  EXPECT_TRUE(ok);
  // The longest phrase in the test database spans 4 monads. Monads with a capital is accepted as
  // the feature's name.
  EXPECT_EQ(max_range.getMaxRange(), 4);
  EXPECT_EQ(errors(), "");
}

TEST_F(QueryDatabase, TheFeatureFormRefusesOtherFeaturesAndUnknownTypes) {
  MaxRange surface(new std::string("word"), new std::string("surface"));
  bool ok = true;
  ASSERT_TRUE(surface.symbol(&env, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(),
            "On the WITH MAX RANGE clause, the feature surface\nis not 'monads'. Other monad sets "
            "have not yet been implemented.\n");
  env.m_pError->clearError();
  // The type stage is run although the symbol stage refused the feature, to show that it refuses
  // it independently and with a text of its own.
  ASSERT_TRUE(surface.type(&env, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(),
            "On the WITH MAX RANGE clause, the feature surface\nis not of type 'SET OF MONADS'.\n");

  env.m_pError->clearError();
  MaxRange unknown(new std::string("clause"), new std::string("monads"));
  // The flag is false from the checks above and is raised again, so that the refusal seen below is
  // the one for the unknown type.
  ok = true;
  ASSERT_TRUE(unknown.symbol(&env, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Object type name 'clause' does not exist.\n");
}
