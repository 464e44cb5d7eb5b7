// The statements that add objects: CREATE OBJECT FROM MONADS and FROM ID_DS, one
// object each, and CREATE OBJECTS WITH OBJECT TYPE, many objects of one type in one
// storage call inside a transaction of its own (unless one runs already). Also
// buildFeatureEnv, which fills a statement's FeatureEnv from the features of an
// object type; the update statements use it too.
//
// The parser builds each statement and hands it the heap objects it made (written
// monad sets, id_d chains, object specifications; for CREATE OBJECTS the compact
// list of its objects), which the statement owns. Each makes a one-row result
// table: the new id_d, or the number of objects created.
#ifndef SIFT_OBJECT_STATEMENTS_H_
#define SIFT_OBJECT_STATEMENTS_H_

#include <list>
#include <memory>
#include <string>

#include "sift_statement_clauses.h"
#include "sift_written_objects.h"
#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/monads.h"

// Resets feature_env to the non-computed features of features, numbered in list
// order, each with its declared type resolved; then lets spec (an object; may be
// null) find the index of each feature it assigns. False on a database failure.
// Throws StratosException for a FEATURE_TYPE of no kind.
bool buildFeatureEnv(SiftExecEnv* env, const std::list<FeatureInfo>& features,
                     FeatureEnv& feature_env, ObjectSpecBase* spec);

// The two CREATE OBJECT forms.
class CreateObjectStatement : public Statement {
 public:
  // Takes over spec (not null); object_id_d is NIL when none was written.
  CreateObjectStatement(SiftExecEnv* env, id_d object_id_d, ObjectSpec* spec);
  ~CreateObjectStatement() override;

  // The assignments, and the object type, which must not be an implicit one.
  void weed(bool& ok) override;
  // A written id_d must be free and the object type must exist; every assigned
  // feature must exist on it, and the others get their defaults.
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  // The object's monads must suit the object type's range type.
  bool monads(bool& ok) override;
  // Draws the id_d unless one was written, stores the object and refreshes the
  // environment's all-monads set.
  bool exec() override;

  virtual bool buildFeatureValues();

 protected:
  // The range type's rule over the new object's monads, which are complete.
  void checkRangeType(bool& ok);

  id_d m_object_id_d;
  std::unique_ptr<ObjectSpec> m_pSpec;
  std::list<FeatureInfo> m_features;
  FeatureEnv m_feature_env;
  SetOfMonads m_monads;
};

class CreateObjectFromMonadsStatement : public CreateObjectStatement {
 public:
  // Takes over the written set (not null) and spec.
  CreateObjectFromMonadsStatement(SiftExecEnv* env, SiftMonadSetElement* monads,
                                  id_d object_id_d, ObjectSpec* spec);
  ~CreateObjectFromMonadsStatement() override;

  // The written set must be positive and monotonic.
  void weed(bool& ok) override;
  bool monads(bool& ok) override;

 private:
  std::unique_ptr<SiftMonadSetElement> m_pMonads;
};

// The new object has the monads of the objects listed together.
class CreateObjectFromID_DsStatement : public CreateObjectStatement {
 public:
  // Takes over the id_ds (not null) and spec.
  CreateObjectFromID_DsStatement(SiftExecEnv* env, ID_D* id_ds, id_d object_id_d,
                                 ObjectSpec* spec);
  ~CreateObjectFromID_DsStatement() override;

  // No NIL among the id_ds.
  void weed(bool& ok) override;
  // Every id_d must name an object.
  bool symbol(bool& ok) override;
  bool monads(bool& ok) override;

 private:
  std::unique_ptr<ID_D> m_pID_Ds;
};

// CREATE OBJECTS WITH OBJECT TYPE [name] and its objects.
class CreateObjectsStatement : public Statement {
 public:
  // Takes over the name and the objects (not null).
  CreateObjectsStatement(SiftExecEnv* env, std::string* object_type_name,
                         WrittenObjects* objects);
  // Takes over the name and the chain of objects (the object written last first;
  // not null), which becomes the compact form.
  CreateObjectsStatement(SiftExecEnv* env, std::string* object_type_name,
                         ObjectSpecNoOT* objects);
  ~CreateObjectsStatement() override;

  void weed(bool& ok) override;
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  // Each object's monads must suit the object type's range type.
  bool monads(bool& ok) override;
  // Draws one id_d per object written without one, in written order, and stores
  // the objects all together, in a transaction of its own unless one runs already.
  bool exec() override;

 private:
  std::unique_ptr<WrittenObjects> m_pObjects;
  std::unique_ptr<std::string> m_pObjectTypeName;
  std::list<FeatureInfo> m_features;  // without the computed ones
  id_d m_object_type_id;
  eObjectRangeType m_range_type;
  FeatureEnv m_feature_env;
};

#endif  // SIFT_OBJECT_STATEMENTS_H_
