// EnumConstCache: the constants of enumerations held in memory, so that constant
// names and values can be translated without a query. The storage layer keeps one
// in step with the database; a feature comparison over a constant list owns its own.
#ifndef ENUM_CONST_CACHE_H_
#define ENUM_CONST_CACHE_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "stratos/storage/infos.h"

// Enumerations are keyed by id (callers pass ids masked to bits 16 to 30) and by
// name; names compare exactly. The cache owns one copy of each constant, reachable
// by value and by name. Invariant: both views hold the same records.
class EnumConstCache {
 public:
  EnumConstCache();
  ~EnumConstCache();
  EnumConstCache(const EnumConstCache&) = delete;
  EnumConstCache& operator=(const EnumConstCache&) = delete;

  // Registers the enumeration (id and name) on first use, then stores a copy of info.
  // Returns false, adding nothing, when the value is cached already for the
  // enumeration; throws StratosException when the value is new but the name is not.
  bool addEnumConst(int32_t enum_id, const std::string& enum_name, const EnumConstInfo& info);

  // The records returned stay the cache's; they live until their constant or
  // enumeration is dropped or the cache is cleared. Null when not cached.
  EnumConstInfo* find(const std::string& enum_name, int32_t value) const;
  EnumConstInfo* find(int32_t enum_id, const std::string& name) const;
  EnumConstInfo* find(int32_t enum_id, int32_t value) const;
  // The first constant, in ascending value, flagged as the default; null when none.
  EnumConstInfo* getDefault(int32_t enum_id) const;

  // Flags the constant called name as the default and every other one as not.
  void setDefault(int32_t enum_id, const std::string& name);
  // Gives the constant called name the new value. Nothing happens when it is not
  // cached. A different constant cached under the new value is dropped, since the
  // value now belongs to this one.
  void updateEnumConst(int32_t enum_id, const std::string& name, int32_t new_value);
  // Nothing happens when the constant or enumeration is not cached.
  void dropEnumConst(int32_t enum_id, const std::string& name);
  void dropEnum(int32_t enum_id);
  void clear();

 private:
  typedef std::map<int32_t, std::unique_ptr<EnumConstInfo>> ByValue;  // owns the records
  typedef std::map<std::string, EnumConstInfo*> ByName;

  void addEnumeration(int32_t enum_id, const std::string& enum_name);

  std::map<int32_t, ByValue> m_by_value;
  std::map<int32_t, ByName> m_by_name;
  std::map<int32_t, std::string> m_id_to_name;
  std::map<std::string, int32_t> m_name_to_id;
};

#endif  // ENUM_CONST_CACHE_H_
