// The exception text form and the fixed texts.
#include "stratos/common/stratos_exception.h"

#include <gtest/gtest.h>

#include <string>

#include "thrown_text.h"

// Checks the text an exception carries, whether built at a throw site from class, source, line and
// message or fixed by its class, and that derived exceptions can be caught as their base.
// thrownText runs a lambda and hands back the text of what it threw.
TEST(StratosException, ThrowSiteTextNamesClassSourceLineAndMessage) {
  int line = 0;
  std::string text = thrownText([&] {
    // The throw must stay on the very next line, because the expected number is this line plus
    // one.
    line = __LINE__ + 1;
    STRATOS_THROW(BadMonadsException, "monads", "first > last: 3 > 2");
  });
  EXPECT_EQ(text, "BadMonadsException:monads:" + std::to_string(line) + ":first > last: 3 > 2");
}

TEST(StratosException, FixedLineForDocumentedTexts) {
  EXPECT_EQ(thrownText([] { STRATOS_THROW_AT(StrataDBException, "stratadb", 1234, "message"); }),
            "StrataDBException:stratadb:1234:message");
}

TEST(StratosException, FixedTextsAndFamily) {
  EXPECT_EQ(StrataDBDBError().what(), "A StrataDBDBError occurred.");
  EXPECT_EQ(StrataNULLValueException().what(),
            "A StrataNULLValueException occurred: A NULL value was received from the backend.");
  EXPECT_EQ(TableColumnException().what(), "A Table column exception occurred.");
  EXPECT_THROW(throw TableRowException("x"), TableException);
  EXPECT_THROW(throw StrataDBDBError(), StrataDBException);
  EXPECT_THROW(throw BadMonadsException("x"), StratosException);

  // Copies keep the message.
  TableRowException original("row");
  TableRowException copy(original);
  EXPECT_EQ(copy.what(), "row");
}
