// FeatureEnv with its name table, and chains of requested features: their order,
// copies, lookups, and their symbol and type stages over the query tests' database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "query_testing.h"
#include "sift_object.h"
#include "stratos/query/sift_helper_classes.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/string_func.h"
#include "thrown_text.h"

namespace {

// The parser's list for GET names...: the item written last in front.
FeatureListItem* getList(const std::vector<std::pair<std::string, std::string>>& written) {
  // Each new item takes the previous head as its next, so a, b, c comes back as c -> b -> a. An
  // empty second string means no parameter and is passed as a null pointer. The caller owns the
  // returned list.
  FeatureListItem* head = nullptr;
  for (const auto& item : written) {
    head = new FeatureListItem(new std::string(item.first),
                               item.second.empty() ? nullptr : new std::string(item.second),
                               head);
  }
  return head;
}

// The item list is freed when this returns, while the chain lives on, so the chain must not depend
// on the items. The reversed list is turned back on the way: c -> b -> a becomes the chain a, b,
// c. An empty vector yields a null chain.
std::unique_ptr<FeatureRequest> requests(
    const std::vector<std::pair<std::string, std::string>>& written) {
  std::unique_ptr<FeatureListItem> items(getList(written));
  return std::unique_ptr<FeatureRequest>(makeFeatureRequestChain(items.get()));
}

// One call on the head collects the names of the whole chain, with a parameter shown in
// parentheses, as in first_monad(span). The chain is dereferenced, so it must not be null.
std::vector<std::string> namesOf(const FeatureRequest* chain) {
  std::vector<std::string> names;
  chain->getHumanReadableNames(names);
  return names;
}

// A database whose three lookups can be made to fail separately. A false return stands for a
// database failure, which the callers must keep apart from a lookup that works and answers "no"
// through result.
class FailingFeaturesDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  bool featureExists(const std::string& name, id_d type, bool& result, FEATURE_TYPE& code,
                     std::string& default_value, bool& computed) override {
    // The flag is tested first, so a forced failure returns before the real lookup runs and leaves
    // the output arguments as they were.
    return !fail_features &&
           SQLite3StrataDB::featureExists(name, type, result, code, default_value, computed);
  }
  bool getEnumConstants(id_d id, std::list<EnumConstInfo>& result) override {
    return !fail_constants && SQLite3StrataDB::getEnumConstants(id, result);
  }
  bool enumExists(id_d id, bool& result, std::string& name) override {
    return !fail_enums && SQLite3StrataDB::enumExists(id, result, name);
  }

  // With all flags false the class behaves like SQLite3StrataDB; a test sets a flag on db just
  // before the stage it wants to break.
  bool fail_features = false;
  bool fail_constants = false;
  bool fail_enums = false;
};

typedef QueryDatabaseOf<FailingFeaturesDB> FeatureDatabase;

}  // namespace

TEST(StratosStringHashTable, KeysOfOneBucketAreAllFoundAndTheFirstValueStays) {
  // Two names that share a bucket.
  std::string other;
  // Takes the first "f0", "f1", ... whose hash modulo value equals that of "lemma". The collision
  // carries over to the table only while the table hashes with the same function and the same 257
  // buckets.
  for (int i = 0; other.empty(); ++i) {
    std::string candidate = "f" + std::to_string(i);
    if (candidate != "lemma" && hash_string(candidate, 257) == hash_string("lemma", 257)) {
      other = candidate;
    }
  }
  StratosStringHashTable table;
  EXPECT_TRUE(table.addEntry("lemma", 1));
  EXPECT_TRUE(table.addEntry(other, 2));
  // A repeated key is refused and the stored 1 is kept. "Lemma" differs in case and is a key of
  // its own, so the count ends at 3: lemma, the colliding name and Lemma.
  EXPECT_FALSE(table.addEntry("lemma", 3));
  EXPECT_TRUE(table.addEntry("Lemma", 4));
  EXPECT_EQ(table.getEntryCount(), 3);
  int32_t value = 0;
  EXPECT_TRUE(table.find("lemma", value));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(table.find(other, value));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(table.find("Lemma", value));
  EXPECT_EQ(value, 4);
  EXPECT_FALSE(table.find("LEMMA", value));
  table.clear();
  EXPECT_FALSE(table.find("lemma", value));
  EXPECT_EQ(table.getEntryCount(), 0);
}

TEST(FeatureEnv, FindsFeaturesByNameAndRefusesIndexesOutOfRange) {
  FeatureEnv features;
  // reset sets the number of slots, here indexes 0 and 1; it is also the bound that the range
  // messages print in parentheses.
  features.reset(2);
  features.addFeature(0, FeatureInfo("surface", "", 1, ""), new SiftType(kString, false, false));
  features.addFeature(1, FeatureInfo("surface", "", 0, "0"), new SiftType(kInteger, false));
  // Both slots carry the name "surface", and the lookup by name gives the first one. The second
  // stays reachable by its index, as the two checks on index 1 show.
  EXPECT_EQ(features.findFeatureIndex("surface"), 0);
  EXPECT_EQ(features.findFeatureIndex("gloss"), -1);
  EXPECT_EQ(features.findSiftType(1)->getKind(), kInteger);
  EXPECT_EQ(features.getFeatureInfoConstRef(1).getDefaultValue(), "0");

  // The indexes lie just outside the valid 0 to 1 on either side. Each call sits in a lambda so
  // that it runs, and throws, inside thrownText.
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { features.findSiftType(-1); },
       "Error in FeatureEnv::findSiftType(-1): Index out of range (2)."},
      {[&] { features.findSiftType(2); },
       "Error in FeatureEnv::findSiftType(2): Index out of range (2)."},
      {[&] { features.getFeatureInfoConstRef(2); },
       "Error in FeatureEnv::getFeatureInfoConstRef(2): Index out of range (2)."},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(thrownText(c.call), IsThrowText("StratosException", "sift_helper_classes",
                                                c.message));
  }
  // A reset to zero slots must also drop the old names; otherwise "surface" would still lead to
  // index 0, which is now out of range.
  features.reset(0);
  EXPECT_EQ(features.findFeatureIndex("surface"), -1);
  EXPECT_THAT(thrownText([&] { features.findSiftType(0); }),
              IsThrowText("StratosException", "sift_helper_classes",
                          "Error in FeatureEnv::findSiftType(0): Index out of range (0)."));
}

TEST(FeatureRequest, AGetListBecomesAChainInWrittenOrder) {
  std::unique_ptr<FeatureRequest> chain = requests({{"a", ""}, {"b", ""}, {"first_monad", "span"}});
  EXPECT_EQ(namesOf(chain.get()), (std::vector<std::string>{"a", "b", "first_monad(span)"}));
  std::vector<int32_t> indexes;
  for (const FeatureRequest* item = chain.get(); item != nullptr; item = item->getNext()) {
    indexes.push_back(item->getIndex());
    // A request has no position among the retrieved features until addToSiftObject gives it one.
    EXPECT_EQ(item->getObjectIndex(), FeatureRequest::kNoObjectIndex);
    EXPECT_EQ(item->getCount(), -1);
  }
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(chain->getParameter(), "");
  // The argument is the number that the called item itself counts as. Starting at b with 2,
  // first_monad becomes 3, so the result is the length of the whole chain.
  EXPECT_EQ(chain->getNext()->getChainLength(2), 3);
  // Names are matched without regard to case, and an unknown name gives -1.
  EXPECT_EQ(chain->getIndexOfFeature("B"), 1);
  EXPECT_EQ(chain->getIndexOfFeature("gloss"), -1);
  EXPECT_EQ(makeFeatureRequestChain(nullptr), nullptr);

  // Renumbers the whole chain from the given start: 5, 6, 7.
  chain->setIndexes(5);
  EXPECT_EQ(chain->getNext()->getNext()->getIndex(), 7);
  std::list<FeatureInfo> infos;
  chain->getFeatureInfos(infos);
  // With a parameter present, the feature to retrieve is the parameter "span" and not first_monad,
  // which is computed from it.
  EXPECT_EQ(infos.back().getRetrievedFeatureName(), "span");
}

TEST(FeatureRequest, ACopyOwnsACopyOfTheWholeChain) {
  std::unique_ptr<FeatureRequest> chain = requests({{"a", ""}, {"b", ""}});
  std::unique_ptr<FeatureRequest> copy(new FeatureRequest(*chain));
  // The original goes first, so a copy that shared any item with it would now point at freed
  // memory.
  chain.reset();
  EXPECT_EQ(namesOf(copy.get()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(copy->getNext()->getIndex(), 1);
}

TEST(FeatureRequest, LongChainsAreCopiedAndFreedWithoutRecursion) {
  // One nested call per item would need 100000 stack frames here, so copying and deleting both
  // have to walk the chain in a loop.
  FeatureRequest* chain = nullptr;
  for (int i = 0; i < 100000; ++i) {
    chain = new FeatureRequest(new std::string("f"), nullptr, chain);
  }
  std::unique_ptr<FeatureRequest> copy(new FeatureRequest(*chain));
  EXPECT_EQ(copy->getChainLength(1), 100000);
  delete chain;
  std::unique_ptr<FeatureListItem> items;
  for (int i = 0; i < 100000; ++i) {
    // release() hands the old head to the new item as its next and leaves the pointer empty, so
    // reset() deletes nothing. The full list is freed at the end of the scope.
    items.reset(new FeatureListItem(new std::string("f"), nullptr, items.release()));
  }
}

TEST_F(FeatureDatabase, SymbolAndTypeResolveEveryRequest) {
  // The requests cover a string, an enumeration, a list of enumeration values, a list of ids and
  // two computed features.
  std::unique_ptr<FeatureRequest> chain = requests(
      {{"surface", ""}, {"pos", ""}, {"tags", ""}, {"lemmas", ""}, {"first_monad", ""},
       {"self", ""}});
  bool ok = false;
  // The return value tells whether the database worked, and ok whether the request is valid, so
  // both are checked after each stage. type() runs on what symbol() has found.
  ASSERT_TRUE(chain->symbol(&env, word, ok)) << errors() << db.errorMessage();
  ASSERT_TRUE(ok);
  ASSERT_TRUE(chain->type(&env, ok)) << db.errorMessage();
  ASSERT_TRUE(ok);
  EXPECT_EQ(errors(), "");

  typedef std::map<int32_t, std::string> Constants;
  const Constants constants{{1, "noun"}, {2, "verb"}, {3, "adverb"}};
  // One row per request, in chain order, because the loop below advances the chain once per row.
  // For pos and tags the expected type code joins the enumeration's id with a kind constant.
  const struct {
    FEATURE_TYPE type;
    eTCType column;
    std::string enum_name;
    bool computed;
    bool has_constants;
  } expected[] = {
      {kTestString, kTCString, "", false, false},
      {pos | kTestEnum, kTCEnum, "part_of_speech", false, true},
      {pos | kTestListOfEnum, kTCListOfEnum, "part_of_speech", false, true},
      {kTestListOfID_D, kTCListOfID_D, "", false, false},
      {0, kTCInteger, "", true, false},
      {3, kTCID_D, "", true, false},
  };
  const FeatureRequest* item = chain.get();
  for (const auto& e : expected) {
    SCOPED_TRACE(item->getName());
    EXPECT_EQ(item->getType(), e.type);
    EXPECT_EQ(item->getColumnType(), e.column);
    EXPECT_EQ(item->getEnumName(), e.enum_name);
    EXPECT_EQ(item->getIsComputed(), e.computed);
    EXPECT_EQ(item->getEnumConstants(),
              e.has_constants ? constants : Constants());
    item = item->getNext();
  }
  // first_monad is read from the monads it is computed from.
  EXPECT_EQ(chain->getNext()->getNext()->getNext()->getNext()->getFeatureTypeCode(), 5);

  Table table;
  chain->addTableHeaders(&table);
  std::ostringstream printed;
  StrataOutput out(kCSUTF8, &printed, kOKConsole, 3);
  table.printConsole(&out);
  size_t at = 0;
  for (const char* header : {"surface : string", "pos : enum(part_of_speech)",
                             "tags : list_of_enum(part_of_speech)", "lemmas : list_of_id_d",
                             "first_monad : integer", "self : id_d"}) {
    // Each search starts where the previous header was found, so the headers must appear in
    // request order. After a miss the position is npos, and the remaining searches miss too.
    at = printed.str().find(header, at);
    EXPECT_NE(at, std::string::npos) << header << "\n" << printed.str();
  }
}

TEST_F(FeatureDatabase, AMissingFeatureStopsTheSymbolStage) {
  std::unique_ptr<FeatureRequest> chain = requests({{"surface", ""}, {"gloss", ""}, {"pos", ""}});
  // ok starts true, so the false below must come from symbol(). The call itself still returns
  // true, since a missing feature is no database failure.
  bool ok = true;
  ASSERT_TRUE(chain->symbol(&env, word, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Feature 'gloss' does not exist for the given object type.\n");
  EXPECT_EQ(chain->getType(), kTestString);
  EXPECT_TRUE(chain->getNext()->getNext()->getEnumConstants().empty());  // not examined
}

TEST_F(FeatureDatabase, DatabaseFailuresOfTheSymbolStage) {
  std::unique_ptr<FeatureRequest> chain = requests({{"pos", ""}});
  bool ok = true;
  db.fail_features = true;
  EXPECT_FALSE(chain->symbol(&env, word, ok));
  EXPECT_EQ(errors(), "Feature 'pos' caused\na DB error during symbol checking.\n");
  // Clears the first message so that the next comparison sees only the text of the second failure.
  env.m_pError->clearError();
  db.fail_features = false;
  // The feature lookup works again, so the stage gets as far as loading the constants of the
  // enumeration behind pos and fails there.
  db.fail_constants = true;
  EXPECT_FALSE(chain->symbol(&env, word, ok));
  EXPECT_EQ(errors(), "Could not get enumeration constants from feature.\n");
}

TEST_F(FeatureDatabase, TheTypeStageTellsAMissingEnumerationFromADatabaseFailure) {
  std::unique_ptr<FeatureRequest> chain = requests({{"pos", ""}});
  bool ok = true;
  ASSERT_TRUE(chain->symbol(&env, word, ok));
  // Set only after symbol() has succeeded, so that the failure arises in type(). It returns false
  // and adds no message of its own.
  db.fail_enums = true;
  EXPECT_FALSE(chain->type(&env, ok));
  EXPECT_EQ(errors(), "");

  db.fail_enums = false;
  // Now the lookup works but finds no enumeration: type() returns true, clears ok and reports an
  // error.
  ASSERT_TRUE(db.dropEnum(pos)) << db.errorMessage();
  ASSERT_TRUE(chain->type(&env, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Enumeration does not exist for the given object type.\n");
}

TEST_F(FeatureDatabase, RequestsRegisterWithTheRetrievedFeatures) {
  SiftObject object;
  object.addFeature(FeatureInfo("frequency", "", 0, ""));
  // "Frequency" matches the entry already listed at position 0 despite its case, while "surface"
  // is new and gets position 1. The listed spelling, "frequency", is kept.
  std::unique_ptr<FeatureRequest> chain = requests({{"surface", ""}, {"Frequency", ""}});
  bool ok = false;
  ASSERT_TRUE(chain->symbol(&env, word, ok));
  chain->addToSiftObject(&env, &object);
  EXPECT_EQ(chain->getObjectIndex(), 1);
  EXPECT_EQ(chain->getNext()->getObjectIndex(), 0);
  EXPECT_EQ(object.getFeatureNames(), (std::vector<std::string>{"frequency", "surface"}));
}
