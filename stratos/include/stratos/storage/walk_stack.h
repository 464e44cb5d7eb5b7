// The stack of the explicit-stack walks over statement trees (blocks, constraint
// trees). Most statements are small: the first N items lie inside the stack
// itself, so that a walk over a small tree allocates nothing; further items go
// to a vector.
#ifndef WALK_STACK_H_
#define WALK_STACK_H_

#include <cstddef>
#include <vector>

// T is a small value type (a node pointer and what the walk needs with it).
template <class T, size_t N>
class WalkStack {
 public:
  bool empty() const { return m_size == 0; }

  void push(const T& item) {
    if (m_size < N) {
      m_inline[m_size] = item;
    } else {
      m_spilled.push_back(item);
    }
    ++m_size;
  }

  // REQUIRES: !empty().
  T pop() {
    --m_size;
    if (m_size < N) {
      return m_inline[m_size];
    }
    T item = m_spilled.back();
    m_spilled.pop_back();
    return item;
  }

 private:
  T m_inline[N];
  std::vector<T> m_spilled;  // the items above the first N, in order
  size_t m_size = 0;
};

#endif  // WALK_STACK_H_
