// The enumeration-constant cache: its two views of the constants and the changes
// that keep them in step with the database.
#include "stratos/storage/enum_const_cache.h"

#include "stratos/common/stratos_exception.h"

// Keeps enumeration constants in memory under two keys, value and name, along with a two-way
// mapping between enumeration ids and names. The by-value map owns each record and the by-name map
// holds a plain pointer to the same one, so every change has to touch both. Lookups return those
// pointers directly, and a pointer stays good only until its constant or enumeration is dropped,
// displaced or cleared. Lookups by enumeration name first resolve the id and then follow the id
// path.
EnumConstCache::EnumConstCache() {}

EnumConstCache::~EnumConstCache() {}

void EnumConstCache::addEnumeration(int32_t enum_id, const std::string& enum_name) {
  m_id_to_name[enum_id] = enum_name;
  m_name_to_id[enum_name] = enum_id;
  // Indexing alone creates an empty map, so an enumeration without constants is still present.
  // Constants already held under the id are kept.
  m_by_value[enum_id];
  m_by_name[enum_id];
}

bool EnumConstCache::addEnumConst(int32_t enum_id, const std::string& enum_name,
                                  const EnumConstInfo& info) {
  if (m_id_to_name.find(enum_id) == m_id_to_name.end()) {
    addEnumeration(enum_id, enum_name);
  }
  ByValue& by_value = m_by_value[enum_id];
  ByName& by_name = m_by_name[enum_id];
  // The value is tested before the name: a value already taken returns false and leaves the
  // existing record untouched, even if the name is taken too. A taken name with a free value means
  // the two views disagree with the caller, and throws.
  if (by_value.find(info.getValue()) != by_value.end()) {
    return false;
  }
  if (by_name.find(info.getName()) != by_name.end()) {
    STRATOS_THROW_AT(StratosException, "enum_const_cache", 126, "It was there.");
  }
  std::unique_ptr<EnumConstInfo> record(new EnumConstInfo(info));
  // The plain pointer is stored before the move on the next line empties record.
  by_name[info.getName()] = record.get();
  by_value[info.getValue()] = std::move(record);
  return true;
}

EnumConstInfo* EnumConstCache::find(const std::string& enum_name, int32_t value) const {
  auto id = m_name_to_id.find(enum_name);
  return id == m_name_to_id.end() ? nullptr : find(id->second, value);
}

EnumConstInfo* EnumConstCache::find(int32_t enum_id, const std::string& name) const {
  auto enumeration = m_by_name.find(enum_id);
  if (enumeration == m_by_name.end()) {
    return nullptr;
  }
  auto constant = enumeration->second.find(name);
  return constant == enumeration->second.end() ? nullptr : constant->second;
}

EnumConstInfo* EnumConstCache::find(int32_t enum_id, int32_t value) const {
  auto enumeration = m_by_value.find(enum_id);
  if (enumeration == m_by_value.end()) {
    return nullptr;
  }
  auto constant = enumeration->second.find(value);
  return constant == enumeration->second.end() ? nullptr : constant->second.get();
}

// Scans the constants by value and returns the first one flagged as default, or null when the
// enumeration is unknown or has no default.
EnumConstInfo* EnumConstCache::getDefault(int32_t enum_id) const {
  auto enumeration = m_by_value.find(enum_id);
  if (enumeration == m_by_value.end()) {
    return nullptr;
  }
  for (const auto& constant : enumeration->second) {
    if (constant.second->getIsDefault()) {
      return constant.second.get();
    }
  }
  return nullptr;
}

// Rewrites the flag on every constant, so the previous default is cleared in the same pass. A name
// that matches none leaves the enumeration without a default.
void EnumConstCache::setDefault(int32_t enum_id, const std::string& name) {
  auto enumeration = m_by_value.find(enum_id);
  if (enumeration == m_by_value.end()) {
    return;
  }
  for (auto& constant : enumeration->second) {
    constant.second->setIsDefault(constant.second->getName() == name);
  }
}

// Re-keys a constant under a new value. The record itself is moved, not copied, so the pointer in
// the by-name map stays valid. A constant already holding new_value is dropped: with red = 1 and
// green = 2, changing red to 2 leaves only red = 2.
void EnumConstCache::updateEnumConst(int32_t enum_id, const std::string& name, int32_t new_value) {
  EnumConstInfo* info = find(enum_id, name);
  if (info == nullptr) {
    return;
  }
  auto enumeration = m_by_value.find(enum_id);
  if (enumeration == m_by_value.end()) {
    STRATOS_THROW_AT(StratosException, "enum_const_cache", 401, "Enum wasn't there");
  }
  ByValue& by_value = enumeration->second;
  auto old = by_value.find(info->getValue());
  if (old == by_value.end() || old->second.get() != info) {
    STRATOS_THROW_AT(StratosException, "enum_const_cache", 412, "It wasn't there");
  }
  if (new_value == info->getValue()) {
    return;
  }
  std::unique_ptr<EnumConstInfo> record = std::move(old->second);
  by_value.erase(old);
  auto displaced = by_value.find(new_value);
  if (displaced != by_value.end()) {
    // The name entry goes first, because its key is read from the record that the next line
    // destroys.
    m_by_name[enum_id].erase(displaced->second->getName());
    by_value.erase(displaced);
  }
  record->setValue(new_value);
  by_value[new_value] = std::move(record);
}

void EnumConstCache::dropEnumConst(int32_t enum_id, const std::string& name) {
  EnumConstInfo* info = find(enum_id, name);
  if (info == nullptr) {
    return;
  }
  auto enumeration = m_by_value.find(enum_id);
  if (enumeration == m_by_value.end()) {
    STRATOS_THROW_AT(StratosException, "enum_const_cache", 344, "Enum wasn't there.");
  }
  ByValue& by_value = enumeration->second;
  auto old = by_value.find(info->getValue());
  // Checks that both views lead to the same record before either is changed, so a mismatch throws
  // with the cache unaltered.
  if (old == by_value.end() || old->second.get() != info) {
    STRATOS_THROW_AT(StratosException, "enum_const_cache", 355, "It wasn't there");
  }
  m_by_name[enum_id].erase(name);
  by_value.erase(old);
}

void EnumConstCache::dropEnum(int32_t enum_id) {
  auto id = m_id_to_name.find(enum_id);
  if (id == m_id_to_name.end()) {
    return;
  }
  // The name may have been registered since for another id; that entry stays.
  auto name = m_name_to_id.find(id->second);
  if (name != m_name_to_id.end() && name->second == enum_id) {
    m_name_to_id.erase(name);
  }
  // Erased only after the name lookup above, which reads the name through this entry.
  m_id_to_name.erase(id);
  m_by_name.erase(enum_id);
  m_by_value.erase(enum_id);
}

void EnumConstCache::clear() {
  m_by_name.clear();
  m_by_value.clear();
  m_id_to_name.clear();
  m_name_to_id.clear();
}
