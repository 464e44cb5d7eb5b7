// Declared types and value expressions: type codes, the weed of a written set,
// compatibility with a declared type (with enumeration constants resolved), value
// texts, the expressions of stored defaults and the values of new objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "query_testing.h"
#include "sift_statement_clauses.h"
#include "stratos/storage/strata_value.h"
#include "thrown_text.h"

namespace {

// Makers instead of objects: type checks store their findings in the type and the expression, so
// each case needs fresh ones.
typedef std::function<SiftType*()> TypeMaker;
typedef std::function<Expression*()> ExpressionMaker;

::testing::Matcher<std::string> thrownBy(const std::string& message) {
  return IsThrowText("StratosException", "sift_helper_classes", message);
}

// The caller owns the result. The enumeration is known by name only until type() has looked it up.
SiftType* enumType(bool is_list) { return new SiftType(heap("part_of_speech"), is_list, false); }

const char kMonotonicity[] =
    "Range in monad set must be monotonic (i.e., in 'A - B',\nB must be greater than or equal "
    "to A).\nThe offending mse was 5-3.\n";

class Expressions : public QueryDatabase {
 protected:
  // The value text after a type check against type (when given).
  std::string valueText(Expression& expression, SiftType* type, bool translate) {
    // The type is deleted on return, while the expression stays with the caller. What the check
    // resolved is kept in the expression, so a later call with a null type can still use it.
    std::unique_ptr<SiftType> owned(type);
    if (type != nullptr) {
      // type() must come first: it finds the type code, and with it the enumeration in which the
      // identifiers are looked up.
      EXPECT_TRUE(type->type(&env));
      bool ok = false;
      EXPECT_TRUE(expression.typeCompatibleWith(&env, *type, ok));
    }
    std::string text;
    EXPECT_TRUE(expression.toValueString(&env, text, translate));
    return text;
  }
};

}  // namespace

// The low part of a code gives the kind: 0 integer, 1 string, 2 ASCII, 3 id_d, 4 enumeration
// constant, 5 set of monads. A list adds 8, so a list of id_ds is 8 + 3 = 11. For strings the
// first flag adds 0x200 and the second 0x100, so with both a string is 0x301. The flag changes
// nothing for a set of monads or a list of enumeration constants. Part_Of_Speech gives the same id
// as part_of_speech, so the lookup ignores case.
TEST_F(Expressions, TypeCodes) {
  const struct {
    TypeMaker make;
    FEATURE_TYPE code;
  } cases[] = {
      {[] { return new SiftType(kInteger, false); }, 0},
      {[] { return new SiftType(kInteger, true); }, 256},
      {[] { return new SiftType(kString, false, false); }, 1},
      {[] { return new SiftType(kString, true, true); }, 0x301},
      {[] { return new SiftType(kASCII, true, false); }, 0x202},
      {[] { return new SiftType(kASCII, false, true); }, 0x102},
      {[] { return new SiftType(kID_D, true); }, 0x103},
      {[] { return new SiftType(kListOfInteger); }, 8},
      {[] { return new SiftType(kListOfID_D); }, 11},
      {[] { return new SiftType(kSetOfMonads, true); }, 5},
      {[] { return new SiftType(kSingleMonadObjects); }, 5},
      {[] { return new SiftType(heap("part_of_speech"), false, true); }, pos | 4 | 256},
      {[] { return new SiftType(heap("Part_Of_Speech"), true, true); }, pos | 12},
  };
  for (const auto& c : cases) {
    std::unique_ptr<SiftType> type(c.make());
    // The code is asked for only after type() has succeeded, because an enumeration's code
    // contains an id that must be read from the database.
    ASSERT_TRUE(type->type(&env));
    EXPECT_EQ(type->getTypeCode(), c.code) << "kind " << type->getKind();
  }
}

TEST_F(Expressions, WeedBuildsTheWrittenSet) {
  // The written order is 2-4, 1-3, 7, with the last range at the head. The final argument is true
  // for the head alone.
  Expression written(new SiftMonadSetElement(
      7, 7, new SiftMonadSetElement(1, 3, new SiftMonadSetElement(2, 4, nullptr, false), false),
      true));
  // The flag starts false, so the weed of a set must raise it itself and not merely leave it.
  bool ok = false;
  written.weed(&env, ok);
  EXPECT_TRUE(ok);
  // The ranges 2-4 and 1-3 overlap and merge into 1-4, and 7 stays apart.
  SetOfMonads expected(1, 4);
  expected.add(7);
  EXPECT_EQ(written.getSetOfMonads(), expected);

  // A null element stands for a set written without any ranges. The cast picks the constructor, as
  // a bare nullptr would fit several pointer types. The weed must still build a set, though an
  // empty one.
  Expression none(static_cast<SiftMonadSetElement*>(nullptr));
  none.weed(&env, ok);
  EXPECT_TRUE(none.getSetOfMonads().isEmpty());
  EXPECT_EQ(errors(), "");

  // A range that runs backwards leaves the set empty.
  Expression backwards(new SiftMonadSetElement(5, 3, nullptr, true));
  backwards.weed(&env, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(), kMonotonicity);
  EXPECT_TRUE(backwards.getSetOfMonads().isEmpty());

  // The other kinds leave the flag alone.
  Expression integer(3);
  // The flag is still false from the backwards range. A weed that set it for an integer would show
  // up here.
  integer.weed(&env, ok);
  EXPECT_FALSE(ok);
}

TEST_F(Expressions, CompatibilityWithDeclaredTypes) {
  const ExpressionMaker integer = [] { return new Expression(5); };
  const ExpressionMaker negative = [] { return new Expression(-1); };
  const ExpressionMaker zero = [] { return new Expression(0); };
  const ExpressionMaker text = [] { return new Expression(heap("x"), kExprString); };
  const ExpressionMaker noun = [] { return new Expression(heap("noun"), kExprIdentifier); };
  const ExpressionMaker bogus = [] { return new Expression(heap("bogus"), kExprIdentifier); };
  const ExpressionMaker integers = [] { return new Expression(integerList({1, 2})); };
  const ExpressionMaker names = [] {
    return new Expression(stringList({"adverb", "noun"}), kExprListOfIdentifier);
  };
  const ExpressionMaker empty = [] { return new Expression(); };
  // This set is never weeded. Compatibility depends on the kind of the expression, so that is
  // enough here, while its value text would need the weed.
  const ExpressionMaker set = [] {
    return new Expression(static_cast<SiftMonadSetElement*>(nullptr));
  };
  const TypeMaker integer_type = [] { return new SiftType(kInteger, false); };
  const TypeMaker id_d_type = [] { return new SiftType(kID_D, false); };
  const TypeMaker string_type = [] { return new SiftType(kString, false, false); };
  const TypeMaker ascii_type = [] { return new SiftType(kASCII, true, false); };
  const TypeMaker enum_type = [] { return enumType(false); };
  const TypeMaker integers_type = [] { return new SiftType(kListOfInteger); };
  const TypeMaker id_ds_type = [] { return new SiftType(kListOfID_D); };
  const TypeMaker enums_type = [] { return enumType(true); };
  const TypeMaker set_type = [] { return new SiftType(kSetOfMonads, false); };
  const char kNegative[] = "You cannot assign a number below 0 to an id_d.\n";

  // Three rules stand out. An empty list fits each of the list types but no single value. A list
  // of integers also fits a list of id_ds. One identifier does not fit a list of constants. Only
  // the negative id_d leaves a text: the other refusals stay silent, and it is left to the caller
  // to report them with the name of the feature.
  const struct {
    ExpressionMaker expression;
    TypeMaker type;
    bool compatible;
    const char* text;
  } cases[] = {
      {integer, integer_type, true, ""},
      {integer, id_d_type, true, ""},
      {zero, id_d_type, true, ""},
      {negative, id_d_type, false, kNegative},
      {negative, integer_type, true, ""},
      {integer, string_type, false, ""},
      {text, string_type, true, ""},
      {text, ascii_type, true, ""},
      {text, enum_type, false, ""},
      {noun, enum_type, true, ""},
      {bogus, enum_type, false, ""},
      {noun, integer_type, false, ""},
      {noun, enums_type, false, ""},
      {integers, integers_type, true, ""},
      {integers, id_ds_type, true, ""},
      {integers, enums_type, false, ""},
      {names, enums_type, true, ""},
      {names, integers_type, false, ""},
      {empty, integers_type, true, ""},
      {empty, id_ds_type, true, ""},
      {empty, enums_type, true, ""},
      {empty, integer_type, false, ""},
      {empty, string_type, false, ""},
      {set, set_type, true, ""},
      {set, integer_type, false, ""},
  };
  int i = 0;
  for (const auto& c : cases) {
    env.m_pError->clearError();
    std::unique_ptr<Expression> expression(c.expression());
    std::unique_ptr<SiftType> type(c.type());
    ASSERT_TRUE(type->type(&env));
    // The flag starts as the opposite of the expected answer, so the check has to write it in both
    // directions.
    bool ok = !c.compatible;
    // The call returns true even for a mismatch; the verdict is in ok alone.
    ASSERT_TRUE(expression->typeCompatibleWith(&env, *type, ok)) << "case " << i;
    EXPECT_EQ(ok, c.compatible) << "case " << i;
    EXPECT_EQ(errors(), c.text) << "case " << i;
    ++i;
  }
}

TEST_F(Expressions, IdentifiersResolveToTheirConstants) {
  std::unique_ptr<SiftType> type(enumType(false));
  ASSERT_TRUE(type->type(&env));
  Expression adverb(heap("adverb"), kExprIdentifier);
  bool ok = false;
  ASSERT_TRUE(adverb.typeCompatibleWith(&env, *type, ok));
  EXPECT_TRUE(ok);
  // The check stores the number of the constant in the expression, where the later stages find it.
  EXPECT_EQ(adverb.getEnumValue(), 3);

  // Every missing constant of a list is reported; the values found are kept.
  std::unique_ptr<SiftType> list_type(enumType(true));
  ASSERT_TRUE(list_type->type(&env));
  // Of the three names only noun exists. The search does not stop at x, so y is reported as well,
  // in the order written.
  Expression names(stringList({"x", "noun", "y"}), kExprListOfIdentifier);
  ASSERT_TRUE(names.typeCompatibleWith(&env, *list_type, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors(),
            "Enumeration constant x does not exist for the enumeration part_of_speech.\n"
            "Enumeration constant y does not exist for the enumeration part_of_speech.\n");
  // The list is handed over to the caller, who must delete it.
  std::unique_ptr<IntegerList> values(names.getIntegerList());
  ASSERT_NE(values, nullptr);
  // Only noun was found, and its number is 1. The text of a list has a space before the first
  // value and after the last.
  EXPECT_EQ(values->getDelimitedString(" "), " 1 ");
}

TEST_F(Expressions, ValueTexts) {
  Expression integer(42);
  EXPECT_EQ(valueText(integer, nullptr, true), "42");
  Expression text(heap("verbum"), kExprString);
  EXPECT_EQ(valueText(text, nullptr, true), "verbum");
  Expression adverb(heap("adverb"), kExprIdentifier);
  // The type check resolves adverb to 3, but without translation the text is still the written
  // name. The next call passes no type and gets 3 only because this one resolved it.
  EXPECT_EQ(valueText(adverb, enumType(false), false), "adverb");
  EXPECT_EQ(valueText(adverb, nullptr, true), "3");
  Expression integers(integerList({1, 2, 3}));
  EXPECT_EQ(valueText(integers, nullptr, false), " 1 2 3 ");
  // A null list gives the empty text, without even the surrounding spaces.
  Expression no_integers(static_cast<IntegerList*>(nullptr));
  EXPECT_EQ(valueText(no_integers, nullptr, false), "");
  Expression names(stringList({"noun", "adverb"}), kExprListOfIdentifier);
  EXPECT_EQ(valueText(names, nullptr, false), " noun adverb ");
  // For a list, unlike a single identifier, the numbers replace the names as soon as the check has
  // run, although translate is false in both calls.
  EXPECT_EQ(valueText(names, enumType(true), false), " 1 3 ");
  Expression no_names(static_cast<StringList*>(nullptr), kExprListOfIdentifier);
  EXPECT_EQ(valueText(no_names, nullptr, false), "");
  Expression empty;
  EXPECT_EQ(valueText(empty, enumType(true), true), "");
  Expression set(new SiftMonadSetElement(5, new SiftMonadSetElement(1, 3, nullptr, false), true));
  bool ok = true;
  // The weed turns the written ranges into the set that the text is made from. The set is sorted,
  // giving 1-3 before 5.
  set.weed(&env, ok);
  EXPECT_EQ(valueText(set, nullptr, false), " { 1-3, 5 } ");

  // Without a weed there is no set to print, and the call throws instead of giving an empty text.
  Expression unweeded(new SiftMonadSetElement(1, 3, nullptr, true));
  std::string out;
  EXPECT_THAT(thrownText([&] { unweeded.toValueString(&env, out, false); }),
              thrownBy("m_pSOM was nil"));
}

TEST_F(Expressions, StoredDefaults) {
  // The 0x100 and 0x200 flags do not affect the kind: 0x201 is still a string. An id_d comes back
  // as an integer expression, and the list types with an empty text as an empty list.
  const struct {
    FEATURE_TYPE type;
    const char* text;
    eExprKind kind;
    const char* value_text;
  } cases[] = {
      {0x100, "7", kExprInteger, "7"},
      {3, "12", kExprInteger, "12"},
      {0x201, "lemma", kExprString, "lemma"},
      {2, "", kExprString, ""},
      {pos | 4, "verb", kExprIdentifier, "verb"},
      {5, " { 2-4, 9 } ", kExprSetOfMonads, " { 2-4, 9 } "},
      {8, "", kExprEmptyList, ""},
      {11, "", kExprEmptyList, ""},
      {pos | 12, "", kExprEmptyList, ""},
  };
  for (const auto& c : cases) {
    std::unique_ptr<Expression> expression(Expression::makeFromStoredDefault(c.type, c.text));
    EXPECT_EQ(expression->getKind(), c.kind) << c.type;
    std::string text;
    // An expression made from a stored default gives its text at once, with no weed or type check.
    // This holds even for the set of monads, whose text comes back unchanged.
    ASSERT_TRUE(expression->toValueString(&env, text, false));
    EXPECT_EQ(text, c.value_text) << c.type;
  }
  for (FEATURE_TYPE unknown : {6, 9, 13}) {
    // The delete frees the expression should the call return one, so a failing test does not leak.
    EXPECT_THAT(thrownText([&] { delete Expression::makeFromStoredDefault(unknown, ""); }),
                thrownBy("Unknown FEATURE_TYPE."));
  }
}

TEST_F(Expressions, ValuesOfANewObject) {
  // The order of this list fixes the index of each feature, and with it the slot of its value in
  // the array below.
  FeatureEnv features;
  fillFeatureEnv(&env, features,
                 {{FeatureInfo("surface", "", kTestString, ""), new SiftType(kString, false, false)},
                  {FeatureInfo("pos", "", pos | kTestEnum, "verb"), enumType(false)},
                  {FeatureInfo("tags", "", pos | kTestListOfEnum, ""), enumType(true)},
                  {FeatureInfo("lemmas", "", kTestListOfID_D, ""), new SiftType(kListOfID_D)},
                  {FeatureInfo("counts", "", kTestListOfInteger, ""), new SiftType(kListOfInteger)},
                  {FeatureInfo("frequency", "", 0, "0"), new SiftType(kInteger, false)},
                  {FeatureInfo("parent", "", 3, "0"), new SiftType(kID_D, false)},
                  {FeatureInfo("place", "", 5, ""), new SiftType(kSetOfMonads, false)}});
  // Written in this order; frequency twice, of which the later counts.
  FeatureAssignment* chain = nullptr;
  chain = new FeatureAssignment(heap("frequency"), new Expression(1), chain);
  chain = new FeatureAssignment(heap("surface"), new Expression(heap("verbum"), kExprString), chain);
  // POS is written in capitals while the feature is pos, so the names are matched without regard
  // to case.
  chain = new FeatureAssignment(heap("POS"), new Expression(heap("adverb"), kExprIdentifier), chain);
  chain = new FeatureAssignment(
      heap("tags"), new Expression(stringList({"noun", "adverb"}), kExprListOfIdentifier), chain);
  chain = new FeatureAssignment(heap("lemmas"), new Expression(integerList({3, 7})), chain);
  chain = new FeatureAssignment(heap("counts"), new Expression(), chain);
  chain = new FeatureAssignment(heap("frequency"), new Expression(12), chain);
  chain = new FeatureAssignment(heap("parent"), new Expression(4), chain);
  chain = new FeatureAssignment(
      heap("place"), new Expression(new SiftMonadSetElement(2, 4, nullptr, true)), chain);
  std::unique_ptr<FeatureAssignment> assignments(chain);
  bool ok = false;
  // The weed is needed for place: it builds the set of monads that its value is made from.
  assignments->weed(&env, ok);
  ASSERT_TRUE(ok);
  // Indices come first, since the type check and the making of values both find an assignment's
  // feature through them. The type check then resolves the constants that makeStrataValues()
  // needs.
  assignments->resolveFeatureIndices(features);
  ASSERT_TRUE(assignments->typeFeatureAssignments(&env, features, ok));
  ASSERT_TRUE(ok) << errors();

  // The array needs a slot for each of the eight features. The filler of -1 matches none of the
  // expected values, so a slot that was not written would be noticed.
  std::vector<StrataValue> values(8, StrataValue(kEVInt, -1));
  assignments->makeStrataValues(features, values.data());
  // The values follow the order of the features and not of the assignments. Enumeration constants
  // are stored as numbers, so adverb becomes 3, and the list of noun and adverb becomes a list of
  // integers, 1 and 3. Slot 5 holds 12, the later of the two frequencies.
  const struct {
    eEVkind kind;
    const char* text;
  } expected[] = {{kEVString, "verbum"},       {kEVEnum, "3"},         {kEVListOfInteger, " 1 3 "},
                  {kEVListOfID_D, " 3 7 "},    {kEVListOfInteger, ""}, {kEVInt, "12"},
                  {kEVID_D, "4"},              {kEVSetOfMonads, " { 2-4 } "}};
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].getKind(), expected[i].kind) << i;
    EXPECT_EQ(values[i].toString(), expected[i].text) << i;
  }

  // An enumeration feature takes only a resolved identifier.
  FeatureAssignment wrong(heap("pos"), new Expression(2), nullptr);
  wrong.resolveFeatureIndices(features);
  EXPECT_THAT(thrownText([&] { wrong.makeStrataValues(features, values.data()); }),
              thrownBy("Type is not kExprIdentifier"));
}
