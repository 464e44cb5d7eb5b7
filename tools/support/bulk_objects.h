// BulkObjects: instance objects for the storage layer's bulk creation, with their
// values in one block that the objects do not own, made in place by the caller.
#ifndef BULK_OBJECTS_H_
#define BULK_OBJECTS_H_

#include <algorithm>
#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"

class BulkObjects {
 public:
  // Room for values values.
  explicit BulkObjects(size_t values) : m_values(new Slot[std::max<size_t>(values, 1)]) {}

  // Value slot i, where the caller makes a value with placement new.
  StrataValue* value(size_t i) { return reinterpret_cast<StrataValue*>(m_values.get()) + i; }
  // Takes the object over.
  void add(InstObject* object) {
    m_objects.emplace_back(object);
    m_list.push_back(object);
  }
  const std::list<InstObject*>& list() const { return m_list; }

 private:
  struct alignas(StrataValue) Slot {
    unsigned char bytes[sizeof(StrataValue)];
  };
  std::unique_ptr<Slot[]> m_values;  // outlives the objects, which destroy the values
  std::vector<std::unique_ptr<InstObject>> m_objects;
  std::list<InstObject*> m_list;
};

#endif  // BULK_OBJECTS_H_
