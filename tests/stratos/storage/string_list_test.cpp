// The parser lists IntegerList and StringList, their node chains and iterator.
#include "stratos/storage/string_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "thrown_text.h"

namespace {

// Builds parser lists by appending, from node chains and from text, and reads them back to check
// order, links, copies and the delimited text. values walks a list with its iterator into a
// vector, so checks can compare plain vectors. Chains made by chainOf stay owned by the test and
// are freed through their last node, while a list made from one holds its own copies. The
// delimited text written by one list is the input for reading another.
template <class T>
std::vector<T> values(const ParserList<T>& list) {
  std::vector<T> out;
  ParserListConstIterator<T> it = list.const_iterator();
  while (it.hasNext()) {
    out.push_back(it.next());
  }
  return out;
}

IntegerList integers(std::initializer_list<int32_t> items) {
  IntegerList list;
  for (int32_t item : items) {
    list.append(item);
  }
  return list;
}

// A chain as the parser builds it; the caller deletes the returned last node.
template <class T>
ParserListNode<T>* chainOf(const std::vector<T>& items) {
  ParserListNode<T>* last = nullptr;
  for (const T& item : items) {
    // Passing the previous node links both ways, so the chain is reached from its last node, not
    // its first.
    last = new ParserListNode<T>(last, item);
  }
  return last;
}

}  // namespace

TEST(ParserList, AppendKeepsOrderWithLinksBothWays) {
  IntegerList list = integers({1, 2, 3});
  EXPECT_EQ(values(list), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(list.head->value, 1);
  EXPECT_EQ(list.tail->value, 3);
  EXPECT_EQ(list.head->previous, nullptr);
  EXPECT_EQ(list.tail->next, nullptr);
  EXPECT_EQ(list.tail->previous->previous, list.head);
  EXPECT_EQ(list.head->next->next, list.tail);

  StringList strings;
  EXPECT_TRUE(strings.isEmpty());
  strings.append("b");
  strings.append("a");
  EXPECT_FALSE(strings.isEmpty());
  EXPECT_EQ(values(strings), (std::vector<std::string>{"b", "a"}));
}

TEST(ParserList, AppendAllAndCopies) {
  IntegerList list = integers({1, 2});
  list.appendAll(integers({3, 4}));
  list.appendAll(IntegerList());
  EXPECT_EQ(values(list), (std::vector<int32_t>{1, 2, 3, 4}));

  // Appending a list to itself must stop at the old end; following next into the new elements
  // would never finish.
  list.appendAll(list);
  EXPECT_EQ(values(list), (std::vector<int32_t>{1, 2, 3, 4, 1, 2, 3, 4}));

  IntegerList copy(list);
  copy.append(5);
  IntegerList assigned;
  assigned = copy;
  assigned.append(6);
  // Self-assignment must not free the elements before they are copied.
  copy = copy;
  EXPECT_EQ(values(list).size(), 8u);
  EXPECT_EQ(values(copy).size(), 9u);
  EXPECT_EQ(values(assigned).size(), 10u);

  assigned.clear();
  EXPECT_TRUE(assigned.isEmpty());
  // A tail left behind here would make the next append link to a freed node.
  EXPECT_EQ(assigned.tail, nullptr);
  assigned.append(7);
  EXPECT_EQ(values(assigned), std::vector<int32_t>{7});
}

TEST(ParserList, ConstructedFromANodeChain) {
  std::vector<std::string> words = {"alpha", "beta", "gamma"};
  ParserListNode<std::string>* last = chainOf(words);
  EXPECT_EQ(last->previous->next, last);

  StringList whole(last);
  EXPECT_EQ(values(whole), words);
  StringList part(last->previous);  // the chain up to the given node only
  EXPECT_EQ(values(part), (std::vector<std::string>{"alpha", "beta"}));
  delete last;  // the chain stays the caller's and frees itself from its last node
  EXPECT_EQ(values(whole), words);

  ParserListNode<int32_t>* numbers = chainOf<int32_t>({5});
  IntegerList one(numbers);
  delete numbers;
  EXPECT_EQ(values(one), std::vector<int32_t>{5});

  // The cast makes the argument a node pointer, so the chain constructor is chosen; a null chain
  // gives an empty list.
  EXPECT_TRUE(IntegerList(static_cast<const ParserListNode<int32_t>*>(nullptr)).isEmpty());
  EXPECT_TRUE(StringList(static_cast<const ParserListNode<std::string>*>(nullptr)).isEmpty());
}

TEST(ParserList, GetDelimitedString) {
  // The delimiter stands before the first and after each element, so n elements have n + 1
  // delimiters, an empty string shows as "||", and an empty list gives no text at all.
  EXPECT_EQ(integers({1, 2, 3}).getDelimitedString(" "), " 1 2 3 ");
  EXPECT_EQ(integers({5}).getDelimitedString(","), ",5,");
  EXPECT_EQ(integers({}).getDelimitedString(","), "");
  EXPECT_EQ(integers({-7, INT32_MIN}).getDelimitedString(", "), ", -7, -2147483648, ");

  StringList strings;
  EXPECT_EQ(strings.getDelimitedString(" "), "");
  strings.append("a b");
  strings.append("");
  EXPECT_EQ(strings.getDelimitedString("|"), "|a b||");
}

TEST(IntegerList, ReadFromText) {
  struct Case {
    const char* text;
    std::vector<int32_t> expected;
  };
  // Any white space separates values and a leading + is accepted. A failure is not reported: " 1 x
  // 3 " keeps the 1 and drops everything after it.
  const Case cases[] = {
      {" 1 2 3 ", {1, 2, 3}},
      {" ", {}},
      {"", {}},
      {"1 2 3", {1, 2, 3}},  // a last value without a blank after it is kept
      {" -5 \t+6\n7 ", {-5, 6, 7}},
      {" 1 x 3 ", {1}},                  // reading stops at the first failure
      {" 1 2147483648 3 ", {1}},         // so does a value beyond 32 bits
      {" -2147483648 2147483647 ", {INT32_MIN, INT32_MAX}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(values(IntegerList(c.text, " ")), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(IntegerList, DelimiterMustBeOneBlank) {
  for (const char* delimiter : {",", "", "  ", "\t"}) {
    // The text itself is readable, so the exception comes from the delimiter alone.
    EXPECT_THAT(thrownText([&] { IntegerList(" 1 ", delimiter); }),
                IsThrowText("StratosException", "string_list", "delimiter is not ' '"))
        << "delimiter \"" << delimiter << "\"";
  }
}

// The storage layer writes list-valued features with getDelimitedString(" ") and
// reads them back with the text constructor.
TEST(IntegerList, DelimitedStringRoundTrips) {
  // These cover the empty list, which is stored as "", repeated values and both ends of the 32-bit
  // range.
  const std::vector<std::vector<int32_t>> lists = {
      {}, {0}, {42}, {1, 2, 3}, {-1, 0, 1}, {INT32_MIN, INT32_MAX, INT32_MIN}, {7, 7, 7, 7}};
  for (const std::vector<int32_t>& items : lists) {
    IntegerList list;
    for (int32_t item : items) {
      list.append(item);
    }
    std::string stored = list.getDelimitedString(" ");
    EXPECT_EQ(values(IntegerList(stored, " ")), items) << "stored \"" << stored << "\"";
  }
}

TEST(ParserListConstIterator, NextReturnsCopiesAndThrowsAtEnd) {
  StringList list;
  list.append("x");
  ParserListConstIterator<std::string> it = list.const_iterator();
  ASSERT_TRUE(it.hasNext());
  std::string value = it.next();
  value += "y";
  EXPECT_EQ(list.head->value, "x");
  EXPECT_FALSE(it.hasNext());
  EXPECT_THAT(thrownText([&] { it.next(); }),
              IsThrowText("StratosException", "string_list", "m_current is 0"));

  // A default-made iterator belongs to no list and acts like one at its end.
  ParserListConstIterator<int32_t> unset;
  EXPECT_FALSE(unset.hasNext());
  EXPECT_THAT(thrownText([&] { unset.next(); }),
              IsThrowText("StratosException", "string_list", "m_current is 0"));
  EXPECT_FALSE(IntegerList().const_iterator().hasNext());
}

// Freeing nodes by nested destructor calls would need a million stack frames and could overflow
// the stack. The inner scopes make the lists go away within the test, and the separate chain is
// freed by the delete.
TEST(ParserList, MillionElementsAreFreedWithoutRecursion) {
  constexpr int32_t kCount = 1000000;
  {
    IntegerList list;
    for (int32_t i = 0; i < kCount; ++i) {
      list.append(i);
    }
    IntegerList copy(list);
    EXPECT_EQ(copy.tail->value, kCount - 1);
    IntegerList read(list.getDelimitedString(" "), " ");
    EXPECT_EQ(read.tail->value, kCount - 1);
  }
  {
    StringList list;
    for (int32_t i = 0; i < kCount; ++i) {
      list.append("w");
    }
    list.clear();
    EXPECT_TRUE(list.isEmpty());
  }
  // A parser chain is freed by deleting its last node.
  ParserListNode<int32_t>* last = nullptr;
  for (int32_t i = 0; i < kCount; ++i) {
    last = new ParserListNode<int32_t>(last, i);
  }
  IntegerList converted(last);
  delete last;
  // Read after the delete, so the list must hold its own copies.
  EXPECT_EQ(converted.head->value, 0);
  EXPECT_EQ(converted.tail->value, kCount - 1);
}
