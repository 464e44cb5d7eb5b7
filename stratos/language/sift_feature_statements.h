// The statements that read features: GET FEATURES, the values of given features of
// objects given by id_d, and GET SET FROM FEATURE, the distinct strings stored for
// a string feature declared FROM SET. Both return a result table.
#ifndef SIFT_FEATURE_STATEMENTS_H_
#define SIFT_FEATURE_STATEMENTS_H_

#include <memory>
#include <string>

#include "sift_object_type_statements.h"
#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/infos.h"

class FeatureListItem;
class FeatureRequest;
class ID_D;

// Whether a feature of this FEATURE_TYPE keeps its strings in a string set: a
// string or ascii feature declared FROM SET.
bool featureTypeIsFromSet(FEATURE_TYPE feature_type);

// GET FEATURES: one row per object ("id_d", then one column per feature asked for).
class GetFeaturesStatement : public Statement {
 public:
  // Takes over the id_ds and the name; makes its requests from features (written
  // order) and deletes the list.
  GetFeaturesStatement(SiftExecEnv* env, ID_D* id_ds, FeatureListItem* features,
                       std::string* object_type_name);
  ~GetFeaturesStatement() override;

  void weed(bool& ok) override;
  // The object type must exist, and every feature asked for on it.
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<ID_D> m_pID_Ds;
  std::unique_ptr<FeatureRequest> m_pFeatures;
  std::unique_ptr<std::string> m_pObjectTypeName;
  id_d m_object_type_id;
  eObjectRangeType m_object_range_type;
};

// GET SET FROM FEATURE: one row per string ("value").
class GetSetFromFeatureStatement : public ObjectTypeStatement {
 public:
  // Takes over both names.
  GetSetFromFeatureStatement(SiftExecEnv* env, std::string* feature_name,
                             std::string* object_type_name);
  ~GetSetFromFeatureStatement() override;

  // The object type must exist and have the feature.
  bool symbol(bool& ok) override;
  // The feature must have been declared FROM SET.
  bool type(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<std::string> m_pFeatureName;
  FEATURE_TYPE m_feature_type;
};

#endif  // SIFT_FEATURE_STATEMENTS_H_
