// The program reaching the library past its front door: the check must fail here.
#include "stratos/storage/table.h"
