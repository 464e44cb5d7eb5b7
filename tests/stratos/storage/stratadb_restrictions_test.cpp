// The comparison operators of feature restrictions: their SQL forms, and which
// comparisons of which value kinds SQL may answer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "stratos/storage/sqlite3stratadb.h"
#include "thrown_text.h"

namespace {

// Checks two questions put to the layer about comparison operators: which SQL text an operator
// has, and whether SQL may answer a comparison for a given kind of value. Both tests walk a table
// of expected answers and then pass codes the function must refuse by throwing. The shared db is
// built with two empty strings, and nothing here opens a database.
class ComparisonOperators : public ::testing::Test {
 protected:
  ComparisonOperators() : db("", "") {}

  SQLite3StrataDB db;
};

TEST_F(ComparisonOperators, OperatorsHaveTheirSQLFormsAndRegularExpressionsNone) {
  const std::vector<std::pair<eComparisonOp, std::string>> forms = {{kEqual, "="},
                                                                    {kLessThan, "<"},
                                                                    {kGreaterThan, ">"},
                                                                    {kNotEqual, "<>"},
                                                                    {kLessThanOrEqual, "<="},
                                                                    {kGreaterThanOrEqual, ">="},
                                                                    {kIn, "IN"},
                                                                    {kHas, "LIKE"}};
  for (const auto& form : forms) {
    EXPECT_EQ(db.eComparisonOp2SQLString(form.first), form.second) << form.first;
  }
  // Codes without a SQL form must throw rather than yield some text, because a returned string
  // would end up inside a query.
  for (int32_t code : {6, 7, 10, -1}) {
    EXPECT_EQ(thrownText([&] { db.eComparisonOp2SQLString(static_cast<eComparisonOp>(code)); }),
              "StratosException:stratadb:11410:Error: eComparisonOp2SQLString: eComparisonOp "
              "does not have a counterpart in SQL!")
        << code;
  }
}

TEST_F(ComparisonOperators, CanPrequeryComparisonByOperatorAndValueKind) {
  // One row per operator: the answer for the value kinds 0 to 6.
  const std::vector<std::pair<eComparisonOp, std::string>> table = {
      {kEqual, "1111111"},    {kLessThan, "1111111"},        {kGreaterThan, "1111111"},
      {kNotEqual, "1111111"}, {kLessThanOrEqual, "1111111"}, {kGreaterThanOrEqual, "1111111"},
      {kTilde, "0000000"},    {kNotTilde, "0000000"},        {kIn, "1110000"},
      {kHas, "0000110"}};
  for (const auto& row : table) {
    for (int32_t kind = 0; kind <= 6; ++kind) {
      // The kind is the index into the row's string, so each string needs seven characters. For
      // kIn, "1110000" allows kinds 0 to 2 and refuses 3 to 6; for kHas, "0000110" allows kinds 4
      // and 5.
      EXPECT_EQ(db.canPrequeryComparison(row.first, static_cast<eEVkind>(kind)),
                row.second[kind] == '1')
          << "operator " << row.first << ", kind " << kind;
    }
  }
  EXPECT_EQ(thrownText([&] { db.canPrequeryComparison(static_cast<eComparisonOp>(10), kEVInt); }),
            "StratosException:stratadb:11463:Unknown eComparisonOp");
}

}  // namespace
