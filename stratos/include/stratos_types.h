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

// The 32-bit type code of a feature (kind in the low byte, flags and enumeration id above).
typedef int32_t FEATURE_TYPE;

// The largest monad; it also stands for an open end and is the first monad of an empty set.
constexpr monad_m MAX_MONAD = 2100000000;

// The id_d that refers to no object.
constexpr id_d NIL = 0;

#endif  // STRATOS_TYPES_H_
