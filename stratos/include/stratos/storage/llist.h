// Singly linked lists of the library: LList owns a chain of item pointers,
// LVlist holds copied values. Both are walked and freed with loops, never by
// recursion, so lists of any length are safe.
//
// The iterators are plain values (mother list, current node); they stay valid
// while the list is not changed, except that LVlist::erase hands back a fresh one.
#ifndef LLIST_H_
#define LLIST_H_

#include "stratos/common/stratos_exception.h"

template <class T>
struct LListNode {
  T* item;
  LListNode* next;
};

// The item of a node. The list's own code reaches items only through this, so that
// a node kept inside its item may do without the pointer (and specialize this).
template <class T>
inline T* llistItem(const LListNode<T>* node) {
  return node->item;
}

template <class T> class LList;

// The node after node in list, or null after the last. The iterators step only
// through this, so that a list linking its nodes otherwise may specialize it.
template <class T>
inline LListNode<T>* llistNext(const LList<T>* /*list*/, const LListNode<T>* node) {
  return node->next;
}

template <class T> class LListConstIterator;
template <class T> class LListIterator;

// A list of owned item pointers: clearing or destroying it deletes every item.
template <class T>
class LList {
 public:
  LList() : head(nullptr), tail(nullptr) {}
  ~LList() { clear(); }
  LList(const LList&) = delete;
  LList& operator=(const LList&) = delete;

  // Takes ownership of item.
  void append(T* item) { appendNode(new LListNode<T>{item, nullptr}); }

  // Links node, with its item, at the end.
  void appendNode(LListNode<T>* node) {
    node->next = nullptr;
    if (tail == nullptr) {
      head = node;
    } else {
      tail->next = node;
    }
    tail = node;
  }

  void clear() {
    LListNode<T>* node = head;
    while (node != nullptr) {
      LListNode<T>* next = node->next;
      delete llistItem(node);
      delete node;
      node = next;
    }
    head = tail = nullptr;
  }

  bool isEmpty() const { return head == nullptr; }

  LListConstIterator<T> const_iterator() const { return LListConstIterator<T>(this, head); }
  LListIterator<T> iterator() { return LListIterator<T>(this, head); }

  LListNode<T>* head;
  LListNode<T>* tail;
};

template <class T>
class LListConstIterator {
 public:
  LListConstIterator() : m_pMotherList(nullptr), m_current(nullptr) {}
  LListConstIterator(const LList<T>* mother, LListNode<T>* current)
      : m_pMotherList(mother), m_current(current) {}

  bool hasNext() const { return m_pMotherList != nullptr && m_current != nullptr; }

  const T* next() {
    if (!hasNext()) {
      STRATOS_THROW(StratosException, "llist", "hasNext() is false");
    }
    const T* item = llistItem(m_current);
    m_current = llistNext(m_pMotherList, m_current);
    return item;
  }

  // REQUIRES: hasNext().
  const T* current() const {
    if (m_pMotherList == nullptr) {
      STRATOS_THROW(StratosException, "llist", "m_pMotherList is 0, i.e., not set");
    }
    return llistItem(m_current);
  }

 private:
  const LList<T>* m_pMotherList;
  LListNode<T>* m_current;
};

template <class T>
class LListIterator {
 public:
  LListIterator() : m_pMotherList(nullptr), m_current(nullptr) {}
  LListIterator(LList<T>* mother, LListNode<T>* current)
      : m_pMotherList(mother), m_current(current) {}

  bool hasNext() const { return m_pMotherList != nullptr && m_current != nullptr; }

  T* next() {
    if (!hasNext()) {
      STRATOS_THROW(StratosException, "llist", "hasNext() is false");
    }
    T* item = llistItem(m_current);
    m_current = llistNext(m_pMotherList, m_current);
    return item;
  }

  // REQUIRES: hasNext().
  T* current() const {
    if (m_pMotherList == nullptr) {
      STRATOS_THROW(StratosException, "llist", "m_pMotherList is 0, i.e., not set");
    }
    return llistItem(m_current);
  }

 private:
  LList<T>* m_pMotherList;
  LListNode<T>* m_current;
};

// A node of a value list. The back link lets insertion and removal in the
// middle of a long list (the ranges of a set of monads) run in constant time.
template <class T>
struct LVlistNode {
  LVlistNode* next;
  LVlistNode* previous;
  T value;
};

template <class T> class LVlistConstIterator;
template <class T> class LVlistIterator;

// A list of values, copied in; copies of the list are deep.
template <class T>
class LVlist {
 public:
  LVlist() : head(nullptr), tail(nullptr) {}
  LVlist(const LVlist& other) : head(nullptr), tail(nullptr) { appendAll(other); }
  LVlist& operator=(const LVlist& other) {
    if (this != &other) {
      clear();
      appendAll(other);
    }
    return *this;
  }
  ~LVlist() { clear(); }

  void append(const T& value) {
    LVlistNode<T>* node = new LVlistNode<T>{nullptr, tail, value};
    if (tail == nullptr) {
      head = node;
    } else {
      tail->next = node;
    }
    tail = node;
  }

  // Inserts value before the node the iterator stands on; at the end, appends.
  void insertBefore(const LVlistIterator<T>& position, const T& value) {
    LVlistNode<T>* at = position.node();
    if (at == nullptr) {
      append(value);
      return;
    }
    LVlistNode<T>* node = new LVlistNode<T>{at, at->previous, value};
    if (at->previous == nullptr) {
      head = node;
    } else {
      at->previous->next = node;
    }
    at->previous = node;
  }

  void clear() {
    LVlistNode<T>* node = head;
    while (node != nullptr) {
      LVlistNode<T>* next = node->next;
      delete node;
      node = next;
    }
    head = tail = nullptr;
  }

  bool isEmpty() const { return head == nullptr; }

  T& first() {
    if (head == nullptr) {
      STRATOS_THROW(StratosException, "llist", "m_pRoot is 0");
    }
    return head->value;
  }
  const T& first() const { return const_cast<LVlist*>(this)->first(); }

  T& last() {
    if (tail == nullptr) {
      STRATOS_THROW(StratosException, "llist", "m_pTail is 0");
    }
    return tail->value;
  }
  const T& last() const { return const_cast<LVlist*>(this)->last(); }

  // Removes the node the iterator stands on; returns an iterator on the node after it.
  LVlistIterator<T> erase(const LVlistIterator<T>& position) {
    if (head == nullptr) {
      STRATOS_THROW(StratosException, "llist", "length == 0");
    }
    LVlistNode<T>* node = position.node();
    if (node == nullptr) {
      STRATOS_THROW(StratosException, "llist", "no node to remove");
    }
    LVlistNode<T>* next = node->next;
    if (node->previous == nullptr) {
      head = next;
    } else {
      node->previous->next = next;
    }
    if (next == nullptr) {
      tail = node->previous;
    } else {
      next->previous = node->previous;
    }
    delete node;
    return LVlistIterator<T>(this, next);
  }

  LVlistConstIterator<T> const_iterator() const { return LVlistConstIterator<T>(this, head); }
  LVlistIterator<T> iterator() { return LVlistIterator<T>(this, head); }

  LVlistNode<T>* head;
  LVlistNode<T>* tail;

 private:
  void appendAll(const LVlist& other) {
    for (const LVlistNode<T>* node = other.head; node != nullptr; node = node->next) {
      append(node->value);
    }
  }
};

template <class T>
class LVlistConstIterator {
 public:
  LVlistConstIterator() : m_pMotherLVlist(nullptr), m_current(nullptr) {}
  LVlistConstIterator(const LVlist<T>* mother, const LVlistNode<T>* current)
      : m_pMotherLVlist(mother), m_current(current) {}

  bool hasNext() const { return m_pMotherLVlist != nullptr && m_current != nullptr; }

  const T& next() {
    if (!hasNext()) {
      STRATOS_THROW(StratosException, "llist", "hasNext() is false");
    }
    const T& value = m_current->value;
    m_current = m_current->next;
    return value;
  }

  // REQUIRES: hasNext().
  const T& current() const {
    if (m_pMotherLVlist == nullptr) {
      STRATOS_THROW(StratosException, "llist", "m_pMotherLVlist is 0");
    }
    return m_current->value;
  }

  const LVlistNode<T>* node() const { return m_current; }

 private:
  const LVlist<T>* m_pMotherLVlist;
  const LVlistNode<T>* m_current;
};

template <class T>
class LVlistIterator {
 public:
  LVlistIterator() : m_pMotherList(nullptr), m_current(nullptr) {}
  LVlistIterator(LVlist<T>* mother, LVlistNode<T>* current)
      : m_pMotherList(mother), m_current(current) {}

  bool hasNext() const { return m_pMotherList != nullptr && m_current != nullptr; }

  T& next() {
    if (!hasNext()) {
      STRATOS_THROW(StratosException, "llist", "hasNext() is false");
    }
    T& value = m_current->value;
    m_current = m_current->next;
    return value;
  }

  // REQUIRES: hasNext().
  T& current() const {
    if (m_pMotherList == nullptr) {
      STRATOS_THROW(StratosException, "llist", "m_pMotherList is 0");
    }
    return m_current->value;
  }

  LVlistNode<T>* node() const { return m_current; }

 private:
  LVlist<T>* m_pMotherList;
  LVlistNode<T>* m_current;
};

#endif  // LLIST_H_
