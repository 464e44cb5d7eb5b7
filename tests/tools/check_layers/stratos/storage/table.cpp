// The storage layer including a query header: the check must fail here.
#include "node.h"
#include "table.h"
#include "table_internal.h"
