// SQL pieces that the storage layer's object-type, feature and string-set
// operations share with the SQLite 3 backend's column changes: the declarations of
// the columns of <type>_objects, the name of a string-set table, and the check that
// keeps a number written into SQL a number.
#ifndef STRATADB_SQL_H_
#define STRATADB_SQL_H_

#include <cstdint>
#include <list>
#include <string>

#include "stratos/common/stratos_types.h"
#include "stratos/storage/infos.h"

// The SQL type of a feature's column in <type>_objects. Throws StratosException
// "Unknown FEATURE_TYPE" for a kind outside the list.
std::string featureSQLType(FEATURE_TYPE type);

// "    stf_<feature> <SQL type> NOT NULL ", from the retrieved name and type.
std::string featureColumnDeclaration(const FeatureInfo& feature);

// The columns of <type>_objects after first_monad, each after ",\n": last_monad
// and monads as the range type has them, then each feature's column and, for a set
// of monads, the column of its first monad. Computed features have no column.
std::string objectsTableColumns(eObjectRangeType range_type,
                                const std::list<FeatureInfo>& features);

// "<type>_<column>_set", the string-set table of a feature's column, before
// shortening; the names are taken as given.
std::string stringSetTableName(const std::string& object_type_name, const std::string& column_name);

// Reads text as a signed 32-bit decimal integer: an optional '-' and at least one
// digit, nothing else. False, with value untouched, for any other text and for
// numbers outside 32 bits. A value text that reaches SQL as a number is written
// from the integer read here, never pasted as given.
bool parseSQLInteger(const std::string& text, int32_t& value);

#endif  // STRATADB_SQL_H_
