// String-set caches: the texts of FROM SET string features held in memory by id_d,
// one StringSetCache per (object type id, feature), so that texts and id_ds once
// looked up are translated again without a query. The storage layer owns the
// StringSetCaches.
#ifndef STRING_SET_CACHE_H_
#define STRING_SET_CACHE_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "stratos/common/stratos_types.h"

class SetOfMonads;
class StringList;

// The pairs of one string set. The map from text to id_d is built from the map by
// id_d on the first lookup by text and kept in step from then on.
class StringSetCache {
 public:
  StringSetCache(int32_t object_type_id, const std::string& feature_name);

  int32_t getObjectTypeID() const { return m_object_type_id; }
  const std::string& getFeatureName() const { return m_feature_name; }

  // True when the whole table has been read in. The storage layer sets it after a
  // full load; every addPair clears it, so that the next load reads the table anew.
  bool getIsLoaded() const { return m_is_loaded; }
  void setIsLoaded(bool is_loaded) { m_is_loaded = is_loaded; }

  // The set's table as it is read, for lookups beside a running SELECT; empty
  // while the storage layer has not named it.
  const std::string& getTableName() const { return m_table_name; }
  void setTableName(const std::string& table_name) { m_table_name = table_name; }
  // Counts one lookup of a single id_d in the table; answers how many there have
  // been since the count was last reset.
  int32_t countLookup() { return ++m_lookups; }
  void resetLookups() { m_lookups = 0; }

  // An existing entry for the id_d gets the new text; its old text is then no
  // longer found under it.
  void addPair(id_d id, const std::string& text);
  // For a text held under several id_ds, the largest id_d.
  bool getID_D(const std::string& text, id_d& id);
  // Leaves text untouched when the id_d is not held.
  bool getString(id_d id, std::string& text) const;
  // The text held under the id_d, or null; it stays valid as long as the cache.
  const std::string* findString(id_d id) const;
  // Adds every id_d held to out, each as a single monad.
  void getIDDs(SetOfMonads& out) const;
  // Appends every text to out, in ascending id_d.
  void getStrings(StringList& out) const;

 private:
  int32_t m_object_type_id;
  std::string m_feature_name;
  std::map<id_d, std::string> m_strings;
  // The texts of m_strings by id_d, hashed for the lookups made row by row while
  // objects are read. Entries are never removed, so the pointers stay valid.
  std::unordered_map<id_d, const std::string*> m_by_id;
  std::unordered_map<std::string, id_d> m_ids;  // valid only when m_reverse_built
  bool m_is_loaded;
  bool m_reverse_built;
  std::string m_table_name;
  int32_t m_lookups;
};

// The caches of one storage layer, keyed by (object type id, feature); owns them.
class StringSetCaches {
 public:
  StringSetCaches();
  ~StringSetCaches();
  StringSetCaches(const StringSetCaches&) = delete;
  StringSetCaches& operator=(const StringSetCaches&) = delete;

  // The key's cache, created empty when missing. It stays the caches' and lives
  // until clear() or the destruction of the caches.
  StringSetCache* getCache(int32_t object_type_id, const std::string& feature);
  void addPair(int32_t object_type_id, const std::string& feature, id_d id,
               const std::string& text);
  // False when the key has no cache or the cache lacks the text or id_d.
  bool getID_D(int32_t object_type_id, const std::string& feature, const std::string& text,
               id_d& id);
  bool getString(int32_t object_type_id, const std::string& feature, id_d id,
                 std::string& text) const;
  void clear();

 private:
  typedef std::pair<int32_t, std::string> Key;

  // The cache under the key, or null; builds no key.
  StringSetCache* findCache(int32_t object_type_id, const std::string& feature) const;

  std::map<Key, std::unique_ptr<StringSetCache>> m_caches;
  // The cache last found, asked again for the same key statement after statement.
  // Caches are removed only all at once, by clear(), which forgets it.
  mutable StringSetCache* m_pLast = nullptr;
};

#endif  // STRING_SET_CACHE_H_
