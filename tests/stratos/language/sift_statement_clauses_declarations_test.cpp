// Feature declarations and updates: the checks stage by stage with their texts,
// implicit defaults, the catalogue records of declarations, and adding and dropping
// features through the storage layer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "query_testing.h"
#include "sift_statement_clauses.h"

namespace {

// Each item points to the one written before it, so next is the earlier declaration and the value
// returned is the new head. The chain is heap-built, and check() and records() delete it through
// its head alone.
FeatureDeclaration* declare(const std::string& name, SiftType* type, Expression* default_value,
                            FeatureDeclaration* next = nullptr) {
  return new FeatureDeclaration(heap(name), type, default_value, false, next);
}

SiftType* integerType() { return new SiftType(kInteger, false); }
SiftType* enumType(const std::string& name) { return new SiftType(heap(name), false, false); }

// The stages a declaration chain goes through in CREATE OBJECT TYPE, up to the first
// that clears the flag.
enum Stage { kWeed, kSymbol, kType, kPassed };

class Declarations : public QueryDatabase {
 protected:
  // Takes ownership of the chain, so a caller must not touch it afterwards. The result is the
  // first stage that clears ok, and the later stages are then not run. A test can therefore tell a
  // refusal by the symbol checks from one by the type checks.
  Stage check(FeatureDeclaration* chain) {
    std::unique_ptr<FeatureDeclaration> owned(chain);
    bool ok = true;
    chain->weed(&env, ok);
    if (!ok) {
      return kWeed;
    }
    // Two results are kept apart here: the return value tells whether the check could be carried
    // out, and ok holds its verdict on the declaration. A refused declaration still returns true.
    EXPECT_TRUE(chain->symbolEnumerationExists(&env, ok));
    // The default constant is looked up only in an enumeration known to exist. For a missing
    // enumeration the text therefore names the enumeration alone.
    if (ok) {
      EXPECT_TRUE(chain->symbolDefaultEnumConstExists(&env, ok));
    }
    if (!ok) {
      return kSymbol;
    }
    // The declared types are worked out before the defaults that are judged against them. This
    // step has no flag, so a refusal at this stage comes from the defaults.
    EXPECT_TRUE(chain->typeFeatureTypes(&env));
    EXPECT_TRUE(chain->typeDefaultValues(&env, ok));
    return ok ? kPassed : kType;
  }

  // The records of the chain after its checks, in chain order.
  std::list<FeatureInfo> records(FeatureDeclaration* chain) {
    // Owns the chain like check(), but skips the weed and symbol stages. The chain must be one
    // that would pass them.
    std::unique_ptr<FeatureDeclaration> owned(chain);
    bool ok = true;
    EXPECT_TRUE(chain->typeFeatureTypes(&env));
    EXPECT_TRUE(chain->typeDefaultValues(&env, ok));
    EXPECT_TRUE(ok) << errors();
    std::list<FeatureInfo> out;
    for (const FeatureDeclaration* item = chain; item != nullptr; item = item->getNext()) {
      // Each item adds its record to the same list, so the list has the order of the chain, which
      // is the reverse of the written order.
      EXPECT_TRUE(item->makeFeatureInfo(&env, out));
    }
    return out;
  }
};

}  // namespace

TEST_F(Declarations, RefusedDeclarations) {
  const struct {
    // A function instead of a finished chain: each chain is built only when its case runs, and
    // check() deletes it at the end of that case.
    std::function<FeatureDeclaration*()> chain;
    Stage stage;
    const char* text;
  } cases[] = {
      {[] { return declare("Self", integerType(), nullptr); },
       kWeed, "Feature 'Self' is implicitly declared and cannot be declared explicitly.\n"},
      // Written a, monad_count, first_monad: the first problem met is reported.
      {[] {
         // The head is first_monad, yet the text names monad_count, which was written earlier. The
         // weed must therefore deal with the rest of the chain before the item itself.
         return declare("first_monad", integerType(), nullptr,
                        declare("monad_count", integerType(), nullptr,
                                declare("a", integerType(), nullptr)));
       },
       kWeed, "Feature 'monad_count' is implicitly declared and cannot be declared explicitly.\n"},
      {[] {
         // The default value is weeded together with its declaration: monad 0 lies below the
         // smallest allowed monad, 1, so the range 0-2 is refused before any lookup in the
         // database.
         return declare("place", new SiftType(kSetOfMonads, false),
                        new Expression(new SiftMonadSetElement(0, 2, nullptr, true)));
       },
       kWeed, "All monads in a monad set must be positive (i.e., greater than or equal to 1).\n"
              "The offending mse was 0-2.\n"},
      {[] { return declare("mood", enumType("mood_t"), nullptr); },
       kSymbol, "Enumeration mood_t used as the type of feature mood does not exist.\n"},
      {[] { return declare("moods", new SiftType(heap("mood_t"), true, false), new Expression()); },
       kSymbol, "Enumeration mood_t used as the type of feature moods does not exist.\n"},
      {[] {
         // The enumeration exists here and only the constant is missing, so the first symbol check
         // passes and the second one clears the flag.
         return declare("pos", enumType("part_of_speech"),
                        new Expression(heap("pronoun"), kExprIdentifier));
       },
       kSymbol, "Enumeration constant pronoun does not exist in the enumeration part_of_speech "
                "used as the type of feature pos.\n"},
      {[] { return declare("frequency", integerType(), new Expression(heap("7"), kExprString)); },
       kType, "Feature frequency is not type-compatible with its default value.\n"},
      {[] {
         // Two lines are expected: the value check explains why -2 does not fit an id_d, then the
         // declaration adds its own line naming the feature.
         return declare("parent", new SiftType(kID_D, false), new Expression(-2));
       },
       kType, "You cannot assign a number below 0 to an id_d.\n"
              "Feature parent is not type-compatible with its default value.\n"},
  };
  for (const auto& c : cases) {
    // The cases share one environment, so the texts of the previous case must go before an exact
    // comparison can hold.
    env.m_pError->clearError();
    EXPECT_EQ(check(c.chain()), c.stage) << c.text;
    EXPECT_EQ(errors(), c.text);
  }
}

TEST_F(Declarations, RecordsWithDefaults) {
  // Declared in the order written below; the chain holds the last one first.
  FeatureDeclaration* chain = nullptr;
  // The previous head is passed as next, so count, written first, ends up last in the chain and in
  // the records.
  chain = declare("count", integerType(), nullptr, chain);
  chain = declare("gloss", new SiftType(kString, true, false), nullptr, chain);
  chain = declare("pos", enumType("part_of_speech"), nullptr, chain);
  chain = declare("case_", enumType("part_of_speech"),
                  new Expression(heap("adverb"), kExprIdentifier), chain);
  // The last argument is true here, but the code expected for a list of enumeration constants is
  // the same pos | 12 that it has without it.
  chain = declare("tags", new SiftType(heap("part_of_speech"), true, true), nullptr, chain);
  chain = declare("place", new SiftType(kSingleRangeObjects), nullptr, chain);
  chain = declare("parent", new SiftType(kID_D, true), new Expression(9), chain);
  std::vector<std::string> seen;
  // records() deletes the chain, so chain dangles from here on. The returned list lives until the
  // loop ends.
  for (const FeatureInfo& record : records(chain)) {
    seen.push_back(record.getName() + "|" + std::to_string(record.getType()) + "|" +
                   record.getDefaultValue());
  }
  // The codes are sums: parent is 3 for id_d plus 256, which gives 259, and gloss is 1 for string
  // plus 512, which gives 513. An enumeration feature carries the id of its enumeration, combined
  // with 4 for a single value or 12 for a list. Where no default was written the record holds an
  // implicit one: 0 for an integer, the empty text for a string or a list, an empty set for
  // monads, and the enumeration's default constant, verb.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "parent|259|9",
                      "place|5| {  } ",
                      "tags|" + std::to_string(pos | 12) + "|",
                      "case_|" + std::to_string(pos | 4) + "|adverb",
                      "pos|" + std::to_string(pos | 4) + "|verb",
                      "gloss|513|",
                      "count|0|0",
                  }));
}

TEST_F(Declarations, AnEnumerationWithoutDefaultConstant) {
  // createEnum() stores the new id here, and the constant is then added under that id.
  id_d bare = NIL;
  ASSERT_TRUE(db.createEnum("bare", bare));
  ASSERT_TRUE(db.CreateEnumConst(bare, "bare", EnumConstInfo("only", 1, false)));
  // The symbol stage passes, since the enumeration exists and no constant was written that could
  // be missing. The refusal comes only when the type stage looks for the implicit default: the
  // single constant was created with its default flag false.
  EXPECT_EQ(check(declare("b", enumType("bare"), nullptr)), kType);
  EXPECT_EQ(errors(), "The specified default enumeraiton constant does not exist for the "
                      "enumeration of feature b.\n");
}

TEST_F(Declarations, UpdateChecks) {
  const struct {
    // A FeatureUpdate made from a name removes that feature, and one made from a declaration adds
    // it. As with declarations, the second argument is the update written before.
    std::function<FeatureUpdate*()> chain;
    Stage stage;
    const char* text;
  } cases[] = {
      {[] { return new FeatureUpdate(heap("first_monad"), nullptr); },
       kWeed, "Cannot remove feature 'first_monad'.\n"},
      {[] {
         return new FeatureUpdate(declare("monad_set_length", integerType(), nullptr), nullptr);
       },
       kWeed,
       "Feature 'monad_set_length' is implicitly declared and cannot be declared explicitly.\n"},
      {[] { return new FeatureUpdate(heap("mood"), nullptr); },
       kSymbol, "Feature mood does not exist for removal.\n"},
      {[] { return new FeatureUpdate(declare("surface", integerType(), nullptr), nullptr); },
       kSymbol, "Feature surface exists already.  Cannot add again.\n"},
      // Each item is judged against the database before the statement.
      {[] {
         // The removal is written first, but it does not make room for the addition: frequency is
         // still in the database when both are checked.
         return new FeatureUpdate(declare("frequency", integerType(), nullptr),
                                  new FeatureUpdate(heap("frequency"), nullptr));
       },
       kSymbol, "Feature frequency exists already.  Cannot add again.\n"},
      {[] {
         // Both items pass the existence check, because frequency can be removed and mood is new.
         // It is the enumeration check after it that refuses mood_t.
         return new FeatureUpdate(declare("mood", enumType("mood_t"), nullptr),
                                  new FeatureUpdate(heap("frequency"), nullptr));
       },
       kSymbol, "Enumeration mood_t used as the type of feature mood does not exist.\n"},
      {[] {
         return new FeatureUpdate(
             declare("note", integerType(), new Expression(heap("n"), kExprString)), nullptr);
       },
       kType, "Feature note is not type-compatible with its default value.\n"},
  };
  for (const auto& c : cases) {
    env.m_pError->clearError();
    std::unique_ptr<FeatureUpdate> chain(c.chain());
    bool ok = true;
    Stage stage = kPassed;
    // The stages are spelled out here because an update has its own symbol checks: existence in
    // the object type first, then the enumerations of added features.
    chain->weed(&env, ok);
    if (!ok) {
      stage = kWeed;
    } else {
      // Existence is judged within the object type whose id is passed, here word.
      ASSERT_TRUE(chain->symbolFeatureExistence(&env, ok, word));
      if (ok) {
        ASSERT_TRUE(chain->symbolEnumerations(&env, ok));
      }
      // One test serves both symbol checks, as the second runs only if the first left the flag
      // set.
      if (!ok) {
        stage = kSymbol;
      } else {
        ASSERT_TRUE(chain->typeFeatureTypes(&env));
        ASSERT_TRUE(chain->typeDefaultValues(&env, ok));
        stage = ok ? kPassed : kType;
      }
    }
    EXPECT_EQ(stage, c.stage) << c.text;
    EXPECT_EQ(errors(), c.text);
  }
}

TEST_F(Declarations, UpdatesApplyInWrittenOrder) {
  // Written: REMOVE frequency; ADD note : STRING FROM SET DEFAULT "none"; ADD rank.
  std::unique_ptr<FeatureUpdate> chain(new FeatureUpdate(
      declare("rank", integerType(), nullptr),
      new FeatureUpdate(declare("note", new SiftType(kString, true, false),
                                new Expression(heap("none"), kExprString)),
                        new FeatureUpdate(heap("frequency"), nullptr))));
  // All the checks come before exec(), as in a real statement. The flag is read once, after the
  // last of them.
  bool ok = true;
  chain->weed(&env, ok);
  ASSERT_TRUE(chain->symbolFeatureExistence(&env, ok, word));
  ASSERT_TRUE(chain->symbolEnumerations(&env, ok));
  ASSERT_TRUE(chain->typeFeatureTypes(&env));
  ASSERT_TRUE(chain->typeDefaultValues(&env, ok));
  ASSERT_TRUE(ok) << errors();
  ASSERT_TRUE(chain->exec(&env, "word", word)) << db.errorMessage();

  std::list<FeatureInfo> features;
  // The features are read back from the database and not from the chain, so the test sees what was
  // really stored.
  ASSERT_TRUE(db.getFeaturesForObjectType(word, features));
  std::vector<std::string> names;
  for (const FeatureInfo& feature : features) {
    names.push_back(feature.getName() + "=" + feature.getDefaultValue());
  }
  // A superset is asked for because word keeps its other features, such as surface. The entry
  // rank=0 shows that the implicit default of an integer was stored too.
  EXPECT_THAT(names, ::testing::IsSupersetOf({"note=none", "rank=0"}));
  // The entries have the form name=default, so a removed feature is looked for by the start of the
  // entry.
  EXPECT_THAT(names, ::testing::Not(::testing::Contains(::testing::StartsWith("frequency"))));
}
