// The parser lists of integers and strings; see string_list.h.
#include "stratos/storage/string_list.h"

#include <sstream>
#include <utility>
#include <vector>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/string_func.h"

namespace {

// The two overloads let getDelimitedString serve both element types; the string one hands back a
// reference and copies nothing.
std::string itemText(int32_t value) { return long2string(value); }
const std::string& itemText(const std::string& value) { return value; }

}  // namespace

template <class T>
ParserListNode<T>::ParserListNode(const T& value)
    : value(value), next(nullptr), previous(nullptr) {}

template <class T>
ParserListNode<T>::ParserListNode(ParserListNode* before, const T& value)
    : value(value), next(nullptr), previous(before) {
  // The new node hooks itself in behind before, so both directions of the chain are set once the
  // constructor returns.
  if (before != nullptr) {
    before->next = this;
  }
}

// Each node is unlinked before it is deleted, so its own destructor has no chain to
// follow: the chain is freed by this loop, not by one nested call per node.
template <class T>
ParserListNode<T>::~ParserListNode() {
  // Deleting a node frees it and all nodes before it, but none after it. A whole chain must
  // therefore be deleted through its last node.
  ParserListNode* node = previous;
  previous = nullptr;
  while (node != nullptr) {
    ParserListNode* before = node->previous;
    node->previous = nullptr;
    delete node;
    node = before;
  }
}

template <class T>
ParserList<T>::ParserList() : tail(nullptr), head(nullptr) {}

template <class T>
ParserList<T>::ParserList(const ParserListNode<T>* last) : tail(nullptr), head(nullptr) {
  // The chain can be walked back from last only, so the nodes are collected first and appended in
  // reverse to restore their order. The values are copied and the given chain stays with its
  // owner; a null last gives an empty list.
  std::vector<const ParserListNode<T>*> chain;
  for (const ParserListNode<T>* node = last; node != nullptr; node = node->previous) {
    chain.push_back(node);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    append((*it)->value);
  }
}

template <class T>
ParserList<T>::ParserList(const ParserList& other) : tail(nullptr), head(nullptr) {
  appendAll(other);
}

template <class T>
ParserList<T>& ParserList<T>::operator=(const ParserList& other) {
  if (this != &other) {
    // The copy is made before anything changes, so if it throws this list is intact. After the
    // swap, the destructor of copy frees the old nodes.
    ParserList copy(other);
    std::swap(head, copy.head);
    std::swap(tail, copy.tail);
  }
  return *this;
}

template <class T>
ParserList<T>::~ParserList() {
  delete tail;
}

template <class T>
void ParserList<T>::append(const T& value) {
  tail = new ParserListNode<T>(tail, value);
  if (head == nullptr) {
    head = tail;
  }
}

template <class T>
void ParserList<T>::appendAll(const ParserList& other) {
  // Stop at other's tail as it is now, so that appending a list to itself ends.
  const ParserListNode<T>* last = other.tail;
  for (const ParserListNode<T>* node = other.head; node != nullptr; node = node->next) {
    append(node->value);
    if (node == last) {
      break;
    }
  }
}

template <class T>
void ParserList<T>::clear() {
  // Both pointers must be reset after the delete, or the next append would link to a freed node.
  delete tail;
  tail = head = nullptr;
}

template <class T>
std::string ParserList<T>::getDelimitedString(const std::string& delimiter) const {
  // An empty list gives an empty string, not a lone delimiter. Otherwise the delimiter also stands
  // at both ends: 1 and 2 with "," give ",1,2,".
  if (head == nullptr) {
    return std::string();
  }
  std::string text;
  for (const ParserListNode<T>* node = head; node != nullptr; node = node->next) {
    text += delimiter;
    text += itemText(node->value);
  }
  text += delimiter;
  return text;
}

template <class T>
ParserListConstIterator<T> ParserList<T>::const_iterator() const {
  // The iterator points into the list's own nodes, so it must not be used after the list is
  // cleared, assigned to or destroyed.
  return ParserListConstIterator<T>(this, head);
}

template <class T>
ParserListConstIterator<T>::ParserListConstIterator()
    : m_current(nullptr), m_pMotherList(nullptr) {}

template <class T>
ParserListConstIterator<T>::ParserListConstIterator(const ParserList<T>* mother,
                                                    const ParserListNode<T>* current)
    : m_current(current), m_pMotherList(mother) {}

template <class T>
ParserListConstIterator<T>::~ParserListConstIterator() = default;

template <class T>
T ParserListConstIterator<T>::next() {
  if (m_current == nullptr) {
    STRATOS_THROW(StratosException, "string_list", "m_current is 0");
  }
  T value = m_current->value;
  m_current = m_current->next;
  return value;
}

IntegerList::IntegerList(const std::string& text, const std::string& delimiter) {
  if (delimiter != " ") {
    STRATOS_THROW(StratosException, "string_list", "delimiter is not ' '");
  }
  std::istringstream stream(text);
  int32_t value;
  // Reading stops at the first item that is not an int32_t, without an error: "1 2 x 3" gives 1
  // and 2. Any run of whitespace separates numbers.
  while (stream >> value) {
    append(value);
  }
}

// The member templates are defined in this source file, so another element type needs its own
// instantiations here, and an itemText overload.
template class ParserListNode<int32_t>;
template class ParserListNode<std::string>;
template class ParserList<int32_t>;
template class ParserList<std::string>;
template class ParserListConstIterator<int32_t>;
template class ParserListConstIterator<std::string>;
