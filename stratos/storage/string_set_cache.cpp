// String-set caches: pairs by id_d, the reverse map built on demand, and the map
// of caches by object type and feature.
#include "stratos/storage/string_set_cache.h"

#include "stratos/storage/monads.h"
#include "stratos/storage/string_list.h"

StringSetCache::StringSetCache(int32_t object_type_id, const std::string& feature_name)
    : m_object_type_id(object_type_id),
      m_feature_name(feature_name),
      m_is_loaded(false),
      m_reverse_built(false),
      m_lookups(0) {}

void StringSetCache::addPair(id_d id, const std::string& text) {
  m_is_loaded = false;
  auto inserted = m_strings.emplace(id, text);
  std::string& stored = inserted.first->second;
  if (!inserted.second && stored != text) {
    // The id_d's old text may be held under another id_d too, which must then answer
    // for it: the reverse map is built anew on the next lookup by text.
    stored = text;
    m_ids.clear();
    m_reverse_built = false;
  }
  m_by_id[id] = &stored;
  if (m_reverse_built) {
    m_ids[text] = id;
  }
}

bool StringSetCache::getID_D(const std::string& text, id_d& id) {
  if (!m_reverse_built) {
    // Ascending id_d, later entries overwriting: the largest id_d of a text wins.
    for (const auto& pair : m_strings) {
      m_ids[pair.second] = pair.first;
    }
    m_reverse_built = true;
  }
  auto found = m_ids.find(text);
  if (found == m_ids.end()) {
    return false;
  }
  id = found->second;
  return true;
}

bool StringSetCache::getString(id_d id, std::string& text) const {
  const std::string* found = findString(id);
  if (found == nullptr) {
    return false;
  }
  text = *found;
  return true;
}

const std::string* StringSetCache::findString(id_d id) const {
  auto found = m_by_id.find(id);
  return found == m_by_id.end() ? nullptr : found->second;
}

void StringSetCache::getIDDs(SetOfMonads& out) const {
  for (const auto& pair : m_strings) {
    out.add(pair.first);
  }
}

void StringSetCache::getStrings(StringList& out) const {
  for (const auto& pair : m_strings) {
    out.append(pair.second);
  }
}

StringSetCaches::StringSetCaches() {}

StringSetCaches::~StringSetCaches() {}

StringSetCache* StringSetCaches::getCache(int32_t object_type_id, const std::string& feature) {
  std::unique_ptr<StringSetCache>& cache = m_caches[Key(object_type_id, feature)];
  if (cache == nullptr) {
    cache.reset(new StringSetCache(object_type_id, feature));
  }
  return cache.get();
}

void StringSetCaches::addPair(int32_t object_type_id, const std::string& feature, id_d id,
                              const std::string& text) {
  getCache(object_type_id, feature)->addPair(id, text);
}

StringSetCache* StringSetCaches::findCache(int32_t object_type_id,
                                           const std::string& feature) const {
  if (m_pLast != nullptr && m_pLast->getObjectTypeID() == object_type_id &&
      m_pLast->getFeatureName() == feature) {
    return m_pLast;
  }
  // The map's order: by object type id, then by feature name.
  auto found = m_caches.lower_bound(Key(object_type_id, std::string()));
  for (; found != m_caches.end() && found->first.first == object_type_id; ++found) {
    const int order = found->first.second.compare(feature);
    if (order == 0) {
      m_pLast = found->second.get();
      return m_pLast;
    }
    if (order > 0) {
      break;
    }
  }
  return nullptr;
}

bool StringSetCaches::getID_D(int32_t object_type_id, const std::string& feature,
                              const std::string& text, id_d& id) {
  StringSetCache* cache = findCache(object_type_id, feature);
  return cache != nullptr && cache->getID_D(text, id);
}

bool StringSetCaches::getString(int32_t object_type_id, const std::string& feature, id_d id,
                                std::string& text) const {
  const StringSetCache* cache = findCache(object_type_id, feature);
  return cache != nullptr && cache->getString(id, text);
}

void StringSetCaches::clear() {
  m_pLast = nullptr;
  m_caches.clear();
}
