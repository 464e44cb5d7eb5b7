// Statement clauses: the small objects the parser makes of the clauses of Sift
// statements (value expressions, declared types, feature declarations and updates,
// feature assignments, id_d lists, monad-set calculation chains, object
// specifications, the WITH MAX RANGE clause and the aggregate functions of GET
// AGGREGATE FEATURES), with their checks: expressions against declared types,
// feature declarations and updates, object specifications and assignments, monad
// sets, id_d lists, the max range and the aggregates; and FeatureEnv, the features
// of an object type as an object statement sees them. The clauses that queries
// share with the statements (written monad sets, requested features) are the query
// layer's (sift_query_clauses.h).
//
// Ownership: a constructor takes over the heap strings and objects it is handed
// (also when it throws), unless it says it copies them. Chains (sift_chain.h) own
// their rest, except where a class says otherwise; every chain is freed and walked
// with loops.
//
// Checks follow one convention: they take the environment and the compiler flag; a
// compiler error appends its message to the environment's error text and clears the
// flag; the bool they return is false only on a database failure. A check over a
// chain handles the items in written order and stops at the first that fails.
#ifndef SIFT_STATEMENT_CLAUSES_H_
#define SIFT_STATEMENT_CLAUSES_H_

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/string_list.h"
#include "stratos/storage/table.h"

class FeatureComparison;
class FeatureEnv;
class InstObject;
class MatchedObject;
class SiftExecEnv;
class SiftObject;
class StrataValue;

// The set operations of monad-set statements and MONAD SET CALCULATION.
enum eSetOperation : int32_t {
  kSOUnion = 0,
  kSOIntersect = 1,
  kSODifference = 2,
  kSONone = 3,
  kSOReplace = 4
};

class SiftType;

enum eExprKind : int32_t {
  kExprInteger = 0,
  kExprString = 1,
  kExprIdentifier = 2,
  kExprListOfInteger = 3,
  kExprListOfIdentifier = 4,
  kExprEmptyList = 5,
  kExprSetOfMonads = 6
};

// The value of an assignment or of a DEFAULT clause. The accessors of one kind
// throw StratosException for an expression of another kind.
class Expression {
 public:
  explicit Expression(int32_t integer);
  // kExprString or kExprIdentifier; another kind throws.
  Expression(std::string* text, eExprKind kind);
  explicit Expression(IntegerList* integers);
  // The set stays unbuilt until the weed check builds it from the elements.
  explicit Expression(SiftMonadSetElement* elements);
  // kExprListOfIdentifier or kExprEmptyList; another kind throws.
  Expression(StringList* identifiers, eExprKind kind);
  // kExprEmptyList.
  Expression();
  ~Expression();
  Expression(const Expression&) = delete;
  Expression& operator=(const Expression&) = delete;

  eExprKind getKind() const { return m_kind; }
  int32_t getInteger() const;
  const std::string& getString() const;
  const std::string& getIdentifier() const;
  // Throws also when the set has not been built.
  const SetOfMonads& getSetOfMonads() const;
  // A new copy of the integer list, or null; the caller owns it.
  IntegerList* getIntegerList() const;
  // The value of the identifier's constant, once the type check has resolved it.
  int32_t getEnumValue() const { return m_enum_value; }

  // The expression that stands for a stored default of a feature of the type: a
  // number, a string, a constant's name, a set read from its text, or the empty
  // list. The caller owns it. Throws StratosException for a type outside these.
  static Expression* makeFromStoredDefault(FEATURE_TYPE type, const std::string& text);

  // Builds the set of a set-of-monads expression from its written ranges (which must
  // be positive and monotonic; the ranges are then freed), or an empty set when
  // nothing was written. The other kinds have nothing to weed.
  void weed(SiftExecEnv* env, bool& ok);
  // ok becomes whether the expression fits type; on the way an identifier (or each
  // identifier of a list) is resolved to its constant's value. Only a missing
  // constant in a list of identifiers and a negative id_d have a text here; the
  // callers report the rest. REQUIRES: the type check of type has run.
  bool typeCompatibleWith(SiftExecEnv* env, const SiftType& type, bool& ok);
  // The value as text, the way the catalogue and the storage layer take it. With
  // translate, an identifier becomes its constant's value. Lists are written with
  // a blank before each element and at the end (" 1 2 3 "). Throws
  // StratosException for a set of monads that has not been built.
  bool toValueString(SiftExecEnv* env, std::string& out, bool translate) const;

 private:
  eExprKind m_kind;
  std::unique_ptr<std::string> m_pString;
  int32_t m_integer;
  // Set by the type check for identifiers: the target feature's type code, and the
  // value of the identifier's constant.
  FEATURE_TYPE m_enum_type_code;
  int32_t m_enum_value;
  std::unique_ptr<StringList> m_pIdentifiers;
  std::unique_ptr<IntegerList> m_pIntegers;
  std::unique_ptr<SetOfMonads> m_pSOM;
  std::unique_ptr<SiftMonadSetElement> m_pElements;  // until the weed check
};

enum eSiftTypeKind : int32_t {
  kInteger = 0,
  kString = 1,
  kASCII = 2,
  kID_D = 3,
  kEnumeration = 4,
  kListOfInteger = 5,
  kListOfID_D = 6,
  kListOfEnumeration = 7,
  kSetOfMonads = 8
};

// The value that expression gives a feature of the declared type. REQUIRES: the
// expression's type check against type has passed. Throws StratosException for a
// value that cannot be made.
StrataValue makeStrataValue(const Expression& expression, const SiftType& type);

// The declared type of a feature.
class SiftType {
 public:
  // kListOfEnumeration when is_list, else kEnumeration.
  SiftType(std::string* enum_name, bool is_list, bool with_index);
  // kSetOfMonads with that range type.
  explicit SiftType(eObjectRangeType range_type);
  // kListOfInteger or kListOfID_D; another kind throws.
  explicit SiftType(eSiftTypeKind kind);
  // kString or kASCII; another kind throws.
  SiftType(eSiftTypeKind kind, bool from_set, bool with_index);
  // kInteger, kID_D or kSetOfMonads; another kind throws.
  SiftType(eSiftTypeKind kind, bool with_index);
  virtual ~SiftType();
  SiftType(const SiftType&) = delete;
  SiftType& operator=(const SiftType&) = delete;

  eSiftTypeKind getKind() const { return m_kind; }
  // Throws for a kind other than kEnumeration and kListOfEnumeration.
  const std::string& getEnumName() const;
  // The type code the type check computes; 0 until then, or the enumeration's id
  // after the symbol check of a declaration has looked it up.
  FEATURE_TYPE getTypeCode() const { return m_type_code; }
  void setTypeCode(FEATURE_TYPE code) { m_type_code = code; }
  bool getWithIndex() const { return m_with_index; }
  bool getFromSet() const { return m_from_set; }
  eObjectRangeType getRangeType() const { return m_range_type; }

  // Computes the type code (the kind, WITH INDEX and FROM SET, and for the
  // enumeration kinds the enumeration's id, which the storage layer is asked for).
  // Throws StratosException for a kind outside eSiftTypeKind.
  bool type(SiftExecEnv* env);

  // The constants of the enumeration that expressions checked against this type
  // found, with their values: within one statement a constant named by many
  // assignments is asked of the storage layer once.
  bool findKnownConstant(const std::string& name, int32_t& value) const;
  void addKnownConstant(const std::string& name, int32_t value) const;

 private:
  mutable std::map<std::string, int32_t> m_known_constants;
  eSiftTypeKind m_kind;
  std::unique_ptr<std::string> m_pEnumName;
  FEATURE_TYPE m_type_code;
  bool m_with_index;
  bool m_from_set;
  eObjectRangeType m_range_type;
};

// One feature declaration of CREATE OBJECT TYPE or of an ADD item; a chain.
class FeatureDeclaration {
 public:
  // default_value may be null (the type check supplies one).
  FeatureDeclaration(std::string* name, SiftType* type, Expression* default_value, bool computed,
                     FeatureDeclaration* next);
  virtual ~FeatureDeclaration();
  FeatureDeclaration(const FeatureDeclaration&) = delete;
  FeatureDeclaration& operator=(const FeatureDeclaration&) = delete;

  FeatureDeclaration* getNext() const { return m_next; }
  // Links the chain so far behind this item. REQUIRES: no next yet.
  void setNext(FeatureDeclaration* next) { m_next = next; }
  const std::string& getName() const { return *m_pName; }
  SiftType* getType() const { return m_pType.get(); }
  Expression* getDefault() const { return m_pDefault.get(); }
  bool getIsComputed() const { return m_computed; }

  // The checks run over the chain from this declaration on, in written order.
  //
  // No computed feature may be declared; a set-of-monads default is built.
  void weed(SiftExecEnv* env, bool& ok);
  // The enumeration of each enumeration-typed declaration must exist; its id goes
  // into the type code. Lists of enumerations are left to the type check.
  bool symbolEnumerationExists(SiftExecEnv* env, bool& ok);
  // A constant named as the default of an enumeration-typed declaration must
  // exist in its enumeration. REQUIRES: symbolEnumerationExists has run.
  bool symbolDefaultEnumConstExists(SiftExecEnv* env, bool& ok);
  // ok becomes whether the features are new on the object type; no text.
  bool symbolFeaturesDoNotExist(SiftExecEnv* env, bool& ok, id_d object_type_id);
  // The type code of each declaration.
  bool typeFeatureTypes(SiftExecEnv* env);
  // A default must fit its type; a declaration without one gets the implicit
  // default of its type (for an enumeration, its default constant).
  bool typeDefaultValues(SiftExecEnv* env, bool& ok);
  // Appends the catalogue record of this declaration alone: name, type code and
  // default text, an enumeration default by its constant's name.
  bool makeFeatureInfo(SiftExecEnv* env, std::list<FeatureInfo>& out) const;
  // Adds each feature to the object type through the storage layer.
  bool execAddFeatures(SiftExecEnv* env, const std::string& object_type_name,
                       id_d object_type_id);

 private:
  void weedNotImplicit(SiftExecEnv* env, bool& ok) const;
  // Gives a declaration without DEFAULT the implicit default of its type.
  bool makeImplicitDefault(SiftExecEnv* env, bool& ok);

  FeatureDeclaration* m_next;  // owned
  std::unique_ptr<std::string> m_pName;
  std::unique_ptr<SiftType> m_pType;
  std::unique_ptr<Expression> m_pDefault;
  bool m_computed;
};

enum eFeatureUpdateTask : int32_t { kAddFeature = 0, kRemoveFeature = 2 };

// One item of UPDATE OBJECT TYPE: ADD a declaration or REMOVE a feature; a chain.
class FeatureUpdate {
 public:
  FeatureUpdate(FeatureDeclaration* declaration, FeatureUpdate* next);
  FeatureUpdate(std::string* removed_name, FeatureUpdate* next);
  virtual ~FeatureUpdate();
  FeatureUpdate(const FeatureUpdate&) = delete;
  FeatureUpdate& operator=(const FeatureUpdate&) = delete;

  FeatureUpdate* getNext() const { return m_next; }
  // Links the chain so far behind this item. REQUIRES: no next yet.
  void setNext(FeatureUpdate* next) { m_next = next; }
  eFeatureUpdateTask getTask() const { return m_task; }
  // Null for a REMOVE item.
  FeatureDeclaration* getDeclaration() const { return m_pDeclaration.get(); }
  // Throws for an ADD item.
  const std::string& getRemovedFeatureName() const;
  // Filled by the symbol check of a REMOVE item.
  FEATURE_TYPE getRemovedFeatureType() const { return m_removed_type; }

  // The checks run over the chain from this item on, in written order; each is
  // judged against the database as it was before the statement. A task other
  // than ADD and REMOVE throws StratosException.
  //
  // ADD weeds its declaration; no computed feature may be removed.
  void weed(SiftExecEnv* env, bool& ok);
  // An added feature must be new, a removed one must exist (its type is kept).
  bool symbolFeatureExistence(SiftExecEnv* env, bool& ok, id_d object_type_id);
  // The enumerations and default constants of added features.
  bool symbolEnumerations(SiftExecEnv* env, bool& ok);
  bool typeFeatureTypes(SiftExecEnv* env);
  bool typeDefaultValues(SiftExecEnv* env, bool& ok);
  // Adds and drops the features through the storage layer, in written order.
  bool exec(SiftExecEnv* env, const std::string& object_type_name, id_d object_type_id);

 private:
  FeatureUpdate* m_next;  // owned
  std::unique_ptr<FeatureDeclaration> m_pDeclaration;
  std::unique_ptr<std::string> m_pName;
  FEATURE_TYPE m_removed_type;
  eFeatureUpdateTask m_task;
};

// One assignment "name := expression;"; a chain.
class FeatureAssignment {
 public:
  // Lower-cases the name in place.
  FeatureAssignment(std::string* name, Expression* expression, FeatureAssignment* next);
  virtual ~FeatureAssignment();
  FeatureAssignment(const FeatureAssignment&) = delete;
  FeatureAssignment& operator=(const FeatureAssignment&) = delete;

  FeatureAssignment* getNext() const { return m_next; }
  // Links the chain so far behind this item. REQUIRES: no next yet.
  void setNext(FeatureAssignment* next) { m_next = next; }
  const std::string& getName() const { return *m_pName; }
  Expression* getExpression() const { return m_pExpression.get(); }
  // Hands the expression over; the assignment keeps none.
  Expression* releaseExpression() { return m_pExpression.release(); }
  // The feature's index in the statement's FeatureEnv; -1 until resolved.
  int32_t getIndex() const { return m_index; }
  void setIndex(int32_t index) { m_index = index; }
  bool getIsComputed() const { return m_computed; }
  void setIsComputed(bool computed) { m_computed = computed; }

  // Whether this assignment or one after it in the chain has exactly this name.
  bool hasFeatureName(const std::string& name) const;

  // The operations below run over the chain from this assignment on, in written
  // order, and stop at the first compiler error.
  //
  // No computed feature may be assigned; a set-of-monads value is built.
  void weed(SiftExecEnv* env, bool& ok);
  // This assignment alone: its feature must not be a computed one.
  void weedNotReadOnly(SiftExecEnv* env, bool& ok) const;
  // Each assignment gets the index of its feature in features, -1 when missing.
  void resolveFeatureIndices(const FeatureEnv& features);
  // ok becomes false at the first assignment to a computed feature.
  void symbolNotComputed(SiftExecEnv* env, bool& ok);
  // Each value must fit its feature's declared type; enumeration constants are
  // resolved. REQUIRES: the indices are resolved.
  bool typeFeatureAssignments(SiftExecEnv* env, const FeatureEnv& features, bool& ok);
  // Appends one record per assignment: name, the declared type's code and the
  // value text with enumeration constants as their values.
  bool makeFeatureInfoList(SiftExecEnv* env, const FeatureEnv& features,
                           std::list<FeatureInfo>& out) const;
  // Replaces values[index] of each assignment by the value the new object
  // carries. REQUIRES: values holds one value per feature of features, and the
  // type check has run. Throws StratosException for a value that cannot be made.
  void makeStrataValues(const FeatureEnv& features, StrataValue* values) const;

 private:
  FeatureAssignment* m_next;  // owned
  std::unique_ptr<std::string> m_pName;
  int32_t m_index;
  std::unique_ptr<Expression> m_pExpression;
  bool m_computed;
};

// One item of an id_d list; a chain.
class ID_D {
 public:
  ID_D(id_d id, ID_D* next);
  virtual ~ID_D();
  ID_D(const ID_D&) = delete;
  ID_D& operator=(const ID_D&) = delete;

  ID_D* getNext() const { return m_next; }
  // Links the chain so far behind this item. REQUIRES: no next yet.
  void setNext(ID_D* next) { m_next = next; }
  id_d getID_D() const { return m_id_d; }
  id_d getObjectTypeId() const { return m_object_type_id; }

  // Appends the chain's id_ds in written order.
  void fillList(std::list<id_d>& out) const;
  // Adds each id_d of the chain as a range of one.
  void addToSetOfMonads(SetOfMonads& out) const;

  // NIL is refused.
  void weed(SiftExecEnv* env, bool& ok);
  // Each object must exist; its object type id is recorded.
  bool symbolObjectsExist(SiftExecEnv* env, bool& ok);
  // Each object must be of the given object type, whose id is recorded.
  bool symbolObjectsExistInObjectType(SiftExecEnv* env, const std::string& object_type_name,
                                      id_d object_type_id, bool& ok);
  // Each recorded object type id must equal object_type_id.
  void typeAllSameObjectType(SiftExecEnv* env, id_d object_type_id, bool& ok);

 private:
  ID_D* m_next;  // owned
  id_d m_id_d;
  id_d m_object_type_id;
};

// One operand of MONAD SET CALCULATION; a chain whose head is the operand written
// last. The operand written first carries kSONone and no next.
class MonadSetChainElement {
 public:
  MonadSetChainElement(SiftMonadSetElement* set, eSetOperation operation,
                       MonadSetChainElement* next);
  virtual ~MonadSetChainElement();
  MonadSetChainElement(const MonadSetChainElement&) = delete;
  MonadSetChainElement& operator=(const MonadSetChainElement&) = delete;

  MonadSetChainElement* getNext() const { return m_next; }
  eSetOperation getOperation() const { return m_operation; }
  // Throws StratosException when the operand has no set.
  const SiftMonadSetElement* getSet() const;

  // Positivity and monotonicity of every operand.
  void weed(SiftExecEnv* env, bool& ok);
  // Evaluates the calculation into result (which arrives empty) left to right as
  // written, without precedence. Throws for kSONone or an unknown operator after
  // the first operand.
  void exec(SetOfMonads& result) const;

 private:
  std::unique_ptr<SiftMonadSetElement> m_pSet;
  MonadSetChainElement* m_next;  // owned
  eSetOperation m_operation;
};

// The assignments of an object specification.
class ObjectSpecBase {
 public:
  // assignments may be null.
  explicit ObjectSpecBase(FeatureAssignment* assignments);
  virtual ~ObjectSpecBase();
  ObjectSpecBase(const ObjectSpecBase&) = delete;
  ObjectSpecBase& operator=(const ObjectSpecBase&) = delete;

  FeatureAssignment* getAssignments() const { return m_pAssignments.get(); }

  // The assignments' weed check; no assignments pass.
  void weedFeatureAssignments(SiftExecEnv* env, bool& ok);
  // Gives each assignment the index of its feature in features.
  virtual void resolveFeatureIndices(const FeatureEnv& features);
  // Every assigned feature must exist on the object type: each missing one is
  // reported, the assignment written last first. The others learn whether their
  // feature is computed.
  bool symbolAssignedFeaturesExist(SiftExecEnv* env, const std::string& object_type_name,
                                   id_d object_type_id, const FeatureEnv& features, bool& ok);
  // No assigned feature may be computed.
  bool symbolNoComputedFeatures(SiftExecEnv* env, bool& ok);
  // Puts in front of the assignments one with the stored default of every
  // non-computed feature of features that has none, in the order of features.
  bool addDefaultAssignments(SiftExecEnv* env, id_d object_type_id, const FeatureEnv& features);
  // The assignments' type check; no assignments pass.
  bool typeFeatureAssignments(SiftExecEnv* env, const FeatureEnv& features, bool& ok);
  // The records of the assignments in written order, then the added defaults.
  bool makeFeatureInfoList(SiftExecEnv* env, const FeatureEnv& features,
                           std::list<FeatureInfo>& out) const;

 protected:
  std::unique_ptr<FeatureAssignment> m_pAssignments;
};

// The bracketed object type with its assignments (CREATE OBJECT, UPDATE OBJECTS).
class ObjectSpec : public ObjectSpecBase {
 public:
  ObjectSpec(std::string* object_type_name, FeatureAssignment* assignments);
  ~ObjectSpec() override;

  const std::string& getObjectTypeName() const { return *m_pObjectTypeName; }
  // Filled by the symbol check.
  id_d getObjectTypeId() const { return m_object_type_id; }
  eObjectRangeType getRangeType() const { return m_range_type; }
  eMonadUniquenessType getMonadUniqueness() const { return m_uniqueness; }

  // The object type must not be one of the implicit types all_m, pow_m, any_m.
  void weedObjectTypeName(SiftExecEnv* env, bool& ok) const;
  // The storage layer's answer, with id, range type and uniqueness kept; no text.
  bool symbolObjectTypeExists(SiftExecEnv* env, bool& exists);
  // symbolAssignedFeaturesExist for this spec's object type.
  bool symbolFeaturesExist(SiftExecEnv* env, const FeatureEnv& features, bool& ok);
  // addDefaultAssignments for this spec's object type.
  bool symbolAddDefaultAssignments(SiftExecEnv* env, const FeatureEnv& features);

 private:
  std::unique_ptr<std::string> m_pObjectTypeName;
  id_d m_object_type_id;
  eObjectRangeType m_range_type;
  eMonadUniquenessType m_uniqueness;
};

// Whether monads hold exactly one stretch of monads.
bool hasExactlyOneRange(const SetOfMonads& monads);
// Whether an object's monads suit its type's range type; where not, an error says
// why.
bool monadsSuitRangeType(SiftExecEnv* env, const SetOfMonads& monads,
                         eObjectRangeType range_type);

// One object of CREATE OBJECTS: its monads, an optional id_d and assignments. A
// chain along next (the object written before), which an object does NOT own:
// deleteObjectSpecNoOTChain frees a whole chain.
class ObjectSpecNoOT : public ObjectSpecBase, public ByMonads {
 public:
  // id 0: none written.
  ObjectSpecNoOT(SiftMonadSetElement* elements, id_d id, FeatureAssignment* assignments,
                 ObjectSpecNoOT* next);
  ~ObjectSpecNoOT() override;

  id_d getID_D() const { return m_id_d; }
  ObjectSpecNoOT* getNext() const { return m_next; }
  // Hand the written set and the assignments over; the object keeps neither.
  SiftMonadSetElement* releaseElements() { return m_pElements.release(); }
  FeatureAssignment* releaseAssignments() { return m_pAssignments.release(); }
  // Links the chain so far behind this object. REQUIRES: no next yet.
  void setNext(ObjectSpecNoOT* next) { m_next = next; }
  // The object written after this one; set by the weed check.
  ObjectSpecNoOT* getPrevious() const { return m_previous; }
  void setPrevious(ObjectSpecNoOT* previous) { m_previous = previous; }

  // The operations below run over every object of the chain from this one (the
  // head) on, from the object written first, and stop at the first that fails.
  //
  // Links each object to the one written after it, then weeds each object's
  // assignments and written monad set.
  void weed(SiftExecEnv* env, bool& ok) override;
  void resolveFeatureIndices(const FeatureEnv& features) override;
  // The object type's existence and properties, from the storage layer; no text.
  static bool symbolObjectTypeExists(SiftExecEnv* env, const std::string& object_type_name,
                                     id_d& object_type_id, bool& exists,
                                     eObjectRangeType& range_type,
                                     eMonadUniquenessType& uniqueness);
  // Each object's assigned features must exist; each gets the missing defaults.
  bool symbol(SiftExecEnv* env, const std::string& object_type_name, id_d object_type_id,
              const FeatureEnv& features, bool& ok);
  // Each object's type check.
  bool type(SiftExecEnv* env, const FeatureEnv& features, bool& ok);
  // Builds each object's set, which must suit the object type's range type.
  using ByMonads::monads;
  bool monads(SiftExecEnv* env, eObjectRangeType range_type, bool& ok);

 private:
  id_d m_id_d;
  ObjectSpecNoOT* m_next;      // not owned
  ObjectSpecNoOT* m_previous;  // not owned
};

// Deletes every object of the chain along next; head becomes null.
void deleteObjectSpecNoOTChain(ObjectSpecNoOT*& head);

// The WITH MAX RANGE clause of SELECT: a number of monads, or FEATURE monads FROM an
// object type, whose largest object length the monads stage reads.
class MaxRange : public PooledNode {
 public:
  explicit MaxRange(int32_t max_range);
  // Copies both names and deletes the strings handed over; the max range stays 0
  // until the monads stage.
  MaxRange(std::string* object_type_name, std::string* feature_name);
  virtual ~MaxRange();
  MaxRange(const MaxRange&) = delete;
  MaxRange& operator=(const MaxRange&) = delete;

  virtual void weed(SiftExecEnv* env, bool& ok);
  virtual bool symbol(SiftExecEnv* env, bool& ok);
  virtual bool type(SiftExecEnv* env, bool& ok);
  virtual bool monads(SiftExecEnv* env, bool& ok);
  // Does nothing.
  virtual bool exec(SiftExecEnv* env, bool& ok);

  int32_t getMaxRange() const { return m_max_range; }

 private:
  // The number forms.
  bool isNumber() const { return m_object_type_name.empty(); }

  int32_t m_max_range;
  std::string m_object_type_name;
  std::string m_feature_name;
  id_d m_object_type_id;
  eObjectRangeType m_range_type;
  eMonadUniquenessType m_uniqueness;
  FEATURE_TYPE m_feature_type;  // 5 once the feature is known to be monads
};

// ---- The features of object statements ----

// The features of one object type as an object statement sees them: each has an
// index, under which the table holds its declared type and its catalogue record.
class FeatureEnv {
 public:
  FeatureEnv();
  ~FeatureEnv();
  FeatureEnv(const FeatureEnv&) = delete;
  FeatureEnv& operator=(const FeatureEnv&) = delete;

  // Empties the table; then, for count >= 1, makes count empty slots.
  void reset(int32_t count);
  // Enters the record's readable name with index (a name present keeps its first
  // index) and fills slot index with the record and type, which the table takes
  // over. REQUIRES: 0 <= index < the number of slots.
  void addFeature(int32_t index, const FeatureInfo& info, SiftType* type);
  // The number of slots.
  int32_t getFeatureCount() const { return static_cast<int32_t>(m_infos.size()); }
  // The index entered for exactly this name, or -1.
  int32_t findFeatureIndex(const std::string& name) const;
  // Both throw StratosException for an index outside the slots.
  SiftType* findSiftType(int32_t index) const;
  const FeatureInfo& getFeatureInfoConstRef(int32_t index) const;

 private:
  std::unordered_map<std::string, int32_t> m_names;  // first index of each name
  std::vector<std::unique_ptr<SiftType>> m_types;
  std::vector<FeatureInfo> m_infos;
};

// ---- Aggregate functions of GET AGGREGATE FEATURES ----

enum eAggregateFunction : int32_t {
  kAFMin = 0,
  kAFMax = 1,
  kAFSum = 2,
  kAFCountStar = 3,
  kAFCountFeatureComparison = 4
};

// One aggregate function (MIN, MAX or SUM of an integer feature, COUNT(*), or COUNT
// of the objects that satisfy a feature comparison) with its accumulator. The parser
// chains the aggregates with the one written last at the head, unlike the other
// chains here the stages walk it from the head; the statement feeds every object it
// reads to the head and reads each accumulator back.
class AggregateFeature {
 public:
  // COUNT(*); any other function throws StratosException.
  explicit AggregateFeature(eAggregateFunction function);
  // MIN, MAX or SUM of the named feature; takes over feature_name. Another function
  // or a null name throws StratosException (the name is freed).
  AggregateFeature(eAggregateFunction function, std::string* feature_name);
  // COUNT of the objects satisfying comparison, taken over. Another function or a
  // null comparison throws StratosException (the comparison is freed).
  AggregateFeature(eAggregateFunction function, FeatureComparison* comparison);
  // Deletes the request, the comparison and the rest of the chain.
  virtual ~AggregateFeature();
  AggregateFeature(const AggregateFeature&) = delete;
  AggregateFeature& operator=(const AggregateFeature&) = delete;

  // The aggregate written before this one; owned.
  virtual AggregateFeature* getNext() const { return m_next; }
  // Takes ownership of next.
  virtual void setNext(AggregateFeature* next) { m_next = next; }
  // The position, among the values of each object read, of the feature this aggregate
  // reads; -1 for COUNT(*).
  virtual void setFeatureIndex(int32_t index) { m_feature_index = index; }
  virtual bool hasFeatureRequest() const { return m_pRequest != nullptr; }
  virtual bool hasFeatureComparison() const { return m_pComparison != nullptr; }
  // The aggregated or compared feature as written; empty for COUNT(*).
  virtual std::string getFeatureName() const;
  virtual FeatureComparison* getFeatureComparison() const { return m_pComparison.get(); }
  // The accumulator: MIN starts at 2147483647, MAX at -2147483648, the others at 0.
  // A SUM is added up in 64 bits, and may lie outside what an integer column holds.
  virtual int64_t getValue() const { return m_value; }

  // The stages run over the chain from this aggregate on (the one written last
  // first) and stop at the first that fails.
  //
  // Compiles the patterns of comparisons.
  virtual void weed(SiftExecEnv* env, bool& ok);
  // Resolves the features on the object type and records it.
  virtual bool symbol(SiftExecEnv* env, const std::string& object_type_name,
                      id_d object_type_id, bool& ok);
  // MIN, MAX and SUM need an INTEGER feature; comparisons must fit their feature.
  virtual bool type(SiftExecEnv* env, bool& ok);
  // Adds object to every accumulator of the chain.
  // REQUIRES: the feature indexes are set.
  virtual void exec(SiftExecEnv* env, const InstObject& object);

 private:
  eAggregateFunction m_function;
  int64_t m_value;
  std::unique_ptr<FeatureRequest> m_pRequest;
  std::unique_ptr<FeatureComparison> m_pComparison;
  std::string m_object_type_name;
  id_d m_object_type_id;
  AggregateFeature* m_next;  // owned
  int32_t m_feature_index;
};

#endif  // SIFT_STATEMENT_CLAUSES_H_
