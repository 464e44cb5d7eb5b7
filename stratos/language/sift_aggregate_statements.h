// GET AGGREGATE FEATURES: aggregate values (MIN, MAX, SUM, COUNT(*) and COUNT of a
// comparison) over the objects of one type whose monads, taken from a monad
// feature, lie within a monad set, optionally filtered by feature constraints. The
// answer is a table of one row, a column per aggregate: Column1 holds the aggregate
// written last.
#ifndef SIFT_AGGREGATE_STATEMENTS_H_
#define SIFT_AGGREGATE_STATEMENTS_H_

#include <memory>
#include <string>

#include "sift_object_type_statements.h"
#include "stratos/storage/monads.h"

class AggregateFeature;
class FFeatures;
class FeatureRequest;
class ObjectBlock;
class SiftMonadSetElement;

class GetAggregateFeaturesStatement : public ObjectTypeStatement {
 public:
  // Takes over everything: the aggregates (the one written last first), the IN set
  // (the parser gives 1 to 2100000000 for IN ALL and for no IN clause), the monad
  // feature's name ("monads" for the objects' own monads), the object type name and
  // the constraints (null for none).
  GetAggregateFeaturesStatement(SiftExecEnv* env, AggregateFeature* aggregates,
                                SiftMonadSetElement* in_monad_set,
                                std::string* monad_feature_name, std::string* object_type_name,
                                FFeatures* constraints);
  ~GetAggregateFeaturesStatement() override;

  void weed(bool& ok) override;
  // Resolves the aggregates and constraints on the object type, requests every
  // feature they read, and builds the object block whose fetch feeds them.
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  bool monads(bool& ok) override;
  bool exec() override;
  bool onlyReads() const override { return true; }

 private:
  std::unique_ptr<AggregateFeature> m_pAggregates;
  std::unique_ptr<SiftMonadSetElement> m_pInMonadSet;
  std::unique_ptr<std::string> m_pMonadFeatureName;
  std::unique_ptr<FFeatures> m_pConstraints;  // moved into the object block by symbol
  std::unique_ptr<FeatureRequest> m_pFeatures;
  std::unique_ptr<ObjectBlock> m_pObjectBlock;
  SetOfMonads m_monads;
};

#endif  // SIFT_AGGREGATE_STATEMENTS_H_
