// The storage layer including a query header: the check must fail here.
#include "stratos/query/node.h"
#include "stratos/storage/table.h"
#include "table_internal.h"
