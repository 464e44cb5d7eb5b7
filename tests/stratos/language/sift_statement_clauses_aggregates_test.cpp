// The aggregate functions of GET AGGREGATE FEATURES: what their constructors refuse,
// their checks over a chain on the query tests' database, and what they accumulate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "query_testing.h"
#include "query_tree_builder.h"
#include "sift_statement_clauses.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/strata_value.h"
#include "thrown_text.h"

namespace {

// The alias gives these tests a suite name of their own while they run on the QueryDatabase
// fixture as it is, which supplies env, db, word and errors().
typedef QueryDatabase Aggregates;

// The values of every aggregate of the chain, head first.
std::vector<int64_t> valuesOf(const AggregateFeature& head) {
  std::vector<int64_t> values;
  for (const AggregateFeature* a = &head; a != nullptr; a = a->getNext()) {
    values.push_back(a->getValue());
  }
  return values;
}

// MIN, MAX, SUM, COUNT(*) and COUNT(frequency > 0), written in that order: the
// chain starts with the COUNT of the comparison.
std::unique_ptr<AggregateFeature> everyFunction() {
  AggregateFeature* chain = nullptr;
  std::vector<AggregateFeature*> written{
      new AggregateFeature(kAFMin, new std::string("frequency")),
      new AggregateFeature(kAFMax, new std::string("frequency")),
      new AggregateFeature(kAFSum, new std::string("frequency")),
      new AggregateFeature(kAFCountStar),
      new AggregateFeature(kAFCountFeatureComparison, qtb::compare("frequency", kGreaterThan, 0))};
  // Each aggregate is put in front of those before it, so the chain runs backwards: after MIN and
  // MAX it is MAX, MIN, and the COUNT of the comparison, written last, ends as the head. Expected
  // lists in the tests below follow that head-first order.
  for (AggregateFeature* aggregate : written) {
    aggregate->setNext(chain);
    chain = aggregate;
  }
  return std::unique_ptr<AggregateFeature>(chain);
}

}  // namespace

// Each construction is wrapped in a function so that it throws inside thrownText and not while the
// table is built. The null arguments are cast because a bare nullptr would fit both pointer
// constructors. The number that ends a message is the refused function's enum value, such as 0 for
// kAFMin.
TEST(AggregateFeatureConstruction, OtherFunctionsAndNullArgumentsThrow) {
  const struct {
    std::function<void()> make;
    std::string message;
  } cases[] = {
      {[] { AggregateFeature a(kAFMin); },
       "AggregateFeature(eAggregateFunction) called with illegal func = 0"},
      {[] { AggregateFeature a(kAFCountStar, new std::string("f")); },
       "AggregateFeature(eAggregateFunction, std::string *) called with illegal func = 3"},
      {[] { AggregateFeature a(kAFSum, static_cast<std::string*>(nullptr)); },
       "AggregateFeature(eAggregateFunction, std::string *) called with illegal std::string * "
       "== 0"},
      {[] { AggregateFeature a(kAFMax, qtb::compare("f", kEqual, 1)); },
       "AggregateFeature(eAggregateFunction, FeatureComparison *) called with illegal func = 1"},
      {[] { AggregateFeature a(kAFCountFeatureComparison, static_cast<FeatureComparison*>(nullptr)); },
       "AggregateFeature(eAggregateFunction, FeatureComparison *) called with illegal "
       "FeatureComparison * == 0"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(thrownText(c.make), IsThrowText("StratosException", "sift_helper_classes", c.message));
  }
}

TEST(AggregateFeatureConstruction, StartValuesAndFeatureNames) {
  std::unique_ptr<AggregateFeature> chain = everyFunction();
  // The counts and SUM start at 0, MAX at the smallest 32-bit integer and MIN at the largest, so
  // that the first value seen replaces either. The smallest is written as a subtraction because
  // 2147483648 by itself does not fit a 32-bit int.
  EXPECT_EQ(valuesOf(*chain), (std::vector<int64_t>{0, 0, 0, -2147483647 - 1, 2147483647}));
  std::vector<std::string> names;
  for (const AggregateFeature* a = chain.get(); a != nullptr; a = a->getNext()) {
    names.push_back(a->getFeatureName());
  }
  // COUNT(*) reads no feature and gives an empty name; the COUNT of a comparison gives the name of
  // the feature compared.
  EXPECT_EQ(names, (std::vector<std::string>{"frequency", "", "frequency", "frequency",
                                             "frequency"}));
}

TEST_F(Aggregates, AccumulateEveryObject) {
  // With no objects the start values remain. The lone -5 shows that MAX does not start from 0, and
  // it counts for COUNT(*) but not for frequency > 0. Of 3, 0 and 7 only two exceed 0, while the
  // sum is 10 and the minimum 0.
  const struct {
    std::vector<int32_t> frequencies;
    std::vector<int64_t> values;  // COUNT(f > 0), COUNT(*), SUM, MAX, MIN
  } cases[] = {
      {{}, {0, 0, 0, -2147483647 - 1, 2147483647}},
      {{-5}, {0, 1, -5, -5, -5}},
      {{3, 0, 7}, {2, 3, 10, 7, 0}},
      // The sum is added up in 64 bits.
      {{2147483647, 1}, {2, 2, 2147483648, 2147483647, 1}},
      {{-2147483647 - 1, -1}, {0, 2, -2147483649, -1, -2147483647 - 1}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<AggregateFeature> chain = everyFunction();
    bool ok = true;
    // The stages run in the order weed, symbol, type, and only then are the objects fed in. They
    // are called on the head alone; exec reaches the rest of the chain from there, as the values
    // of all five aggregates show.
    chain->weed(&env, ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(chain->symbol(&env, "word", word, ok) && ok) << errors();
    ASSERT_TRUE(chain->type(&env, ok) && ok) << errors();
    for (AggregateFeature* a = chain.get(); a != nullptr; a = a->getNext()) {
      // The index says where in an object's values the feature is found. The objects below carry
      // one value, so it is 0; COUNT(*), known by its empty name, gets -1.
      a->setFeatureIndex(a->getFeatureName().empty() ? -1 : 0);
    }
    for (int32_t frequency : c.frequencies) {
      PlacedObject object(1, SetOfMonads(1, 1), {StrataValue(kEVInt, frequency)});
      chain->exec(&env, object.object());
    }
    EXPECT_EQ(valuesOf(*chain), c.values);
  }
}

TEST_F(Aggregates, MinMaxAndSumNeedAnIntegerFeature) {
  // The rank feature carries the index flag beside its integer kind: the type check has to accept
  // an integer feature whether or not it is indexed.
  id_d indexed = 0;
  ASSERT_TRUE(db.createObjectType(
      "lemma", {FeatureInfo("rank", "", kFeatureKindInteger | kFeatureWithIndex, "0")},
      kSingleRangeObjects, kNonUniqueMonads, indexed));
  const struct {
    eAggregateFunction function;
    std::string type;
    id_d type_id;
    std::string feature;
    std::string error;
  } cases[] = {
      {kAFSum, "word", word, "frequency", ""},
      {kAFMin, "lemma", indexed, "rank", ""},
      {kAFMax, "word", word, "surface",
       "Error in aggregate function: feature with name surface\ndoes not have feature type "
       "INTEGER.\nThis is required by the aggregate function used."},
  };
  for (const auto& c : cases) {
    // The error text is compared whole, so what an earlier case left must not remain in it.
    env.m_pError->clearError();
    AggregateFeature aggregate(c.function, new std::string(c.feature));
    bool ok = true;
    ASSERT_TRUE(aggregate.symbol(&env, c.type, c.type_id, ok) && ok) << errors();
    // The two results are separate: a feature of the wrong type sets ok to false, while the call
    // still returns true because the database did not fail.
    EXPECT_TRUE(aggregate.type(&env, ok));
    EXPECT_EQ(ok, c.error.empty()) << c.feature;
    EXPECT_EQ(errors(), c.error);
  }
}

// The missing feature is at the head and the aggregate after it names one that exists, so the
// exact text shows that only the missing one is reported.
TEST_F(Aggregates, AMissingFeatureFailsTheSymbolStage) {
  AggregateFeature aggregate(kAFCountFeatureComparison, qtb::compare("nosuch", kEqual, 1));
  aggregate.setNext(new AggregateFeature(kAFSum, new std::string("frequency")));
  bool ok = true;
  EXPECT_TRUE(aggregate.symbol(&env, "word", word, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Feature nosuch does not exist on its enclosing object type.\n");
}
