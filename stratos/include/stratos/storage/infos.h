// Catalogue records: what the catalogue says about a feature (FeatureInfo, stored
// or computed from a set-of-monads feature), an enumeration constant (EnumConstInfo)
// and an object type (ObjectTypeInfo), with the range-type and monad-uniqueness
// codes of object types.
#ifndef INFOS_H_
#define INFOS_H_

#include <cstdint>
#include <string>
#include <utility>

#include "stratos/common/stratos_types.h"

class StrataValue;

enum eObjectRangeType : int32_t {
  kMultipleRangeObjects = 0,
  kSingleRangeObjects = 1,
  kSingleMonadObjects = 2
};

enum eMonadUniqueness : int32_t {
  kUniqueFirstMonads = 0,
  kUniqueFirstAndLastMonads = 1,
  kNonUniqueMonads = 3
};
typedef eMonadUniqueness eMonadUniquenessType;

// How a feature's value is obtained: stored, or computed from the object.
enum eComputedFeatureKind : int32_t {
  kCFKNone = 0,           // a stored feature
  kCFKSelf = 1,           // the object's id_d
  kCFKFirstMonad = 2,     // first monad of a set-of-monads feature
  kCFKLastMonad = 3,      // last monad of it
  kCFKMonadCount = 4,     // number of monads in it
  kCFKMonadSetLength = 5  // last monad minus first monad plus 1
};

// The computed kind that a feature name stands for, without regard to case.
eComputedFeatureKind getComputedFeatureKind(const std::string& feature_name);

// One feature of an object type. For a computed monad feature the parameter names
// the set-of-monads feature it is computed from ("monads" when none is given), the
// type is integer and what is read from the database is that set.
class FeatureInfo {
 public:
  FeatureInfo(const std::string& name, const std::string& parameter_name, FEATURE_TYPE type,
              const std::string& default_value);

  const std::string& getName() const { return m_name; }
  const std::string& getParameterName() const { return m_parameter_name; }
  // The default in its text form; in lists handed to object creation and update, the
  // value to store.
  const std::string& getDefaultValue() const { return m_default_value; }
  // The type as queries see it.
  FEATURE_TYPE getType() const { return m_type; }
  // The type of what is read from the database.
  FEATURE_TYPE getRetrievedType() const { return m_retrieved_type; }
  // The feature whose column holds what is read: the feature itself, "self", or the
  // set-of-monads feature of a computed monad feature.
  const std::string& getRetrievedFeatureName() const { return m_retrieved_feature_name; }
  eComputedFeatureKind getComputedKind() const { return m_computed_kind; }
  bool getIsComputed() const { return m_computed_kind != kCFKNone; }
  bool getIsSelf() const { return m_computed_kind == kCFKSelf; }

  // The name, or name(parameter) for a computed monad feature: first_monad(monads).
  std::string getHumanReadableFeatureName() const;

  // Turns value, as read from the database, into this feature's value: for a computed
  // monad feature the set of monads read becomes the integer computed from it. Throws
  // StratosException when value is not of the kind read for this feature.
  void changeIntoComputedValue(StrataValue& value) const;

 private:
  std::string m_name;
  std::string m_parameter_name;
  std::string m_default_value;
  FEATURE_TYPE m_type;
  FEATURE_TYPE m_retrieved_type;
  std::string m_retrieved_feature_name;
  eComputedFeatureKind m_computed_kind;
};

// One constant of an enumeration.
class EnumConstInfo {
 public:
  EnumConstInfo(std::string name, int32_t value, bool is_default)
      : m_name(std::move(name)), m_value(value), m_is_default(is_default) {}

  const std::string& getName() const { return m_name; }
  int32_t getValue() const { return m_value; }
  bool getIsDefault() const { return m_is_default; }

  // Used by the constant cache to keep its copies in step with the database.
  void setValue(int32_t value) { m_value = value; }
  void setIsDefault(bool is_default) { m_is_default = is_default; }

 private:
  std::string m_name;
  int32_t m_value;
  bool m_is_default;
};

// An object type with its id and range type.
class ObjectTypeInfo {
 public:
  ObjectTypeInfo(std::string name, id_d object_type_id, eObjectRangeType range_type)
      : m_name(std::move(name)), m_object_type_id(object_type_id), m_range_type(range_type) {}

  const std::string& getName() const { return m_name; }
  id_d getObjectTypeID() const { return m_object_type_id; }
  eObjectRangeType getRangeType() const { return m_range_type; }

 private:
  std::string m_name;
  id_d m_object_type_id;
  eObjectRangeType m_range_type;
};

#endif  // INFOS_H_
