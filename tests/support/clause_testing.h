// Test helpers for statement clauses: the heap strings and lists the parser hands
// to clause constructors, and a FeatureEnv filled the way an object statement fills
// it for an object type.
#ifndef CLAUSE_TESTING_H_
#define CLAUSE_TESTING_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sift_statement_clauses.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/string_list.h"

// A heap copy of text, as the parser hands names over.
inline std::string* heap(const std::string& text) { return new std::string(text); }

inline IntegerList* integerList(const std::vector<int32_t>& values) {
  IntegerList* list = new IntegerList();
  for (int32_t value : values) {
    list->append(value);
  }
  return list;
}

inline StringList* stringList(const std::vector<std::string>& values) {
  StringList* list = new StringList();
  for (const std::string& value : values) {
    list->append(value);
  }
  return list;
}

// An id_d list as the parser hands it over: the id_d written last at the head.
inline ID_D* idList(const std::vector<id_d>& written) {
  ID_D* head = nullptr;
  for (id_d id : written) {
    head = new ID_D(id, head);
  }
  return head;
}

// One feature of a FeatureEnv: its catalogue record and its declared type (owned
// until it is handed to the FeatureEnv).
struct FeatureEnvEntry {
  FeatureInfo info;
  SiftType* type;
};

// Resets features to the entries, in their order, each type resolved (an
// enumeration type through the environment's storage layer).
inline void fillFeatureEnv(SiftExecEnv* env, FeatureEnv& features,
                           const std::vector<FeatureEnvEntry>& entries) {
  features.reset(static_cast<int32_t>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    ASSERT_TRUE(entries[i].type->type(env));
    features.addFeature(static_cast<int32_t>(i), entries[i].info, entries[i].type);
  }
}

#endif  // CLAUSE_TESTING_H_
