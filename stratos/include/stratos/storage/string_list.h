// The parser lists: doubly linked lists of integers (IntegerList) and of strings
// (StringList) that the query front end builds while parsing and the storage layer
// uses for list-valued features.
//
// Ownership runs backwards: a list owns its tail node and every node owns its
// previous node, so deleting the last node of a chain deletes the whole chain.
// Chains are freed with a loop, so lists of any length are safe.
#ifndef STRING_LIST_H_
#define STRING_LIST_H_

#include <cstdint>
#include <string>

template <class T>
class ParserListNode {
 public:
  explicit ParserListNode(const T& value);
  // Links the node behind before (before->next becomes this node) and takes
  // ownership of before, and through it of the chain before it. before may be null.
  ParserListNode(ParserListNode* before, const T& value);
  // Deletes the node and every node before it.
  virtual ~ParserListNode();
  ParserListNode(const ParserListNode&) = delete;
  ParserListNode& operator=(const ParserListNode&) = delete;

  T value;
  ParserListNode* next;      // not owned
  ParserListNode* previous;  // owned
};

template <class T> class ParserListConstIterator;

template <class T>
class ParserList {
 public:
  ParserList();
  // A list of the values of the chain ending in last, from the chain's first node
  // to last. The chain stays the caller's. A null last gives an empty list.
  explicit ParserList(const ParserListNode<T>* last);
  ParserList(const ParserList& other);
  ParserList& operator=(const ParserList& other);
  virtual ~ParserList();

  void append(const T& value);
  // Appends every value of other, in order; other may be this list.
  void appendAll(const ParserList& other);
  void clear();
  bool isEmpty() const { return head == nullptr; }

  // Each element preceded by delimiter, then delimiter once more: " 1 2 3 " for
  // 1, 2, 3 and a blank. The empty list gives the empty text.
  std::string getDelimitedString(const std::string& delimiter) const;

  ParserListConstIterator<T> const_iterator() const;

  ParserListNode<T>* tail;  // owned; owns the chain back to head
  ParserListNode<T>* head;
};

template <class T>
class ParserListConstIterator {
 public:
  ParserListConstIterator();
  ParserListConstIterator(const ParserList<T>* mother, const ParserListNode<T>* current);
  virtual ~ParserListConstIterator();

  bool hasNext() const { return m_current != nullptr; }
  // The current value; moves on. Throws StratosException at the end.
  T next();

 private:
  const ParserListNode<T>* m_current;
  const ParserList<T>* m_pMotherList;
};

class IntegerList : public ParserList<int32_t> {
 public:
  IntegerList() = default;
  explicit IntegerList(const ParserListNode<int32_t>* last) : ParserList<int32_t>(last) {}
  // Reads the white-space-separated integers of text, as getDelimitedString(" ")
  // writes them, up to the first that cannot be read. delimiter must be " ".
  IntegerList(const std::string& text, const std::string& delimiter);
};

class StringList : public ParserList<std::string> {
 public:
  StringList() = default;
  explicit StringList(const ParserListNode<std::string>* last) : ParserList<std::string>(last) {}
};

// Defined for these two value types only.
extern template class ParserListNode<int32_t>;
extern template class ParserListNode<std::string>;
extern template class ParserList<int32_t>;
extern template class ParserList<std::string>;
extern template class ParserListConstIterator<int32_t>;
extern template class ParserListConstIterator<std::string>;

#endif  // STRING_LIST_H_
