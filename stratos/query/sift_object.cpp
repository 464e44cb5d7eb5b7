// The retrieved-feature map of an object block.
#include "sift_object.h"

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"

// Holds the features to retrieve and the values of the current object in two vectors of equal
// length that share an index. addFeature gives out the indexes, and setObject then copies an
// object's values by position, so the object must carry them in the order the features were added.
// Readable names are built on request and kept until a feature is added.
SiftObject::SiftObject() = default;

SiftObject::~SiftObject() = default;

namespace {

// Whether two features have the same readable name, ignoring case; a plain
// feature's readable name is its name, which is compared without a copy.
bool sameReadableName(const FeatureInfo& a, const FeatureInfo& b) {
  if (a.getComputedKind() == kCFKNone && b.getComputedKind() == kCFKNone) {
    return strcmp_nocase(a.getName(), b.getName()) == 0;
  }
  return strcmp_nocase(a.getHumanReadableFeatureName(), b.getHumanReadableFeatureName()) == 0;
}

}  // namespace

// A feature already listed gives its old index: plain features "a", "b" and "A" get 0, 1 and 0. A
// new one has a null value until the next setObject.
int32_t SiftObject::addFeature(const FeatureInfo& info) {
  int32_t index = 0;
  for (const FeatureInfo& listed : m_features) {
    if (sameReadableName(listed, info)) {
      return index;
    }
    ++index;
  }
  m_features.push_back(info);
  m_values.resize(m_features.size());
  m_names_known = false;
  return index;
}

int32_t SiftObject::getFeatureIndex(const std::string& name) const {
  int32_t index = 0;
  for (const FeatureInfo& listed : m_features) {
    if (strcmp_nocase(listed.getHumanReadableFeatureName(), name) == 0) {
      return index;
    }
    ++index;
  }
  STRATOS_THROW(StratosException, "sift_object",
                "We shouldn't get here, since it should have been in m_feature_infos");
}

const std::vector<std::string>& SiftObject::getFeatureNames() {
  if (!m_names_known) {
    m_names.clear();
    m_names.reserve(m_features.size());
    for (const FeatureInfo& listed : m_features) {
      m_names.push_back(listed.getHumanReadableFeatureName());
    }
    m_names_known = true;
  }
  return m_names;
}

void SiftObject::setObject(const InstObject& object) {
  // Checked before anything is copied, so a failure leaves the previous values whole. Surplus
  // values are ignored: with three features, an object of five gives its first three.
  if (object.getFeatureCount() < static_cast<int32_t>(m_values.size())) {
    STRATOS_THROW(StratosException, "sift_object",
                  "The object carries " + long2string(object.getFeatureCount()) +
                      " values, but " + long2string(static_cast<int32_t>(m_values.size())) +
                      " features are retrieved.");
  }
  for (size_t i = 0; i < m_values.size(); ++i) {
    const StrataValue& value = *object.getFeature(static_cast<int32_t>(i));
    if (m_values[i]) {
      *m_values[i] = value;
    } else {
      m_values[i].reset(new StrataValue(value));
    }
  }
}
