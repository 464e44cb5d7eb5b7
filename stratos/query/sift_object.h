// SiftObject: an object block's retrieved-feature map. It lists the features that
// are fetched with the block's objects, each once and in the order the compile
// stages register them; the fetch asks for exactly these, so that value i of every
// InstObject fetched for the block is feature i here. During retrieval it holds the
// values of the object being tested.
#ifndef SIFT_OBJECT_H_
#define SIFT_OBJECT_H_

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "stratos/query/sift_query_clauses.h"
#include "stratos/storage/infos.h"

class InstObject;
class StrataValue;

// Made with each object block; its memory comes from the slab pool.
class SiftObject : public PooledNode {
 public:
  SiftObject();
  ~SiftObject();
  SiftObject(const SiftObject&) = delete;
  SiftObject& operator=(const SiftObject&) = delete;

  // Appends a copy of info unless a feature with the same readable name (ignoring
  // case) is listed already; a new feature's value slot is empty. Returns the
  // position of the feature, listed before or now.
  int32_t addFeature(const FeatureInfo& info);
  // The position of the feature with this readable name (ignoring case). Throws
  // StratosException when there is none.
  int32_t getFeatureIndex(const std::string& name) const;
  // The readable names in list order, made once and kept until a feature is added.
  const std::vector<std::string>& getFeatureNames();
  const std::list<FeatureInfo>& getFeatureInfos() const { return m_features; }

  // Replaces every value by a copy of the object's value at the same position.
  // Throws StratosException when the object carries fewer values than are listed.
  void setObject(const InstObject& object);
  // The values of the object last set, one per feature (null before the first).
  const std::vector<std::unique_ptr<StrataValue>>& getValues() const { return m_values; }

 private:
  std::vector<std::unique_ptr<StrataValue>> m_values;
  std::list<FeatureInfo> m_features;
  std::vector<std::string> m_names;  // the readable names, when m_names_known
  bool m_names_known = false;
};

#endif  // SIFT_OBJECT_H_
