// The exception text form and the fixed texts.
#include "stratos_exception.h"

#include <gtest/gtest.h>

TEST(StratosException, ThrowSiteTextNamesClassSourceLineAndMessage) {
  int line = 0;
  try {
    line = __LINE__ + 1;
    STRATOS_THROW(BadMonadsException, "monads", "first > last: 3 > 2");
  } catch (const StratosException& e) {
    EXPECT_EQ(e.what(), "BadMonadsException:monads:" + std::to_string(line) + ":first > last: 3 > 2");
  }
}

TEST(StratosException, FixedLineForDocumentedTexts) {
  try {
    STRATOS_THROW_AT(StrataDBException, "stratadb", 1234, "message");
  } catch (const StrataDBException& e) {
    EXPECT_EQ(e.what(), "StrataDBException:stratadb:1234:message");
  }
}

TEST(StratosException, FixedTextsAndFamily) {
  EXPECT_EQ(StrataDBDBError().what(), "A StrataDBDBError occurred.");
  EXPECT_EQ(StrataNULLValueException().what(),
            "A StrataNULLValueException occurred: A NULL value was received from the backend.");
  EXPECT_EQ(TableColumnException().what(), "A Table column exception occurred.");
  try {
    throw TableRowException("x");
  } catch (const TableException& e) {
    EXPECT_EQ(e.what(), "x");
  }
}
