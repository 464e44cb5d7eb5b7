// Feature values: ownership and copies, text forms and comparisons.
#include "stratos/storage/strata_value.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/string_list.h"
#include "thrown_text.h"

namespace {

// The caller owns the returned list until it hands it to a StrataValue constructor, which takes it
// over; nothing in these tests deletes one directly.
IntegerList* newList(std::initializer_list<int32_t> numbers) {
  IntegerList* list = new IntegerList();
  for (int32_t n : numbers) {
    list->append(n);
  }
  return list;
}

// Rebuilds the complete exception text, number included, so an expectation also fails when the
// right message is thrown with a different number.
std::string valueError(int line, const std::string& message) {
  return "StratosException:strata_value:" + std::to_string(line) + ":" + message;
}

}  // namespace

TEST(StrataValue, HoldsEachKind) {
  StrataValue number(kEVInt, -7);
  EXPECT_EQ(number.getKind(), kEVInt);
  EXPECT_EQ(number.getInt(), -7);
  EXPECT_EQ(StrataValue(kEVEnum, 3).getKind(), kEVEnum);
  EXPECT_EQ(StrataValue(kEVID_D, 12).getInt(), 12);

  EXPECT_EQ(StrataValue(std::string("abc")).getString(), "abc");

  // Once `ids` is built the list belongs to it; this pointer is kept only to check identity and
  // must not be deleted here.
  IntegerList* list = newList({1, 2});
  StrataValue ids(kEVListOfID_D, list);
  EXPECT_EQ(ids.getKind(), kEVListOfID_D);
  EXPECT_EQ(ids.getIntegerList(), list);  // the value's own list, not a copy
  EXPECT_EQ(StrataValue(kEVListOfInteger, static_cast<IntegerList*>(nullptr)).getIntegerList(),
            nullptr);

  StrataValue som(SetOfMonads(3, 5));
  EXPECT_EQ(som.getKind(), kEVSetOfMonads);
  EXPECT_EQ(som.getSOM(), SetOfMonads(3, 5));
}

TEST(StrataValue, ConstructorsRefuseOtherKinds) {
  EXPECT_EQ(thrownText([] { StrataValue v(kEVString, 5); }), valueError(57, "Unknown eEVkind"));
  // The list is taken over even when refused; the leak checker sees it freed.
  EXPECT_EQ(thrownText([] { StrataValue v(kEVInt, newList({1})); }),
            valueError(64, "kind is neither EVListOfInteger nor EVListOfID_D"));
}

TEST(StrataValue, AccessorsOfAnotherKindThrowAndLeaveTheValue) {
  StrataValue number(kEVInt, 4);
  EXPECT_EQ(
      thrownText([&] { number.getString(); }),
      valueError(126, "StrataValue::getString() called when the StrataValue is not a string."));
  EXPECT_EQ(thrownText([&] { number.getIntegerList(); }),
            valueError(134,
                       "StrataValue::getIntegerList() called when the StrataValue is neither a "
                       "list of integer, nor a list of ID_D."));
  EXPECT_EQ(
      thrownText([&] { number.getSOM(); }),
      valueError(120, "StrataValue::getSOM() called when the StrataValue is not a set of monads."));
  // The refused reads must have left kind and number as they were, so a caller can catch the
  // exception and go on using the value.
  EXPECT_EQ(number.getKind(), kEVInt);
  EXPECT_EQ(number.getInt(), 4);
}

TEST(StrataValue, CopiesAreDeep) {
  StrataValue list(kEVListOfInteger, newList({1, 2}));
  StrataValue list_copy(list);
  EXPECT_NE(list_copy.getIntegerList(), list.getIntegerList());
  // Growing the source after the copy exposes a shared list: the copy would then read " 1 2 3 ".
  list.getIntegerList()->append(3);
  EXPECT_EQ(list_copy.toString(), " 1 2 ");

  StrataValue absent(kEVListOfID_D, static_cast<IntegerList*>(nullptr));
  StrataValue absent_copy(absent);
  EXPECT_EQ(absent_copy.getKind(), kEVListOfID_D);
  EXPECT_EQ(absent_copy.getIntegerList(), nullptr);

  StrataValue text(std::string("a"));
  StrataValue set(SetOfMonads(1, 2));
  // One target passes through integer, string, set, list and back to a number, so each assignment
  // has to release whatever the previous one stored and take its own copy.
  StrataValue target(kEVInt, 1);
  target = text;  // integer to string
  EXPECT_EQ(target.getString(), "a");
  target = set;  // string freed, set copied
  EXPECT_EQ(target.getSOM(), SetOfMonads(1, 2));
  target = list;
  EXPECT_EQ(target.toString(), " 1 2 3 ");
  // Self-assignment must keep the contents: releasing the old list first and then copying from it
  // would read freed memory.
  target = target;
  EXPECT_EQ(target.toString(), " 1 2 3 ");
  target = StrataValue(kEVEnum, 9);
  EXPECT_EQ(target.getKind(), kEVEnum);
  EXPECT_EQ(target.getInt(), 9);
  EXPECT_EQ(text.getString(), "a");
}

TEST(StrataValue, ASharedTextIsReadWhereItIsAndCopiedIntoEveryCopy) {
  std::string kept = "amo";
  // The tag argument picks the constructor that stores the address instead of copying the text, so
  // `kept` has to outlive `shared`.
  StrataValue shared(StrataValue::SharedText(), &kept);
  EXPECT_EQ(shared.getKind(), kEVString);
  EXPECT_EQ(&shared.getString(), &kept);
  StrataValue copy(shared);
  StrataValue assigned(kEVInt, 1);
  assigned = shared;
  // The text changes only after both copies exist, which separates the value that reads it in
  // place, now "video", from those holding a copy, still "amo".
  kept = "video";
  EXPECT_EQ(shared.getString(), "video");
  EXPECT_EQ(copy.getString(), "amo");
  EXPECT_EQ(assigned.getString(), "amo");
  // Only values that hold nothing of their own may go undestroyed.
  EXPECT_TRUE(shared.ownsNothing());
  EXPECT_FALSE(copy.ownsNothing());
  EXPECT_TRUE(StrataValue(kEVEnum, 3).ownsNothing());
  EXPECT_FALSE(StrataValue(SetOfMonads(1, 2)).ownsNothing());
  // A list kind answers false even when its pointer is null, so false does not prove that memory
  // is held.
  EXPECT_FALSE(StrataValue(kEVListOfInteger, static_cast<IntegerList*>(nullptr)).ownsNothing());
}

TEST(StrataValue, ToString) {
  SetOfMonads som(3, 5);
  som.add(9);
  // Lists print one leading space and a space after each number, so {7} becomes " 7 ", while an
  // empty and a null list both become an empty string. In the set, 3 to 5 print as a range and the
  // added 9 separately.
  struct Case {
    StrataValue value;
    std::string text;
  } cases[] = {
      {StrataValue(kEVInt, -12), "-12"},
      {StrataValue(kEVEnum, 3), "3"},
      {StrataValue(kEVID_D, 0), "0"},
      {StrataValue(std::string(" as is ")), " as is "},
      {StrataValue(kEVListOfInteger, newList({7})), " 7 "},
      {StrataValue(kEVListOfID_D, newList({1, 2, 3})), " 1 2 3 "},
      {StrataValue(kEVListOfInteger, newList({})), ""},
      {StrataValue(kEVListOfInteger, static_cast<IntegerList*>(nullptr)), ""},
      {StrataValue(som), " { 3-5, 9 } "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.toString(), c.text);
  }
}

TEST(StrataValue, GetAsStringNamesEnumerationConstants) {
  // The low bits of this number are zero, so a type code can be or-ed in: 4 and 0x100 make it
  // 0x30104, and 12 makes it 0x3000C. The constants are registered under the bare 0x30000 and must
  // still be found from the combined values.
  const int32_t kEnum = 0x30000;
  EnumConstCache cache;
  cache.addEnumConst(kEnum, "colour", EnumConstInfo("red", 1, false));
  cache.addEnumConst(kEnum, "colour", EnumConstInfo("blue", 2, true));
  const FEATURE_TYPE kEnumFeature = kEnum | 4 | 0x100;  // WITH INDEX does not matter
  const FEATURE_TYPE kListFeature = kEnum | 12;

  EXPECT_EQ(StrataValue(kEVEnum, 2).getAsString(kEnumFeature, &cache), "blue");
  // No constant has the value 5, and the next call has no cache at all; both give the number
  // instead of failing.
  EXPECT_EQ(StrataValue(kEVEnum, 5).getAsString(kEnumFeature, &cache), "5");
  EXPECT_EQ(StrataValue(kEVEnum, 1).getAsString(kEnumFeature, nullptr), "1");
  EXPECT_EQ(StrataValue(kEVListOfInteger, newList({2, 1})).getAsString(kListFeature, &cache),
            " blue red ");
  // An empty list of constants yields two spaces, the leading and the closing one, where toString
  // gives an empty string.
  EXPECT_EQ(StrataValue(kEVListOfInteger, newList({})).getAsString(kListFeature, &cache), "  ");
  // Other pairings fall back to toString.
  EXPECT_EQ(StrataValue(kEVInt, 1).getAsString(kEnumFeature, &cache), "1");
  // Names need both a fitting value kind and a fitting feature type: here the type is 0, above the
  // value is a plain integer, and below the low code is 8 instead of 12.
  EXPECT_EQ(StrataValue(kEVEnum, 1).getAsString(0, &cache), "1");
  EXPECT_EQ(StrataValue(kEVListOfInteger, newList({1})).getAsString(kEnum | 8, &cache), " 1 ");
}

TEST(StrataValue, Compare) {
  StrataValue one_to_ten(SetOfMonads(1, 10));
  // Integer, enumeration and ID_D values compare with each other as numbers. Strings compare by
  // unsigned byte, so "\xC3" (195) is above "a" (97), "B" (66) is below it, and a prefix comes
  // before the longer text. A null list equals an empty one and contains nothing. With a list or
  // set on the left, kHas and kIn are both accepted for a membership test.
  struct Case {
    StrataValue left;
    StrataValue right;
    eComparisonOp op;
    bool result;
  } cases[] = {
      {StrataValue(kEVEnum, 3), StrataValue(kEVInt, 3), kEqual, true},
      {StrataValue(kEVInt, -1), StrataValue(kEVID_D, 1), kLessThan, true},
      {StrataValue(kEVInt, 2), StrataValue(kEVInt, 1), kGreaterThan, true},
      {StrataValue(kEVInt, 2), StrataValue(kEVInt, 2), kNotEqual, false},
      {StrataValue(kEVInt, 2), StrataValue(kEVInt, 2), kLessThanOrEqual, true},
      {StrataValue(kEVInt, 1), StrataValue(kEVInt, 2), kGreaterThanOrEqual, false},
      {StrataValue(std::string("abc")), StrataValue(std::string("abd")), kLessThan, true},
      {StrataValue(std::string("ab")), StrataValue(std::string("abc")), kLessThan, true},
      {StrataValue(std::string("B")), StrataValue(std::string("a")), kLessThan, true},
      {StrataValue(std::string("\xC3")), StrataValue(std::string("a")), kGreaterThan, true},
      {StrataValue(std::string("x")), StrataValue(std::string("x")), kEqual, true},
      {StrataValue(kEVInt, 5), StrataValue(kEVListOfInteger, newList({4, 5})), kIn, true},
      {StrataValue(kEVID_D, 6), StrataValue(kEVListOfID_D, newList({4, 5})), kIn, false},
      {StrataValue(kEVInt, 5), StrataValue(kEVListOfInteger, static_cast<IntegerList*>(nullptr)),
       kIn, false},
      {StrataValue(kEVInt, 5), one_to_ten, kIn, true},
      {StrataValue(kEVInt, 11), one_to_ten, kIn, false},
      {StrataValue(kEVListOfInteger, newList({4, 5})), StrataValue(kEVEnum, 5), kHas, true},
      {StrataValue(kEVListOfInteger, newList({4, 5})), StrataValue(kEVInt, 3), kIn, false},
      {StrataValue(kEVListOfInteger, newList({1, 2})),
       StrataValue(kEVListOfInteger, newList({1, 2})), kEqual, true},
      {StrataValue(kEVListOfInteger, newList({1, 2})), StrataValue(kEVListOfID_D, newList({2, 1})),
       kEqual, false},
      {StrataValue(kEVListOfInteger, newList({1, 2})),
       StrataValue(kEVListOfInteger, newList({1, 2, 3})), kEqual, false},
      {StrataValue(kEVListOfInteger, static_cast<IntegerList*>(nullptr)),
       StrataValue(kEVListOfInteger, newList({})), kEqual, true},
      {one_to_ten, StrataValue(kEVInt, 10), kHas, true},
      {one_to_ten, StrataValue(kEVInt, 0), kIn, false},
      {one_to_ten, StrataValue(SetOfMonads(1, 10)), kEqual, true},
      {one_to_ten, StrataValue(SetOfMonads(1, 9)), kEqual, false},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(c.left.compare(c.right, c.op), c.result) << "case " << i;
  }
}

TEST(StrataValue, CompareRefusesUnsupportedPairings) {
  StrataValue number(kEVInt, 1);
  StrataValue id(kEVID_D, 1);
  StrataValue text(std::string("a"));
  StrataValue list(kEVListOfInteger, newList({1}));
  StrataValue set(SetOfMonads(1, 3));
  const std::string kAtomic = "Other must be an atomic value of either Int, ID_D or Enum type";
  const std::string kIntOrSet = "Other must be an atomic value of Int, or a set of monads.";
  // Rows hold addresses, so the values above must stay alive through the loop. For lists and sets
  // the operator is checked before the right-hand kind: a list against a number fails with 399
  // under kLessThan, but under kEqual it gets past that check and fails on the kind with 412.
  struct Case {
    const StrataValue* left;
    const StrataValue* right;
    eComparisonOp op;
    std::string text;
  } cases[] = {
      {&number, &text, kEqual, valueError(182, "kind is string")},
      {&number, &list, kEqual, valueError(163, "operator is not kIn")},
      {&number, &set, kHas, valueError(166, "operator is not kIn")},
      {&number, &id, kIn, valueError(208, "Unknown eEVKind")},
      {&number, &id, kTilde, valueError(208, "Unknown eEVKind")},
      {&text, &number, kEqual, valueError(221, "Kind is not EVString")},
      {&text, &text, kIn, valueError(246, "Unknown operator")},
      {&list, &number, kLessThan, valueError(399, "Op is neither kHas nor kIn, nor kEqual")},
      {&list, &number, kEqual, valueError(412, kAtomic)},
      {&list, &list, kHas, valueError(412, kAtomic)},
      {&list, &text, kIn, valueError(412, kAtomic)},
      {&list, &set, kHas, valueError(412, kAtomic)},
      {&set, &number, kNotEqual, valueError(475, "Op is neither kHas nor kIn nor kEqual")},
      {&set, &id, kHas, valueError(484, kIntOrSet)},
      {&set, &number, kEqual, valueError(484, kIntOrSet)},
      {&set, &set, kIn, valueError(484, kIntOrSet)},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(thrownText([&] { c.left->compare(*c.right, c.op); }), c.text) << "case " << i;
  }
  // Only an integer may be looked up in a set of monads.
  EXPECT_THAT(thrownText([&] { id.compare(set, kIn); }),
              IsThrowText("StratosException", "strata_value", kIntOrSet));
  EXPECT_THAT(thrownText([&] { StrataValue(kEVEnum, 2).compare(set, kIn); }),
              IsThrowText("StratosException", "strata_value", kIntOrSet));
}

TEST(StrataValue, ValuesBuiltInPlaceAreDestroyedInPlace) {
  // A plain byte array has no alignment guarantee of its own, so alignas is what allows
  // StrataValue objects to be built in it; the array neither constructs nor destroys them.
  alignas(StrataValue) unsigned char storage[3 * sizeof(StrataValue)];
  StrataValue* values = reinterpret_cast<StrataValue*>(storage);
  new (&values[0]) StrataValue(std::string("owned text"));
  new (&values[1]) StrataValue(kEVListOfInteger, newList({1, 2, 3}));
  new (&values[2]) StrataValue(SetOfMonads(1, 2));
  // Assignment is valid because both objects already live: it frees the string and copies the
  // list, leaving slots 0 and 1 with separate lists.
  values[0] = values[1];
  EXPECT_EQ(values[0].toString(), " 1 2 3 ");
  // Each slot needs exactly one explicit destructor call, since the byte array runs none at the
  // end of the scope. Skipping one would leak what it owns, and a list shared by slots 0 and 1
  // would be freed twice.
  for (int i = 0; i < 3; ++i) {
    values[i].~StrataValue();
  }
}
