// Database-side feature restrictions: the tree of comparisons joined by OR, AND,
// NOT and brackets that the storage layer renders as one SQL condition over the
// columns of an objects table aliased OS. The query engine builds a tree through
// StrataDB's factory operations for the comparisons SQL can answer; the rendered
// text narrows a retrieval's SELECT.
//
// The chains run backwards: a disjunction holds its last term and the disjunction
// of the terms before it, a term its last factor and the term of the factors before
// it. Rendering restores the written order. Trees may be deep and chains long: they
// are rendered and destroyed with loops, never by recursion.
#ifndef STRATA_FFEATURES_H_
#define STRATA_FFEATURES_H_

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/strata_value.h"

class IntegerList;
class StrataDB;

// A base of the tree's nodes: a statement makes a few of them and frees them with
// its query, so a thread keeps the memory of freed nodes for the next ones instead
// of going to the heap for each.
struct StrataFNodeMemory {
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size) noexcept;
};

// One comparison of a feature with a value, an integer list or a list of
// enumeration constants. Owns its value and its copy of the constants; the integer
// list stays the caller's and must outlive the rendering.
class StrataComparison : public StrataFNodeMemory {
 public:
  // feature IN the integers of values.
  StrataComparison(const std::string& feature_name, const std::string& parameter_name,
                   FEATURE_TYPE feature_type, const std::string& object_type_name,
                   id_d object_type_id, IntegerList* values);
  // feature IN the values of constants, of which the comparison keeps a copy.
  StrataComparison(const std::string& feature_name, const std::string& parameter_name,
                   FEATURE_TYPE feature_type, const std::string& object_type_name,
                   id_d object_type_id, const std::list<EnumConstInfo>& constants);
  // feature op value; takes value over.
  StrataComparison(const std::string& feature_name, const std::string& parameter_name,
                   FEATURE_TYPE feature_type, const std::string& object_type_name,
                   id_d object_type_id, eComparisonOp op, StrataValue* value);
  // feature op a string value that reads text where it is kept. REQUIRES: text
  // outlives the comparison.
  StrataComparison(const std::string& feature_name, const std::string& parameter_name,
                   FEATURE_TYPE feature_type, const std::string& object_type_name,
                   id_d object_type_id, eComparisonOp op, StrataValue::SharedText,
                   const std::string* text);
  virtual ~StrataComparison();
  StrataComparison(const StrataComparison&) = delete;
  StrataComparison& operator=(const StrataComparison&) = delete;

  // Whether SQL answers op on a feature of this type as the in-memory comparison
  // does. A FROM SET string column holds string-set ids in order of insertion, so
  // only = and <> on it mean what they mean for the strings.
  static bool hasSQLForm(FEATURE_TYPE feature_type, eComparisonOp op);

  // "column op value". A FROM SET string's value is looked up in its string set
  // through db (which may run a statement: render before opening a SELECT).
  // Throws StratosException for a feature name that is no identifier, for a
  // comparison without SQL form (hasSQLForm) and for a list compared with an
  // operator other than IN.
  virtual std::string makeConstraints(StrataDB* db);

  const std::string& getFeatureName() const { return m_feature_name; }
  const std::string& getParameterName() const { return m_parameter_name; }
  FEATURE_TYPE getFeatureType() const { return m_feature_type; }
  const std::string& getObjectTypeName() const { return m_object_type_name; }
  id_d getObjectTypeID() const { return m_object_type_id; }
  eComparisonOp getComparisonOp() const { return m_comparison_op; }
  const StrataValue* getValue() const {
    return m_value ? m_value.get() : m_shared_text ? &*m_shared_text : nullptr;
  }
  const std::list<EnumConstInfo>& getEnumConstants() const { return m_enum_constants; }
  const IntegerList* getIntegerList() const { return m_integer_list; }

 private:
  // Appends the SQL form of the value, the integers or the constants. column is the
  // column of a stored feature, empty for a computed one.
  void appendValueText(StrataDB* db, const std::string& column, std::string& out) const;

  std::string m_feature_name;
  std::string m_parameter_name;
  FEATURE_TYPE m_feature_type;
  std::string m_object_type_name;  // lower-cased
  id_d m_object_type_id;
  eComparisonOp m_comparison_op;
  std::unique_ptr<StrataValue> m_value;     // null when absent
  std::optional<StrataValue> m_shared_text;  // a string value read where it is kept
  std::list<EnumConstInfo> m_enum_constants;  // empty when absent
  IntegerList* m_integer_list;              // not owned; null when absent
};

class StrataFFeatures;

// Exactly one of a negated factor, a bracketed disjunction and a comparison; owns it.
class StrataFFactor : public StrataFNodeMemory {
 public:
  explicit StrataFFactor(StrataComparison* comparison);
  explicit StrataFFactor(StrataFFeatures* features);
  explicit StrataFFactor(StrataFFactor* negated);
  ~StrataFFactor();
  StrataFFactor(const StrataFFactor&) = delete;
  StrataFFactor& operator=(const StrataFFactor&) = delete;

  // "NOT (f)", "(d)" or the comparison's text.
  std::string makeConstraints(StrataDB* db);

  StrataFFactor* getNegated() const { return m_negated; }
  StrataFFeatures* getFeatures() const { return m_features; }
  StrataComparison* getComparison() const { return m_comparison; }

 private:
  friend class StrataFTreeWalk;

  StrataFFactor* m_negated;
  StrataFFeatures* m_features;
  StrataComparison* m_comparison;
};

// A conjunction: this factor after the conjuncts of previous (null for the first).
// Owns both.
class StrataFTerm : public StrataFNodeMemory {
 public:
  StrataFTerm(StrataFTerm* previous, StrataFFactor* factor);
  ~StrataFTerm();
  StrataFTerm(const StrataFTerm&) = delete;
  StrataFTerm& operator=(const StrataFTerm&) = delete;

  // The conjuncts joined by " AND ".
  std::string makeConstraints(StrataDB* db);

  StrataFTerm* getPrevious() const { return m_previous; }
  StrataFFactor* getFactor() const { return m_factor; }

 private:
  friend class StrataFTreeWalk;

  StrataFFactor* m_factor;
  StrataFTerm* m_previous;
};

// A disjunction: this term after the alternatives of previous (null for the first).
// Owns both and the kept text. Deleting the root frees the whole tree.
class StrataFFeatures : public StrataFNodeMemory {
 public:
  StrataFFeatures(StrataFFeatures* previous, StrataFTerm* term);
  ~StrataFFeatures();
  StrataFFeatures(const StrataFFeatures&) = delete;
  StrataFFeatures& operator=(const StrataFFeatures&) = delete;

  // The alternatives joined by " OR ".
  std::string makeConstraints(StrataDB* db);
  // makeConstraints on the first call; the kept text afterwards, which lives as
  // long as this node.
  const std::string& getConstraints(StrataDB* db);

  StrataFFeatures* getPrevious() const { return m_previous; }
  StrataFTerm* getTerm() const { return m_term; }

 private:
  friend class StrataFTreeWalk;

  StrataFTerm* m_term;
  StrataFFeatures* m_previous;
  std::string m_constraints;
  bool m_rendered = false;  // whether m_constraints holds the text
};

// The condition of one SELECT that serves several restrictions: it holds wherever
// one of them does. When each is a single comparison of the same number column
// for equality with a number, "column IN (n,...)", the numbers ascending and each
// once, which the database tests in one step; otherwise each one's text in
// brackets, the texts ascending and each once, joined by " OR ". Throws as
// makeConstraints does. REQUIRES: alternatives is not empty and holds no null.
std::string makeAnyOfConstraints(StrataDB* db, const std::vector<StrataFFeatures*>& alternatives);

#endif  // STRATA_FFEATURES_H_
