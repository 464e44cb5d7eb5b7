// Catalogue records: stored and computed features and their computed values.
#include "stratos/storage/infos.h"

#include <gtest/gtest.h>

#include <string>

#include "stratos/storage/monads.h"
#include "stratos/storage/strata_value.h"
#include "thrown_text.h"

// Checks how FeatureInfo works out from a feature's name whether it is stored or computed, and
// what follows from that: its type, the feature to fetch in its place and the name shown to the
// user. For computed features the type passed in gives way to the one that belongs to the kind.
// After the stored value is fetched, changeIntoComputedValue replaces it in place by the computed
// one, and it throws when the value is of the wrong kind.
TEST(FeatureInfo, ComputedKindFollowsTheNameWithoutRegardToCase) {
  struct Case {
    const char* name;
    eComputedFeatureKind kind;
  } cases[] = {{"self", kCFKSelf},
               {"SELF", kCFKSelf},
               {"First_Monad", kCFKFirstMonad},
               {"last_monad", kCFKLastMonad},
               {"MONAD_COUNT", kCFKMonadCount},
               {"monad_set_length", kCFKMonadSetLength},
               {"selfish", kCFKNone},
               {"monads", kCFKNone},
               {"first_monads", kCFKNone},
               {"", kCFKNone}};
  for (const Case& c : cases) {
    EXPECT_EQ(getComputedFeatureKind(c.name), c.kind) << c.name;
  }
}

TEST(FeatureInfo, ComputedMonadFeature) {
  // The type 0x10204 is ignored: the result is an integer, type 0, and what is fetched has type 5.
  // The empty parameter becomes "monads", while the spelling of the name and the default are kept.
  FeatureInfo first("First_Monad", "", 0x10204, "7");
  EXPECT_TRUE(first.getIsComputed());
  EXPECT_FALSE(first.getIsSelf());
  EXPECT_EQ(first.getComputedKind(), kCFKFirstMonad);
  EXPECT_EQ(first.getType(), 0);
  EXPECT_EQ(first.getRetrievedType(), 5);
  EXPECT_EQ(first.getParameterName(), "monads");
  EXPECT_EQ(first.getRetrievedFeatureName(), "monads");
  EXPECT_EQ(first.getHumanReadableFeatureName(), "First_Monad(monads)");
  EXPECT_EQ(first.getName(), "First_Monad");
  EXPECT_EQ(first.getDefaultValue(), "7");

  FeatureInfo length("monad_set_length", "clause_span", 5, "");
  EXPECT_EQ(length.getRetrievedFeatureName(), "clause_span");
  EXPECT_EQ(length.getHumanReadableFeatureName(), "monad_set_length(clause_span)");

  FeatureInfo copy(first);
  EXPECT_EQ(copy.getHumanReadableFeatureName(), "First_Monad(monads)");
  EXPECT_EQ(copy.getRetrievedType(), 5);
}

TEST(FeatureInfo, SelfAndStoredFeatures) {
  // Type 0 gives way to 3, and the parameter is remembered but plays no part in the names.
  FeatureInfo self("Self", "ignored", 0, "");
  EXPECT_TRUE(self.getIsSelf());
  EXPECT_TRUE(self.getIsComputed());
  EXPECT_EQ(self.getType(), 3);
  EXPECT_EQ(self.getRetrievedType(), 3);
  EXPECT_EQ(self.getRetrievedFeatureName(), "self");
  EXPECT_EQ(self.getHumanReadableFeatureName(), "self");
  EXPECT_EQ(self.getParameterName(), "ignored");

  FeatureInfo selfish("selfish", "", 0x30204, "red");
  EXPECT_FALSE(selfish.getIsComputed());
  EXPECT_EQ(selfish.getType(), 0x30204);
  EXPECT_EQ(selfish.getRetrievedType(), 0x30204);
  EXPECT_EQ(selfish.getRetrievedFeatureName(), "selfish");
  EXPECT_EQ(selfish.getHumanReadableFeatureName(), "selfish");
}

TEST(FeatureInfo, ChangeIntoComputedValue) {
  // The set is 3, 4, 5 and 9: first 3, last 9, four monads, and a length of 9 - 3 + 1 = 7 with the
  // gap counted in.
  SetOfMonads som(3, 5);
  som.add(9);
  struct Case {
    const char* name;
    int32_t result;
  } cases[] = {{"first_monad", 3}, {"last_monad", 9}, {"monad_count", 4}, {"monad_set_length", 7}};
  for (const Case& c : cases) {
    // Each case needs a fresh value, because the call overwrites the set with an integer.
    StrataValue value(som);
    FeatureInfo(c.name, "", 0, "").changeIntoComputedValue(value);
    EXPECT_EQ(value.getKind(), kEVInt) << c.name;
    EXPECT_EQ(value.getInt(), c.result) << c.name;
  }

  StrataValue text(std::string("unchanged"));
  // A stored feature leaves its value alone, and self accepts an integer and keeps it.
  FeatureInfo("gloss", "", 1, "").changeIntoComputedValue(text);
  EXPECT_EQ(text.getString(), "unchanged");
  StrataValue id(kEVInt, 42);
  FeatureInfo("self", "", 0, "").changeIntoComputedValue(id);
  EXPECT_EQ(id.getInt(), 42);
}

TEST(FeatureInfo, ChangeIntoComputedValueRefusesOtherKinds) {
  // An id_d value is refused for self even though the number would fit; the 2 in the message is
  // the number of its kind.
  StrataValue id(kEVID_D, 42);
  EXPECT_EQ(thrownText([&] { FeatureInfo("self", "", 0, "").changeIntoComputedValue(id); }),
            "StratosException:infos:170:ERROR: FeatureInfo::changeIntoComputedValue() called "
            "with left value\nwhich is not an integer, but 2\n");
  StrataValue number(kEVInt, 3);
  EXPECT_EQ(
      thrownText([&] { FeatureInfo("last_monad", "", 0, "").changeIntoComputedValue(number); }),
      "StratosException:infos:177:ERROR: FeatureInfo::changeIntoComputedValue() called with "
      "left value\nwhich is not a set of monads.\n");
  // Both values are unchanged after the exceptions, so the kind is checked before anything is
  // written.
  EXPECT_EQ(number.getInt(), 3);
  EXPECT_EQ(id.getKind(), kEVID_D);
}
