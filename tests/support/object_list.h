// ObjectList: objects for bulk creation as retrieval hands them over, and the
// values they carry.
#ifndef OBJECT_LIST_H_
#define OBJECT_LIST_H_

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "stratos/storage/inst.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/strata_value.h"

// Objects as retrieval hands them over: each object's values lie in storage that
// the object does not own and destroys in place.
class ObjectList {
 public:
  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;

  void add(id_d id, const SetOfMonads& monads, const std::vector<StrataValue>& values = {}) {
    m_storage.emplace_back(new Slot[values.empty() ? 1 : values.size()]);
    StrataValue* array = reinterpret_cast<StrataValue*>(m_storage.back().get());
    for (size_t i = 0; i < values.size(); ++i) {
      new (array + i) StrataValue(values[i]);
    }
    m_objects.emplace_back(new InstObject(id, new SetOfMonads(monads),
                                          values.empty() ? nullptr : array,
                                          static_cast<int32_t>(values.size()), false));
    m_pointers.push_back(m_objects.back().get());
  }

  const std::list<InstObject*>& list() const { return m_pointers; }

 private:
  struct alignas(StrataValue) Slot {
    unsigned char bytes[sizeof(StrataValue)];
  };

  std::vector<std::unique_ptr<Slot[]>> m_storage;  // outlives the objects
  std::vector<std::unique_ptr<InstObject>> m_objects;
  std::list<InstObject*> m_pointers;
};

inline StrataValue integer(int32_t n) { return StrataValue(kEVInt, n); }
inline StrataValue text(const std::string& s) { return StrataValue(s); }

#endif  // OBJECT_LIST_H_
