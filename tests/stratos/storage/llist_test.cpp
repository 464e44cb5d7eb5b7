// The owning pointer list LList, the value list LVlist and their iterators.
#include "stratos/storage/llist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "thrown_text.h"

namespace {

// An item that counts how many of its kind are alive.
struct Counted {
  // Only this constructor raises the count, while the destructor lowers it for any instance. An
  // implicit copy would be destroyed without having been counted, so items are made with new and
  // handled by pointer.
  explicit Counted(int v) : value(v) { ++alive; }
  ~Counted() { --alive; }
  int value;
  // One counter serves the whole process, so a test that reads it sets it to 0 first.
  static int alive;
};
int Counted::alive = 0;

std::vector<int> values(const LList<Counted>& list) {
  std::vector<int> out;
  LListConstIterator<Counted> it = list.const_iterator();
  while (it.hasNext()) {
    out.push_back(it.next()->value);
  }
  return out;
}

std::vector<int> values(const LVlist<int>& list) {
  std::vector<int> out;
  LVlistConstIterator<int> it = list.const_iterator();
  while (it.hasNext()) {
    out.push_back(it.next());
  }
  return out;
}

// Built by appending, so the nodes stand in the order of the braces: listOf({1, 2}) has 1 at the
// head and 2 at the tail.
LVlist<int> listOf(std::initializer_list<int> items) {
  LVlist<int> list;
  for (int item : items) {
    list.append(item);
  }
  return list;
}

}  // namespace

TEST(LList, AppendKeepsOrderAndListOwnsItems) {
  Counted::alive = 0;
  {
    // The inner block ends the list's life before the last check, which then sees what the
    // destructor freed.
    LList<Counted> list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    for (int i = 1; i <= 3; ++i) {
      list.append(new Counted(i));
    }
    // The parentheses stop the preprocessor from taking the commas in the braces as separators of
    // macro arguments. A vector with one element needs none.
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.head->item->value, 1);
    EXPECT_EQ(list.tail->item->value, 3);
    EXPECT_EQ(Counted::alive, 3);

    // Clearing must delete the items as well as the nodes and reset both ends, since the append
    // that follows relies on them.
    list.clear();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);

    list.append(new Counted(7));
    EXPECT_EQ(values(list), std::vector<int>{7});
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(LList, IteratorsCurrentDoesNotMoveAndNextPastEndThrows) {
  LList<Counted> list;
  list.append(new Counted(1));
  list.append(new Counted(2));

  LListIterator<Counted> it = list.iterator();
  EXPECT_EQ(it.current()->value, 1);
  EXPECT_EQ(it.current()->value, 1);
  it.next()->value = 10;  // the mutable iterator hands out the item itself
  EXPECT_EQ(it.next()->value, 2);
  EXPECT_FALSE(it.hasNext());
  EXPECT_THAT(thrownText([&] { it.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
  EXPECT_FALSE(it.hasNext());

  LListConstIterator<Counted> cit = list.const_iterator();
  // The 10 was written through the mutable iterator above, so both iterators see the same item and
  // not a copy.
  EXPECT_EQ(cit.current()->value, 10);
  cit.next();
  cit.next();
  // The second attempt shows that a failed next() leaves the iterator at the end, still refusing
  // to move.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(thrownText([&] { cit.next(); }),
                IsThrowText("StratosException", "llist", "hasNext() is false"));
    EXPECT_FALSE(cit.hasNext());
  }

  LList<Counted> empty;
  EXPECT_FALSE(empty.const_iterator().hasNext());
}

TEST(LList, IteratorsWithoutMotherList) {
  // Default-constructed iterators belong to no list. hasNext() answers false for them, so next()
  // fails with its usual end message, while current() reports the missing list.
  LListConstIterator<Counted> cit;
  LListIterator<Counted> it;
  EXPECT_FALSE(cit.hasNext());
  EXPECT_FALSE(it.hasNext());
  EXPECT_THAT(thrownText([&] { cit.current(); }),
              IsThrowText("StratosException", "llist", "m_pMotherList is 0, i.e., not set"));
  EXPECT_THAT(thrownText([&] { it.current(); }),
              IsThrowText("StratosException", "llist", "m_pMotherList is 0, i.e., not set"));
  EXPECT_THAT(thrownText([&] { cit.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
  EXPECT_THAT(thrownText([&] { it.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
}

TEST(LList, MillionItemsAreWalkedAndFreedWithoutRecursion) {
  // A destructor that called itself for each following node would need about a million nested
  // stack frames, enough to exhaust a usual stack.
  constexpr int kCount = 1000000;
  Counted::alive = 0;
  {
    LList<Counted> list;
    for (int i = 0; i < kCount; ++i) {
      list.append(new Counted(i));
    }
    int64_t sum = 0;
    LListConstIterator<Counted> it = list.const_iterator();
    while (it.hasNext()) {
      sum += it.next()->value;
    }
    // The sum of 0 to 999999 is 499999500000, beyond 32 bits. Widening kCount first makes the
    // multiplication run in 64 bits.
    EXPECT_EQ(sum, int64_t{kCount} * (kCount - 1) / 2);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(LVlist, AppendCopiesValuesAndCopiesAreDeep) {
  std::string text = "a";
  LVlist<std::string> strings;
  strings.append(text);
  text = "changed";
  EXPECT_EQ(strings.first(), "a");

  LVlist<int> list = listOf({1, 2, 3});
  LVlist<int> copy(list);
  // first() and last() return references, so they can be assigned to. Writing through the copy
  // must not reach the nodes of the source.
  copy.first() = 9;
  copy.append(4);
  EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(values(copy), (std::vector<int>{9, 2, 3, 4}));

  list = copy;
  copy.last() = 0;
  EXPECT_EQ(values(list), (std::vector<int>{9, 2, 3, 4}));
  // Self-assignment: an operator that cleared the target before copying would empty the source
  // too.
  list = list;
  EXPECT_EQ(values(list), (std::vector<int>{9, 2, 3, 4}));

  list.clear();
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
}

TEST(LVlist, FirstAndLast) {
  LVlist<int> list = listOf({4, 5, 6});
  EXPECT_EQ(list.first(), 4);
  EXPECT_EQ(list.last(), 6);
  // The const reference selects the const overloads of first() and last().
  const LVlist<int>& view = list;
  EXPECT_EQ(view.first(), 4);
  EXPECT_EQ(view.last(), 6);

  LVlist<int> empty;
  EXPECT_THAT(thrownText([&] { empty.first(); }),
              IsThrowText("StratosException", "llist", "m_pRoot is 0"));
  EXPECT_THAT(thrownText([&] { empty.last(); }),
              IsThrowText("StratosException", "llist", "m_pTail is 0"));
}

TEST(LVlist, EraseFixesHeadAndTailAndReturnsFollowingNode) {
  LVlist<int> list = listOf({1, 2, 3, 4});

  LVlistIterator<int> it = list.iterator();
  // After one next() the iterator stands on 2, the node that a further next() would return, and
  // that is the node erase() removes. The result replaces the iterator because its old node is
  // gone.
  it.next();
  it = list.erase(it);  // 2
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(it.current(), 3);
  EXPECT_EQ(values(list), (std::vector<int>{1, 3, 4}));

  it = list.erase(list.iterator());  // the head
  EXPECT_EQ(it.current(), 3);
  EXPECT_EQ(list.first(), 3);

  // The list is now 3, 4. This step moves from 3 to 4, so the erase must make 3 both head and
  // tail.
  it.next();
  it = list.erase(it);  // the tail
  EXPECT_FALSE(it.hasNext());
  EXPECT_EQ(list.last(), 3);
  EXPECT_EQ(list.head, list.tail);
  list.append(5);  // the new tail is linked correctly
  EXPECT_EQ(values(list), (std::vector<int>{3, 5}));

  // Erasing 3 from 3, 5 leaves 5 alone. The next erase must clear both ends, or the append of 6
  // would link to a freed node.
  list.erase(list.iterator());
  it = list.erase(list.iterator());  // the only node
  EXPECT_FALSE(it.hasNext());
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  list.append(6);
  EXPECT_EQ(values(list), std::vector<int>{6});
}

TEST(LVlist, EraseFailures) {
  LVlist<int> empty;
  EXPECT_THAT(thrownText([&] { empty.erase(empty.iterator()); }),
              IsThrowText("StratosException", "llist", "length == 0"));

  LVlist<int> list = listOf({1});
  LVlistIterator<int> end = list.iterator();
  // One step past the single value puts the iterator at the end, where there is no node to erase.
  // This has its own message, apart from that for an empty list.
  end.next();
  EXPECT_THAT(thrownText([&] { list.erase(end); }),
              IsThrowText("StratosException", "llist", "no node to remove"));
  EXPECT_EQ(values(list), std::vector<int>{1});
}

TEST(LVlist, InsertBefore) {
  LVlist<int> list = listOf({2, 4});
  list.insertBefore(list.iterator(), 1);
  LVlistIterator<int> it = list.iterator();
  // The list is 1, 2, 4 here, so two steps reach 4 and 3 goes in front of it. The iterator still
  // stands on 4 after that, and one more step brings it to the end, where inserting means
  // appending.
  it.next();
  it.next();
  list.insertBefore(it, 3);
  it.next();
  list.insertBefore(it, 5);  // at the end
  EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(list.first(), 1);
  EXPECT_EQ(list.last(), 5);

  LVlist<int> empty;
  // In an empty list the start is also the end, so this insertion has to set both head and tail.
  empty.insertBefore(empty.iterator(), 7);
  EXPECT_EQ(values(empty), std::vector<int>{7});
  EXPECT_EQ(empty.last(), 7);
}

TEST(LVlist, Iterators) {
  LVlist<int> list = listOf({1, 2});
  LVlistIterator<int> it = list.iterator();
  it.current() = 10;
  // next() returns a reference to the value it passes, not to the one it arrives at: 10 becomes 11
  // and the iterator then stands on 2.
  it.next() += 1;
  EXPECT_EQ(it.current(), 2);
  it.next();
  EXPECT_THAT(thrownText([&] { it.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
  EXPECT_EQ(values(list), (std::vector<int>{11, 2}));

  LVlistConstIterator<int> cit = list.const_iterator();
  EXPECT_EQ(cit.current(), 11);
  EXPECT_EQ(cit.next(), 11);
  EXPECT_EQ(cit.next(), 2);
  EXPECT_THAT(thrownText([&] { cit.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
  EXPECT_FALSE(cit.hasNext());

  LVlistConstIterator<int> no_cmother;
  LVlistIterator<int> no_mother;
  EXPECT_THAT(thrownText([&] { no_cmother.current(); }),
              IsThrowText("StratosException", "llist", "m_pMotherLVlist is 0"));
  EXPECT_THAT(thrownText([&] { no_mother.current(); }),
              IsThrowText("StratosException", "llist", "m_pMotherList is 0"));
  EXPECT_THAT(thrownText([&] { no_cmother.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
  EXPECT_THAT(thrownText([&] { no_mother.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
}

TEST(LVlist, MillionValuesAreCopiedAndFreedWithoutRecursion) {
  constexpr int kCount = 1000000;
  LVlist<int> list;
  for (int i = 0; i < kCount; ++i) {
    list.append(i);
  }
  LVlist<int> copy(list);
  int64_t sum = 0;
  LVlistConstIterator<int> it = copy.const_iterator();
  while (it.hasNext()) {
    sum += it.next();
  }
  EXPECT_EQ(sum, int64_t{kCount} * (kCount - 1) / 2);
  // The tail is checked apart from the sum, because walking from the head would not notice a wrong
  // tail pointer in the copy.
  EXPECT_EQ(copy.last(), kCount - 1);
}
