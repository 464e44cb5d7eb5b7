// Chains of clause objects. The parser builds a chain by putting each new item in
// front, so the head is the item written last and each item's next member leads to
// the item written before it. Checks visit the items in written order; destruction
// frees the whole chain. Both are done here with loops, so a chain of any length
// is handled in constant stack depth.
#ifndef SIFT_CHAIN_H_
#define SIFT_CHAIN_H_

#include <algorithm>
#include <memory>
#include <vector>

// The items of the chain starting at head, in written order (the head last).
// next is the member that links an item to the one written before it; T may be
// const-qualified.
template <class T, class C>
std::vector<T*> chainInWrittenOrder(T* head, C* C::*next) {
  std::vector<T*> items;
  for (T* item = head; item != nullptr; item = item->*next) {
    items.push_back(item);
  }
  std::reverse(items.begin(), items.end());
  return items;
}

// What each item of the chain starting at head owns in its member owned, in written
// order, made with one allocation (terms and factors are asked for at every stage).
template <class T, class C, class U>
std::vector<U*> ownedInWrittenOrder(T* head, C* C::*next, std::unique_ptr<U> C::*owned) {
  size_t count = 0;
  for (T* item = head; item != nullptr; item = item->*next) {
    ++count;
  }
  std::vector<U*> values(count);
  for (T* item = head; item != nullptr; item = item->*next) {
    values[--count] = (item->*owned).get();
  }
  return values;
}

// Deletes every item that rest leads to, one after the other: each item's own link
// is cleared before it is deleted, so that its destructor finds no rest to free.
// rest becomes null. For use in the destructor of T.
template <class T>
void deleteChainRest(T*& rest, T* T::*next) {
  T* item = rest;
  rest = nullptr;
  while (item != nullptr) {
    T* after = item->*next;
    item->*next = nullptr;
    delete item;
    item = after;
  }
}

#endif  // SIFT_CHAIN_H_
