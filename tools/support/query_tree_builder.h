// A builder of query trees in code, for the tests and the retrieval benchmark, so
// that the code reads like the query it builds. It makes the objects the
// parser makes (chains newest first, heap strings handed over) through the tree's
// own constructors.
//
//   [word AS w GET surface] gap? [phrase NORETRIEVE [clause]] OR [sentence]
// is
//   topograph(blocks(alternatives({
//       sequence({Obj("word").ref("w").get({"surface"}), Gap(true),
//                 Obj("phrase").retrieve(kNoRetrieve).inner(blocks(sequence({Obj("clause")})))}),
//       sequence({Obj("sentence")})})))
//
// Each builder value is built once: what it holds is handed to the tree it is put in.
#ifndef QUERY_TREE_BUILDER_H_
#define QUERY_TREE_BUILDER_H_

#include <string>
#include <utility>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_query_clauses.h"

namespace qtb {

typedef std::vector<std::pair<monad_m, monad_m>> Ranges;

// A written monad set as the parser hands it over: the range written last at the head.
inline SiftMonadSetElement* writtenSet(const Ranges& ranges) {
  SiftMonadSetElement* head = nullptr;
  for (size_t i = 0; i < ranges.size(); ++i) {
    head = new SiftMonadSetElement(ranges[i].first, ranges[i].second, head,
                                   i + 1 == ranges.size());
  }
  return head;
}

// Features are written as a name, or as "first_monad(span)" with a parameter: the
// name, with parameter becoming the parameter or null.
inline std::string* featureName(const std::string& written, std::string*& parameter) {
  size_t open = written.find('(');
  parameter = open == std::string::npos
                  ? nullptr
                  : new std::string(written.substr(open + 1, written.size() - open - 2));
  return new std::string(written.substr(0, open));
}

// An object block: [type ...].
class Obj {
 public:
  explicit Obj(std::string type) : m_type(std::move(type)) {}

  Obj& ref(const std::string& name) { m_ref = name; return *this; }
  Obj& mark(const std::string& text) { m_mark = text; return *this; }
  Obj& retrieve(eRetrieval retrieval) { m_retrieval = retrieval; return *this; }
  Obj& firstLast(eFirstLast first_last) { m_first_last = first_last; return *this; }
  Obj& notExist() { m_notexist = true; return *this; }
  // GET names; a name "first_monad(span)" carries its parameter.
  Obj& get(const std::vector<std::string>& names) { m_get = names; return *this; }
  Obj& where(FFeatures* constraints) { m_where = constraints; return *this; }
  Obj& inner(Blocks* blocks) { m_inner = blocks; return *this; }
  // The relation clause; without one the block relates its monads PART_OF the substrate.
  Obj& in(const std::string& monad_set_name, eMonadSetRelationOperation operation = kPartOf,
          eUniverseOrSubstrate universe_or_substrate = kSubstrate) {
    m_monad_set_name = monad_set_name;
    m_operation = operation;
    m_universe_or_substrate = universe_or_substrate;
    return *this;
  }

  // The parser's form, with the GET list newest first.
  ObjectBlock* build() const {
    FeatureListItem* get_list = nullptr;
    for (const std::string& name : m_get) {
      std::string* parameter = nullptr;
      std::string* feature = featureName(name, parameter);
      get_list = new FeatureListItem(feature, parameter, get_list);
    }
    return new ObjectBlock(
        new std::string(m_type), new std::string(m_mark), new std::string(m_ref), m_retrieval,
        m_first_last,
        new MonadSetRelationClause(m_operation, new std::string(m_monad_set_name),
                                   m_universe_or_substrate),
        m_where, get_list, m_inner, m_notexist);
  }

 private:
  std::string m_type;
  std::string m_ref;
  std::string m_mark;
  eRetrieval m_retrieval = kRetrieve;
  eFirstLast m_first_last = kNoFirstLast;
  bool m_notexist = false;
  std::vector<std::string> m_get;
  FFeatures* m_where = nullptr;
  Blocks* m_inner = nullptr;
  std::string m_monad_set_name = "monads";
  eMonadSetRelationOperation m_operation = kPartOf;
  eUniverseOrSubstrate m_universe_or_substrate = kSubstrate;
};

// A gap block, or with optional set an optional gap block (gap?).
class Gap {
 public:
  explicit Gap(bool optional = false) : m_optional(optional) {}

  Gap& mark(const std::string& text) { m_mark = text; return *this; }
  Gap& retrieve(eRetrieval retrieval) { m_retrieval = retrieval; return *this; }
  Gap& inner(Blocks* blocks) { m_inner = blocks; return *this; }

  Block* build() const {
    return m_optional ? new Block(new OptGapBlock(m_retrieval, new std::string(m_mark), m_inner))
                      : new Block(new GapBlock(m_retrieval, new std::string(m_mark), m_inner));
  }

 private:
  bool m_optional;
  std::string m_mark;
  eRetrieval m_retrieval = kNoRetrieve;
  Blocks* m_inner = nullptr;
};

// The power block .. with its limits (0, MAX_MONAD when written without restrictor).
struct Pow {
  monad_m low = 0;
  monad_m high = MAX_MONAD;
};

// One element of a sequence: a block or a bracketed block string, with an optional
// star and whether it is joined to the next element with '!'.
class Elem {
 public:
  Elem(const Obj& object) : m_content(new BlockString0(new Block(object.build()))) {}
  Elem(const Gap& gap) : m_content(new BlockString0(gap.build())) {}
  Elem(const Pow& power) : m_content(new BlockString0(new Block(new Power(power.low, power.high)))) {}
  Elem(BlockString* bracketed) : m_content(new BlockString0(bracketed)) {}

  // '*' with its set; a bare '*' has the set 0 to MAX_MONAD.
  Elem& star(const Ranges& ranges = {{0, MAX_MONAD}}) { m_star = ranges; m_starred = true; return *this; }
  Elem& adjacent() { m_adjacent = true; return *this; }

  BlockString1* build() const {
    return m_starred ? new BlockString1(m_content, writtenSet(m_star)) : new BlockString1(m_content);
  }
  bool isAdjacent() const { return m_adjacent; }

 private:
  BlockString0* m_content;
  bool m_starred = false;
  Ranges m_star;
  bool m_adjacent = false;
};

// A sequence of elements in written order.
inline BlockString2* sequence(const std::vector<Elem>& elements) {
  BlockString2* rest = nullptr;
  for (size_t i = elements.size(); i-- > 0;) {
    rest = rest == nullptr ? new BlockString2(elements[i].build())
                           : new BlockString2(elements[i].build(), rest, elements[i].isAdjacent());
  }
  return rest;
}

// Sequences joined by OR, in written order.
inline BlockString* alternatives(const std::vector<BlockString2*>& sequences) {
  BlockString* alternative = nullptr;
  for (size_t i = sequences.size(); i-- > 0;) {
    alternative = alternative == nullptr ? new BlockString(sequences[i])
                                         : new BlockString(sequences[i], alternative);
  }
  return alternative;
}

inline Blocks* blocks(BlockString* block_string, UsingRange* range = nullptr) {
  return new Blocks(block_string, range);
}
inline Blocks* blocks(BlockString2* sequence, UsingRange* range = nullptr) {
  return new Blocks(new BlockString(sequence), range);
}

// UNORDEREDGROUP of object blocks in written order.
inline Blocks* group(const std::vector<Obj>& members, UsingRange* range = nullptr) {
  ObjectBlockList* list = nullptr;
  for (const Obj& member : members) {
    list = new ObjectBlockList(list, member.build());
  }
  return new Blocks(new UnorderedGroup(list), range);
}

inline Topograph* topograph(Blocks* blocks) { return new Topograph(blocks); }

// ---- Feature constraints ----

inline FeatureComparison* compareWith(const std::string& feature, eComparisonOp op, Value* value) {
  std::string* parameter = nullptr;
  std::string* name = featureName(feature, parameter);
  return new FeatureComparison(name, parameter, op, value);
}
inline FeatureComparison* compare(const std::string& feature, eComparisonOp op, int32_t value) {
  return compareWith(feature, op, new Value(value));
}
inline FeatureComparison* compare(const std::string& feature, eComparisonOp op,
                                  const std::string& text) {
  return compareWith(feature, op, new Value(new std::string(text), kValString));
}
inline FeatureComparison* compareConstant(const std::string& feature, eComparisonOp op,
                                          const std::string& constant) {
  return compareWith(feature, op, new Value(new std::string(constant), kValEnumConst));
}
// feature op reference.referenced_feature
inline FeatureComparison* compareReference(const std::string& feature, eComparisonOp op,
                                           const std::string& reference,
                                           const std::string& referenced_feature) {
  std::string* parameter = nullptr;
  std::string* name = featureName(referenced_feature, parameter);
  return compareWith(feature, op, new Value(new ObjectReferenceUsage(new std::string(reference),
                                                                     name, parameter)));
}
// feature IN (constants...); with op kEqual, feature = (constants...)
inline FeatureComparison* inConstants(const std::string& feature,
                                      const std::vector<std::string>& constants,
                                      eComparisonOp op = kIn) {
  StringList* list = new StringList();
  for (const std::string& constant : constants) list->append(constant);
  return new FeatureComparison(new std::string(feature), nullptr, op, list);
}
// feature IN (integers...); with op kEqual, feature = (integers...)
inline FeatureComparison* inIntegers(const std::string& feature,
                                     const std::vector<int32_t>& integers,
                                     eComparisonOp op = kIn) {
  IntegerList* list = new IntegerList();
  for (int32_t integer : integers) list->append(integer);
  std::string* parameter = nullptr;
  std::string* name = featureName(feature, parameter);
  return new FeatureComparison(name, parameter, op, list);
}

inline FFactor* factor(FeatureComparison* comparison) { return new FFactor(comparison); }
inline FFactor* notOf(FFactor* negated) { return new FFactor(negated); }
inline FFactor* bracket(FFeatures* bracketed) { return new FFactor(bracketed); }

// Factors joined by AND, in written order.
inline FTerm* allOf(const std::vector<FFactor*>& factors) {
  FTerm* term = nullptr;
  for (FFactor* f : factors) term = term == nullptr ? new FTerm(f) : new FTerm(term, f);
  return term;
}
// Terms joined by OR, in written order.
inline FFeatures* anyOf(const std::vector<FTerm*>& terms) {
  FFeatures* features = nullptr;
  for (FTerm* t : terms) features = features == nullptr ? new FFeatures(t) : new FFeatures(features, t);
  return features;
}
// A constraint of one comparison.
inline FFeatures* where(FeatureComparison* comparison) {
  return anyOf({allOf({factor(comparison)})});
}

}  // namespace qtb

#endif  // QUERY_TREE_BUILDER_H_
