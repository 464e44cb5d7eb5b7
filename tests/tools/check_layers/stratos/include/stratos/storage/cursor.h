// A public header of the storage layer that includes its internal header: the
// check must fail here.
#include "table_internal.h"
