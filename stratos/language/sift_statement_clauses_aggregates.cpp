// The aggregate functions of GET AGGREGATE FEATURES: their checks over the chain and
// the accumulation of the objects the statement reads.
#include <algorithm>
#include <limits>
#include <string>

#include "sift_statement_clauses.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"

namespace {

// Checks a chain of aggregate functions against one object type and then accumulates their results
// object by object. weed, symbol and type walk the m_next links and stop at the first aggregate
// that fails; exec is called once for each object and updates the running m_value of the
// aggregates in the chain. A false return from symbol or type means that a check could not be
// carried out, while a false ok means that the statement itself is wrong, so callers must look at
// both.
const char kSource[] = "sift_helper_classes";

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

}  // namespace

// Accepts kAFCountStar alone. Such an aggregate has neither a feature request nor a comparison, so
// the later checks pass over it and exec merely counts.
AggregateFeature::AggregateFeature(eAggregateFunction function)
    : m_function(function), m_value(0), m_object_type_id(NIL), m_next(nullptr),
      m_feature_index(-1) {
  if (function != kAFCountStar) {
    STRATOS_THROW(StratosException, kSource,
                  "AggregateFeature(eAggregateFunction) called with illegal func = " +
                      std::to_string(function));
  }
}

// Takes ownership of feature_name. It is wrapped before the function is checked, so that a throw
// below still frees the string.
AggregateFeature::AggregateFeature(eAggregateFunction function, std::string* feature_name)
    : m_function(function), m_value(0), m_object_type_id(NIL), m_next(nullptr),
      m_feature_index(-1) {
  std::unique_ptr<std::string> name(feature_name);
  switch (function) {
    case kAFMin:
      // Starts at the largest 32-bit value so that the first object's value replaces it: for 7 and
      // then 3, m_value goes from 2147483647 to 7 to 3. If no object is read, the start value
      // remains.
      m_value = std::numeric_limits<int32_t>::max();
      break;
    case kAFMax:
      m_value = std::numeric_limits<int32_t>::min();
      break;
    case kAFSum:
      break;
    default:
      STRATOS_THROW(StratosException, kSource,
                    "AggregateFeature(eAggregateFunction, std::string *) called with illegal "
                    "func = " +
                        std::to_string(function));
  }
  if (!name) {
    STRATOS_THROW(StratosException, kSource,
                  "AggregateFeature(eAggregateFunction, std::string *) called with illegal "
                  "std::string * == 0");
  }
  m_pRequest.reset(new FeatureRequest(name.release(), nullptr, nullptr));
}

AggregateFeature::AggregateFeature(eAggregateFunction function, FeatureComparison* comparison)
    : m_function(function), m_value(0), m_pComparison(comparison), m_object_type_id(NIL),
      m_next(nullptr), m_feature_index(-1) {
  if (function != kAFCountFeatureComparison) {
    STRATOS_THROW(StratosException, kSource,
                  "AggregateFeature(eAggregateFunction, FeatureComparison *) called with "
                  "illegal func = " +
                      std::to_string(function));
  }
  // exec calls the comparison without testing the pointer, so a null one has to be refused here.
  if (!m_pComparison) {
    STRATOS_THROW(StratosException, kSource,
                  "AggregateFeature(eAggregateFunction, FeatureComparison *) called with "
                  "illegal FeatureComparison * == 0");
  }
}

AggregateFeature::~AggregateFeature() { deleteChainRest(m_next, &AggregateFeature::m_next); }

// The constructors set a request or a comparison but never both, so the order of the tests does
// not matter. COUNT(*) has neither and yields an empty name.
std::string AggregateFeature::getFeatureName() const {
  if (m_pRequest) {
    return m_pRequest->getName();
  }
  if (m_pComparison) {
    return m_pComparison->getFeatureName();
  }
  return std::string();
}

void AggregateFeature::weed(SiftExecEnv* env, bool& ok) {
  for (AggregateFeature* aggregate = this; aggregate != nullptr; aggregate = aggregate->m_next) {
    // ok is set afresh for each aggregate, because one without a comparison has nothing that would
    // set it.
    ok = true;
    if (aggregate->m_pComparison) {
      aggregate->m_pComparison->weedFeatureConstraints(env, ok, 0);
      if (!ok) {
        return;
      }
    }
  }
}

// Binds each aggregate to the object type and resolves its feature there. Returns false if a
// lookup could not be done, and true with ok false if the statement is at fault; in both cases the
// rest of the chain is left unbound.
bool AggregateFeature::symbol(SiftExecEnv* env, const std::string& object_type_name,
                              id_d object_type_id, bool& ok) {
  for (AggregateFeature* aggregate = this; aggregate != nullptr; aggregate = aggregate->m_next) {
    ok = true;
    aggregate->m_object_type_name = object_type_name;
    aggregate->m_object_type_id = object_type_id;
    if (aggregate->m_pRequest) {
      if (!aggregate->m_pRequest->symbol(env, object_type_id, ok)) {
        return false;
      }
      if (!ok) {
        return true;
      }
    }
    if (aggregate->m_pComparison) {
      if (!aggregate->m_pComparison->symbol(env, object_type_name, object_type_id, ok)) {
        return false;
      }
      if (!ok) {
        return true;
      }
    }
  }
  return true;
}

// Only MIN, MAX and SUM carry a request, so only they are held to integer features. A counted
// comparison judges its own types.
bool AggregateFeature::type(SiftExecEnv* env, bool& ok) {
  for (AggregateFeature* aggregate = this; aggregate != nullptr; aggregate = aggregate->m_next) {
    ok = true;
    if (FeatureRequest* request = aggregate->m_pRequest.get()) {
      if (!request->type(env, ok)) {
        return false;
      }
      if (!ok) {
        return true;
      }
      // Compares the kind rather than the whole type code, since the code of an indexed integer
      // feature also contains kFeatureWithIndex.
      if (featureKind(request->getType()) != kFeatureKindInteger) {
        ok = false;
        appendError(env, "Error in aggregate function: feature with name " + request->getName() +
                             "\ndoes not have feature type INTEGER.\nThis is required by the "
                             "aggregate function used.");
        return true;
      }
    }
    if (aggregate->m_pComparison) {
      if (!aggregate->m_pComparison->type(env, ok)) {
        return false;
      }
      if (!ok) {
        return true;
      }
    }
  }
  return true;
}

// Folds one object into the whole chain. Results build up in m_value across calls, so an object
// passed twice counts twice.
void AggregateFeature::exec(SiftExecEnv* env, const InstObject& object) {
  for (AggregateFeature* aggregate = this; aggregate != nullptr; aggregate = aggregate->m_next) {
    // COUNT(*) has no feature, so it must be dealt with before the feature index is used.
    if (aggregate->m_function == kAFCountStar) {
      ++aggregate->m_value;
      continue;
    }
    // The constructors leave the index at -1, so it must have been set to the feature's place in
    // the object before the first call.
    const StrataValue& value = *object.getFeature(aggregate->m_feature_index);
    switch (aggregate->m_function) {
      case kAFMin:
        // The explicit int64_t makes both arguments one type, which std::min needs in order to
        // compile when they differ.
        aggregate->m_value = std::min<int64_t>(aggregate->m_value, value.getInt());
        break;
      case kAFMax:
        aggregate->m_value = std::max<int64_t>(aggregate->m_value, value.getInt());
        break;
      case kAFSum:
        // 2^31 values of at most 2^31 each cannot leave 64 bits.
        aggregate->m_value += value.getInt();
        break;
      case kAFCountFeatureComparison:
        if (aggregate->m_pComparison->compare(env, value, nullptr)) {
          ++aggregate->m_value;
        }
        break;
      // kAFCountStar never gets here because of the continue above, so this catches only values
      // that are no known function.
      default:
        STRATOS_THROW(StratosException, kSource, "Unknown aggregate function");
    }
  }
}
