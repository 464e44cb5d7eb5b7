// Integer types and limits shared by every layer of the Stratos library.
//
// Monads, id_ds and the library's plain integers are signed 32-bit values;
// the few 64-bit quantities say so in their declarations.
#ifndef STRATOS_TYPES_H_
#define STRATOS_TYPES_H_

#include <cstdint>

// A monad: one numbered position of the text.
typedef int32_t monad_m;

// The id of an object; 0 is the nil id_d.
typedef int32_t id_d;

// The 32-bit type code of a feature, as the catalogue stores it: the kind in the
// low byte, the flags WITH INDEX and FROM SET above it, and for the two
// enumeration kinds the enumeration's type id in bits 16 to 30.
typedef int32_t FEATURE_TYPE;

// The kinds of a FEATURE_TYPE (its low byte); the codes between are no kind.
constexpr FEATURE_TYPE kFeatureKindInteger = 0;
constexpr FEATURE_TYPE kFeatureKindString = 1;
constexpr FEATURE_TYPE kFeatureKindASCII = 2;
constexpr FEATURE_TYPE kFeatureKindID_D = 3;
constexpr FEATURE_TYPE kFeatureKindEnum = 4;
constexpr FEATURE_TYPE kFeatureKindSetOfMonads = 5;
constexpr FEATURE_TYPE kFeatureKindListOfInteger = 8;
constexpr FEATURE_TYPE kFeatureKindListOfID_D = 11;
constexpr FEATURE_TYPE kFeatureKindListOfEnum = 12;

constexpr FEATURE_TYPE kFeatureKindMask = 0xFF;
// The feature's column is indexed (integer, string, ascii, id_d, enumeration kinds).
constexpr FEATURE_TYPE kFeatureWithIndex = 0x100;
// The column holds the id_d of the value in the feature's string set (string, ascii).
constexpr FEATURE_TYPE kFeatureFromSet = 0x200;

// Object types and enumerations share one sequence of type ids, whose numbers
// stand in bits 16 to 30; the low 16 bits of a type id are 0. The mask recovers an
// enumeration's id from the FEATURE_TYPE of a feature of that enumeration.
constexpr id_d kTypeIDMask = 0x7FFF0000;
constexpr int kTypeIDShift = 16;

constexpr FEATURE_TYPE featureKind(FEATURE_TYPE type) { return type & kFeatureKindMask; }
constexpr id_d typeIDOf(int32_t type_or_id) { return type_or_id & kTypeIDMask; }
constexpr bool isEnumerationKind(FEATURE_TYPE type) {
  return featureKind(type) == kFeatureKindEnum || featureKind(type) == kFeatureKindListOfEnum;
}
constexpr bool isStringKind(FEATURE_TYPE type) {
  return featureKind(type) == kFeatureKindString || featureKind(type) == kFeatureKindASCII;
}
// A string or ascii feature declared FROM SET, which keeps its strings in a
// string-set table.
constexpr bool isFromSetString(FEATURE_TYPE type) {
  return isStringKind(type) && (type & kFeatureFromSet) != 0;
}

// The largest monad; it also stands for an open end and is the first monad of an empty set.
constexpr monad_m MAX_MONAD = 2100000000;

// The id_d that refers to no object.
constexpr id_d NIL = 0;

#endif  // STRATOS_TYPES_H_
