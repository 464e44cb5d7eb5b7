// The clauses the query tree shares with the statements: written monad sets and
// the part of a class that carries one; chains of requested features: their order,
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
#include "query_tree_builder.h"
#include "sift_object.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/string_func.h"
#include "thrown_text.h"

namespace {

using qtb::Ranges;
using qtb::writtenSet;

// The parser's list for GET names...: the item written last in front.
FeatureListItem* getList(const std::vector<std::pair<std::string, std::string>>& written) {
  // Prepending reverses the order: the pairs a, b, c give c -> b -> a. A pair with an empty second
  // string gets a null parameter. Whoever calls this must free the list.
  FeatureListItem* head = nullptr;
  for (const auto& item : written) {
    head = new FeatureListItem(new std::string(item.first),
                               item.second.empty() ? nullptr : new std::string(item.second),
                               head);
  }
  return head;
}

// Owns the item list only for the length of the call; the returned chain has to stand without it.
// makeFeatureRequestChain undoes the reversal of getList, so the chain follows the written order.
std::unique_ptr<FeatureRequest> requests(
    const std::vector<std::pair<std::string, std::string>>& written) {
  std::unique_ptr<FeatureListItem> items(getList(written));
  return std::unique_ptr<FeatureRequest>(makeFeatureRequestChain(items.get()));
}

// Needs a chain that is not null. The head gathers the names of all its followers too.
std::vector<std::string> namesOf(const FeatureRequest* chain) {
  std::vector<std::string> names;
  chain->getHumanReadableNames(names);
  return names;
}

// Lets a test break one of three database lookups at a chosen moment. The overrides return false
// for a broken database, whereas "not there" is a true return with result set to false.
class FailingFeaturesDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  bool featureExists(const std::string& name, id_d type, bool& result, FEATURE_TYPE& code,
                     std::string& default_value, bool& computed) override {
    return !fail_features &&
           SQLite3StrataDB::featureExists(name, type, result, code, default_value, computed);
  }
  bool getEnumConstants(id_d id, std::list<EnumConstInfo>& result) override {
    return !fail_constants && SQLite3StrataDB::getEnumConstants(id, result);
  }
  bool enumExists(id_d id, bool& result, std::string& name) override {
    return !fail_enums && SQLite3StrataDB::enumExists(id, result, name);
  }

  // Each flag affects one lookup only, so a test can let the earlier steps of a stage pass and
  // fail a later one.
  bool fail_features = false;
  bool fail_constants = false;
  bool fail_enums = false;
};

typedef QueryDatabaseOf<FailingFeaturesDB> FeatureDatabase;

// The fixed first part of each message; the tests append the line that names the offending range.
const char kPositive[] =
    "All monads in a monad set must be positive (i.e., greater than or equal to 1).\n";
const char kMonotonic[] =
    "Range in monad set must be monotonic (i.e., in 'A - B',\nB must be greater than or equal "
    "to A).\n";

}  // namespace

// The rows cover a start below 1, a reversed range, an offender beside a good range, and the
// largest monad. In "-2--2" the middle dash separates the two bounds. With the positive check off,
// 0-5 passes, but 4-3 is still refused for its order.
TEST(SiftMonadSetElement, WeedReportsTheFirstOffendingRangeFromTheOneWrittenLast) {
  const struct {
    Ranges ranges;
    bool check_positive;
    bool ok;
    std::string error;
  } cases[] = {
      {{{0, 5}}, true, false, std::string(kPositive) + "The offending mse was 0-5.\n"},
      {{{5, 3}}, true, false, std::string(kMonotonic) + "The offending mse was 5-3.\n"},
      {{{1, 3}, {-2, -2}}, true, false, std::string(kPositive) + "The offending mse was -2--2.\n"},
      {{{7, MAX_MONAD}}, true, true, ""},
      {{{0, 5}}, false, true, ""},
      {{{4, 3}, {1, 2}}, false, false, std::string(kMonotonic) + "The offending mse was 4-3.\n"},
  };
  for (const auto& c : cases) {
    // Weeding works on the written ranges alone, so null pointers are enough here, and a fresh
    // environment per row keeps the messages apart.
    SiftExecEnv env(nullptr, nullptr);
    std::unique_ptr<SiftMonadSetElement> elements(writtenSet(c.ranges));
    bool ok = true;
    SiftMonadSetElement::weed(elements.get(), &env, c.check_positive, ok);
    EXPECT_EQ(ok, c.ok) << c.error;
    EXPECT_EQ(env.m_pError->getError(), c.error);
  }
}

TEST(SiftMonadSetElement, AnEmptyListLeavesTheFlagAndMonotonicityWaitsForIt) {
  SiftExecEnv env(nullptr, nullptr);
  // ok starts false and stays false: an empty list does not count as a success that would set it.
  bool ok = false;
  SiftMonadSetElement::weedPositive(nullptr, &env, ok);
  EXPECT_FALSE(ok);
  std::unique_ptr<SiftMonadSetElement> reversed(writtenSet({{5, 3}}));
  // The range 5-3 would be reported if it were examined. As ok arrives false and the positive
  // check is off, the monotonic check is skipped and no message appears.
  SiftMonadSetElement::weed(reversed.get(), &env, false, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(env.m_pError->getError(), "");
}

TEST(ByMonads, WeedsAndBuildsItsSet) {
  SiftExecEnv env(nullptr, nullptr);
  ByMonads good(writtenSet({{1, 3}, {7, MAX_MONAD}}));
  // ok starts false, so the true below shows that weed() sets it for a good set.
  bool ok = false;
  good.weed(&env, ok);
  EXPECT_TRUE(ok);
  // monads() builds the set that getMonads() then hands out, so it has to run first. MAX_MONAD
  // prints as 2100000000.
  EXPECT_TRUE(good.monads(&env, ok));
  EXPECT_EQ(good.getMonads().toString(), " { 1-3, 7-2100000000 } ");

  ByMonads reversed(writtenSet({{5, 3}}));
  ok = false;
  reversed.weedMonotonic(&env, ok);  // only when ok arrives true
  EXPECT_EQ(env.m_pError->getError(), "");
  ok = true;
  reversed.weedMonotonic(&env, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(env.m_pError->getError(),
            std::string(kMonotonic) + "The offending mse was 5-3.\n");
}

TEST(FeatureRequest, AGetListBecomesAChainInWrittenOrder) {
  std::unique_ptr<FeatureRequest> chain = requests({{"a", ""}, {"b", ""}, {"first_monad", "span"}});
  EXPECT_EQ(namesOf(chain.get()), (std::vector<std::string>{"a", "b", "first_monad(span)"}));
  std::vector<int32_t> indexes;
  // Walks the chain as linked, so the indexes show both the numbering from 0 and the order of the
  // links.
  for (const FeatureRequest* item = chain.get(); item != nullptr; item = item->getNext()) {
    indexes.push_back(item->getIndex());
    EXPECT_EQ(item->getObjectIndex(), FeatureRequest::kNoObjectIndex);
    EXPECT_EQ(item->getCount(), -1);
  }
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(chain->getParameter(), "");
  // Counting starts at the item called, with the argument as its number: b is 2 and first_monad is
  // 3.
  EXPECT_EQ(chain->getNext()->getChainLength(2), 3);
  EXPECT_EQ(chain->getIndexOfFeature("B"), 1);
  EXPECT_EQ(chain->getIndexOfFeature("gloss"), -1);
  EXPECT_EQ(makeFeatureRequestChain(nullptr), nullptr);

  // The head gets 5 and each follower one more, so the third request holds 7.
  chain->setIndexes(5);
  EXPECT_EQ(chain->getNext()->getNext()->getIndex(), 7);
  std::list<FeatureInfo> infos;
  chain->getFeatureInfos(infos);
  // For first_monad(span) the name to retrieve is the parameter, since the value is computed from
  // that set.
  EXPECT_EQ(infos.back().getRetrievedFeatureName(), "span");
}

TEST(FeatureRequest, ACopyOwnsACopyOfTheWholeChain) {
  std::unique_ptr<FeatureRequest> chain = requests({{"a", ""}, {"b", ""}});
  std::unique_ptr<FeatureRequest> copy(new FeatureRequest(*chain));
  // Frees the original before the copy is read, which fails if the two share items or strings.
  chain.reset();
  EXPECT_EQ(namesOf(copy.get()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(copy->getNext()->getIndex(), 1);
}

TEST(FeatureRequest, LongChainsAreCopiedAndFreedWithoutRecursion) {
  FeatureRequest* chain = nullptr;
  for (int i = 0; i < 100000; ++i) {
    // Prepending costs the same for every item, so building the long chain stays cheap.
    chain = new FeatureRequest(new std::string("f"), nullptr, chain);
  }
  std::unique_ptr<FeatureRequest> copy(new FeatureRequest(*chain));
  EXPECT_EQ(copy->getChainLength(1), 100000);
  // Deleting the head frees all 100000 requests; done by recursion, this could exhaust the stack.
  delete chain;
  std::unique_ptr<FeatureListItem> items;
  for (int i = 0; i < 100000; ++i) {
    // The new item takes over the old head through release(), and the pointer then owns the new
    // head. Without release() both would own the old one.
    items.reset(new FeatureListItem(new std::string("f"), nullptr, items.release()));
  }
}

TEST_F(FeatureDatabase, SymbolAndTypeResolveEveryRequest) {
  std::unique_ptr<FeatureRequest> chain = requests(
      {{"surface", ""}, {"pos", ""}, {"tags", ""}, {"lemmas", ""}, {"first_monad", ""},
       {"self", ""}});
  bool ok = false;
  // symbol() comes before type(), which needs the feature codes found here. A false return means a
  // database failure, a false ok an invalid request.
  ASSERT_TRUE(chain->symbol(&env, word, ok)) << errors() << db.errorMessage();
  ASSERT_TRUE(ok);
  ASSERT_TRUE(chain->type(&env, ok)) << db.errorMessage();
  ASSERT_TRUE(ok);
  EXPECT_EQ(errors(), "");

  typedef std::map<int32_t, std::string> Constants;
  const Constants constants{{1, "noun"}, {2, "verb"}, {3, "adverb"}};
  // The rows run parallel to the chain, six of each, and item moves on once per row. pos and tags
  // share the enumeration part_of_speech, so both expect the same three constants, while the
  // others expect an empty map.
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
    // Searching onward from the last hit checks the order of the columns as well as their
    // presence.
    at = printed.str().find(header, at);
    EXPECT_NE(at, std::string::npos) << header << "\n" << printed.str();
  }
}

TEST_F(FeatureDatabase, AMissingFeatureStopsTheSymbolStage) {
  std::unique_ptr<FeatureRequest> chain = requests({{"surface", ""}, {"gloss", ""}, {"pos", ""}});
  bool ok = true;
  // Returns true with ok false: the database answered, but gloss is unknown. surface before it is
  // already resolved, and pos after it is left alone.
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
  // Without this the first message would still be there when the second one is compared.
  env.m_pError->clearError();
  db.fail_features = false;
  // pos is an enumeration feature, so after finding it the stage also loads its constants, which
  // is the step that now fails.
  db.fail_constants = true;
  EXPECT_FALSE(chain->symbol(&env, word, ok));
  EXPECT_EQ(errors(), "Could not get enumeration constants from feature.\n");
}

TEST_F(FeatureDatabase, TheTypeStageTellsAMissingEnumerationFromADatabaseFailure) {
  std::unique_ptr<FeatureRequest> chain = requests({{"pos", ""}});
  bool ok = true;
  ASSERT_TRUE(chain->symbol(&env, word, ok));
  db.fail_enums = true;
  // A failed lookup shows only in the return value; no text is added that would blame the query.
  EXPECT_FALSE(chain->type(&env, ok));
  EXPECT_EQ(errors(), "");

  db.fail_enums = false;
  // Removes the enumeration after symbol() has resolved pos, so type() looks up an id that no
  // longer exists. This is an error in the request, reported through ok and a message, with a true
  // return.
  ASSERT_TRUE(db.dropEnum(pos)) << db.errorMessage();
  ASSERT_TRUE(chain->type(&env, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), "Enumeration does not exist for the given object type.\n");
}

TEST_F(FeatureDatabase, RequestsRegisterWithTheRetrievedFeatures) {
  SiftObject object;
  object.addFeature(FeatureInfo("frequency", "", 0, ""));
  std::unique_ptr<FeatureRequest> chain = requests({{"surface", ""}, {"Frequency", ""}});
  bool ok = false;
  ASSERT_TRUE(chain->symbol(&env, word, ok));
  // Gives each request its position in the object's list. frequency was listed beforehand and
  // keeps 0 although it is requested second and in another case; surface is appended as 1.
  chain->addToSiftObject(&env, &object);
  EXPECT_EQ(chain->getObjectIndex(), 1);
  EXPECT_EQ(chain->getNext()->getObjectIndex(), 0);
  EXPECT_EQ(object.getFeatureNames(), (std::vector<std::string>{"frequency", "surface"}));
}
