// The library's front door: what a program that embeds Stratos includes. A
// StratosEnv opens one database and runs Sift texts on it, printing results in one
// of the output kinds (eOutputKind) and the character set it is given (eCharset)
// with a backend of one kind (eBackendKind); the sheaf of a query's result is
// handed over and read with the classes of sift_sheaf.h; outside text goes into a
// statement only through siftQuoteString; the library's failures are the
// StratosException family. The JSON value tree and its reader and the string
// helpers (numbers as text, splitting and joining, the character sets) come with it.
//
// Everything else under stratos/ is the layers' own interface to each other.
#ifndef STRATOS_STRATOS_H_
#define STRATOS_STRATOS_H_

#include "stratos/common/stratos_exception.h"
#include "stratos/language/sift_quote.h"
#include "stratos/language/stratos_environment.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/backend_kind.h"
#include "stratos/storage/json_parser.h"
#include "stratos/storage/json_value.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/string_func.h"

#endif  // STRATOS_STRATOS_H_
