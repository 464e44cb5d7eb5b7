// The kinds of storage backend a database can be opened with; only kSQLite3 works.
// The storage layer builds one of them, the environment is given one by the program.
#ifndef BACKEND_KIND_H_
#define BACKEND_KIND_H_

#include <cstdint>

enum eBackendKind : int32_t {
  kPostgreSQL = 1,
  kMySQL = 2,
  kSQLite2 = 3,
  kSQLite3 = 4,
  kPKT = 5,
  kPKT2 = 6
};

#endif  // BACKEND_KIND_H_
