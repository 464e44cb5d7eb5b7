// Test helpers for the query layer: a small database built through the storage
// layer's public operations, an execution environment over it, and storage layers
// that fail chosen operations the way a database failure does.
//
// The database: the enumeration part_of_speech (noun 1, verb 2 default, adverb 3);
// the object type word (single range) with surface (string), pos (part_of_speech),
// tags (list of part_of_speech), lemmas (list of id_d), counts (list of integer)
// and frequency (integer); the object type phrase (multiple range) with kind
// (string). Words 1 to 4 stand at monads 1 to 4; phrase 10 has monads 1-2 and 4.
#ifndef QUERY_TESTING_H_
#define QUERY_TESTING_H_

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/arena.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_value.h"
#include "temp_folder.h"

// The page key of the query tests' files: seven raw bytes.
inline const std::string& queryTestKey() {
  static const std::string key = "Qu3ryK7";
  return key;
}

// The kinds of FEATURE_TYPE as the tests compose feature types.
constexpr FEATURE_TYPE kTestString = 1;
constexpr FEATURE_TYPE kTestEnum = 4;
constexpr FEATURE_TYPE kTestListOfInteger = 8;
constexpr FEATURE_TYPE kTestListOfID_D = 11;
constexpr FEATURE_TYPE kTestListOfEnum = 12;

// One InstObject with copies of the given values, placed in an arena of its own as
// the storage layer places fetched objects, and destroyed with the holder.
class PlacedObject {
 public:
  PlacedObject(id_d id, const SetOfMonads& monads, const std::vector<StrataValue>& values)
      : m_arena(4096) {
    StrataValue* placed = static_cast<StrataValue*>(m_arena.allocateAligned(
        static_cast<int32_t>(values.size() * sizeof(StrataValue)), alignof(StrataValue)));
    for (size_t i = 0; i < values.size(); ++i) {
      new (&placed[i]) StrataValue(values[i]);
    }
    void* place = m_arena.allocateAligned(sizeof(InstObject), alignof(InstObject));
    const int32_t count = static_cast<int32_t>(values.size());
    if (SetOfMonads(monads.first(), monads.last()) == monads) {
      m_object = new (place) InstObject(id, monads.first(), monads.last(), placed, count);
    } else {
      m_object = new (place) InstObject(id, new SetOfMonads(monads), placed, count, false);
    }
  }
  ~PlacedObject() { m_object->~InstObject(); }
  PlacedObject(const PlacedObject&) = delete;
  PlacedObject& operator=(const PlacedObject&) = delete;

  const InstObject& object() const { return *m_object; }

 private:
  Arena m_arena;
  InstObject* m_object;
};

// The test database of this file, in a fresh temporary folder, and an environment
// over it. DB is SQLite3StrataDB or a class derived from it.
template <class DB>
class QueryDatabaseOf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.createDatabase(path, queryTestKey())) << db.errorMessage();
    ASSERT_TRUE(db.createEnum("part_of_speech", pos)) << db.errorMessage();
    for (const EnumConstInfo& constant :
         {EnumConstInfo("noun", 1, false), EnumConstInfo("verb", 2, true),
          EnumConstInfo("adverb", 3, false)}) {
      ASSERT_TRUE(db.CreateEnumConst(pos, "part_of_speech", constant)) << db.errorMessage();
    }
    ASSERT_TRUE(db.createObjectType("word", wordFeatures(), kSingleRangeObjects, kNonUniqueMonads,
                                    word))
        << db.errorMessage();
    ASSERT_TRUE(db.createObjectType("phrase", {FeatureInfo("kind", "", kTestString, "")},
                                    kMultipleRangeObjects, kNonUniqueMonads, phrase))
        << db.errorMessage();
    const char* const surfaces[] = {"In", "principio", "erat", "verbum"};
    for (id_d id = 1; id <= 4; ++id) {
      std::list<FeatureInfo> values{
          FeatureInfo("surface", "", kTestString, surfaces[id - 1]),
          FeatureInfo("pos", "", pos | kTestEnum, std::to_string(1 + id % 3)),
          FeatureInfo("tags", "", pos | kTestListOfEnum, " 1 2 "),
          FeatureInfo("lemmas", "", kTestListOfID_D, " 3 7 "),
          FeatureInfo("counts", "", kTestListOfInteger, " 3 7 "),
          FeatureInfo("frequency", "", 0, std::to_string(10 * id))};
      ASSERT_TRUE(db.createObject(id, "word", word, SetOfMonads(id, id), kSingleRangeObjects,
                                  values))
          << db.errorMessage();
    }
    SetOfMonads phrase_monads(1, 2);
    phrase_monads.add(4);
    ASSERT_TRUE(db.createObject(10, "phrase", phrase, phrase_monads, kMultipleRangeObjects,
                                {FeatureInfo("kind", "", kTestString, "NP")}))
        << db.errorMessage();
    db.clearLocalError();
  }

  std::list<FeatureInfo> wordFeatures() const {
    return {FeatureInfo("surface", "", kTestString, ""),
            FeatureInfo("pos", "", pos | kTestEnum, "2"),
            FeatureInfo("tags", "", pos | kTestListOfEnum, ""),
            FeatureInfo("lemmas", "", kTestListOfID_D, ""),
            FeatureInfo("counts", "", kTestListOfInteger, ""),
            FeatureInfo("frequency", "", 0, "0")};
  }

  // The environment's error text so far.
  std::string errors() const { return env.m_pError->getError(); }

  TempFolder folder;
  const std::string path = folder.file("query.db");
  DB db{"strata", queryTestKey()};
  SiftExecEnv env{&db, nullptr};
  id_d pos = 0;
  id_d word = 0;
  id_d phrase = 0;
};

typedef QueryDatabaseOf<SQLite3StrataDB> QueryDatabase;

#endif  // QUERY_TESTING_H_
