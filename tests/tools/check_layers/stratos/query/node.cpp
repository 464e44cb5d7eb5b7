// The query layer's source of node.h, which may include storage's public header.
#include "node.h"
#include "table.h"
