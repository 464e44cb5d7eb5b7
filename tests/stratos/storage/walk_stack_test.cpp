// The walk stack: last in, first out across the items kept inside it and those
// beyond them.
#include "stratos/storage/walk_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr size_t kInside = 4;

// Pops everything left on the stack.
std::vector<int> drain(WalkStack<int, kInside>& stack) {
  std::vector<int> popped;
  while (!stack.empty()) {
    popped.push_back(stack.pop());
  }
  return popped;
}

}  // namespace

TEST(WalkStack, PopsInReverseOrderOnEitherSideOfItsInsideRoom) {
  for (int count : {0, 1, 3, 4, 5, 8, 13}) {
    WalkStack<int, kInside> stack;
    std::vector<int> expected;
    for (int i = 0; i < count; ++i) {
      stack.push(i);
      expected.insert(expected.begin(), i);
    }
    EXPECT_EQ(drain(stack), expected) << count << " items";
  }
}

TEST(WalkStack, PushesAndPopsMixedAcrossItsInsideRoom) {
  WalkStack<int, kInside> stack;
  for (int i = 0; i < 6; ++i) {
    stack.push(i);
  }
  EXPECT_EQ(stack.pop(), 5);
  EXPECT_EQ(stack.pop(), 4);
  EXPECT_EQ(stack.pop(), 3);  // the top item inside
  stack.push(10);             // inside again
  stack.push(11);             // beyond again
  stack.push(12);
  EXPECT_EQ(drain(stack), (std::vector<int>{12, 11, 10, 2, 1, 0}));
}
