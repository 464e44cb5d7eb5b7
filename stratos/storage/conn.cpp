// The abstract connection's construction and destruction.
#include "conn.h"

StrataConnection::StrataConnection() = default;

StrataConnection::~StrataConnection() = default;
