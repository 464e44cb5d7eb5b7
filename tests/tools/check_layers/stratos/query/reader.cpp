// The query layer reaching into storage's internal header: the check must fail here.
#include "table_internal.h"
