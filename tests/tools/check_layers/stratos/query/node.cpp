// The query layer's source of its public header, which may include storage's public header.
#include "stratos/query/node.h"
#include "stratos/storage/table.h"
