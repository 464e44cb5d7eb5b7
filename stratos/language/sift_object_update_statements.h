// The statements that change and delete existing objects: UPDATE OBJECTS BY
// MONADS and BY ID_DS change feature values, DELETE OBJECTS BY MONADS and BY ID_DS
// delete objects. The BY MONADS forms find their objects from a written monad set:
// UPDATE takes the objects with a monad in it, DELETE only those that lie within
// it. Each reports the id_ds it handled in a one-column result table ("id_d").
//
// Only DELETE OBJECTS BY MONADS is atomic: it runs in a transaction of its own
// unless one runs already. The others leave the objects handled before a failure
// changed or deleted.
#ifndef SIFT_OBJECT_UPDATE_STATEMENTS_H_
#define SIFT_OBJECT_UPDATE_STATEMENTS_H_

#include <list>
#include <memory>
#include <string>

#include "sift_object_type_statements.h"
#include "sift_statement_clauses.h"
#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/infos.h"

// The two UPDATE OBJECTS forms.
class UpdateObjectsStatement : public Statement {
 public:
  // Takes over spec (not null).
  UpdateObjectsStatement(SiftExecEnv* env, ObjectSpec* spec);
  ~UpdateObjectsStatement() override;

  // The assignments, and the object type, which must not be an implicit one.
  void weed(bool& ok) override;
  // The object type must exist (a missing one has no text of its own), and every
  // assigned feature on it; none may be computed.
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  // Gives each object of the list the assigned values, in list order.
  bool exec() override;

  virtual bool buildFeatureValues();

 protected:
  std::unique_ptr<ObjectSpec> m_pSpec;
  std::list<FeatureInfo> m_features;
  std::list<id_d> m_objects;  // to update; filled in exec
  FeatureEnv m_feature_env;
};

class UpdateObjectsByID_DsStatement : public UpdateObjectsStatement {
 public:
  // Takes over the id_ds (not null) and spec.
  UpdateObjectsByID_DsStatement(SiftExecEnv* env, ID_D* id_ds, ObjectSpec* spec);
  ~UpdateObjectsByID_DsStatement() override;

  // No NIL among the id_ds.
  void weed(bool& ok) override;
  // Every id_d must name an object of the object type.
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  // The objects in the order written.
  bool exec() override;

 private:
  std::unique_ptr<ID_D> m_pID_Ds;
};

class UpdateObjectsByMonadsStatement : public UpdateObjectsStatement, public ByMonads {
 public:
  // Takes over the written set (not null) and spec.
  UpdateObjectsByMonadsStatement(SiftExecEnv* env, SiftMonadSetElement* monads,
                                 ObjectSpec* spec);
  ~UpdateObjectsByMonadsStatement() override;

  // The written set must be positive and monotonic.
  void weed(bool& ok) override;
  bool monads(bool& ok) override;
  // The objects of the type with a monad in the set.
  bool exec() override;

  using ByMonads::monads;
  using ByMonads::weed;
};

// The two DELETE OBJECTS forms.
class DeleteObjectsStatement : public ObjectTypesStatement {
 public:
  // Copies the object type name, which is "all" (in any case) for every type.
  DeleteObjectsStatement(SiftExecEnv* env, const std::string& object_type_name);
  ~DeleteObjectsStatement() override;

  // Deletes the objects of each listed type and refreshes the environment's
  // all-monads set.
  bool exec() override;
  // Deletes the objects of the id_d list, in list order.
  bool execOneObjectType(const ObjectTypeInfo& object_type) override;

 protected:
  std::list<id_d> m_objects;  // to delete
};

class DeleteObjectsByID_DsStatement : public DeleteObjectsStatement {
 public:
  // Takes over the id_ds (not null).
  DeleteObjectsByID_DsStatement(SiftExecEnv* env, ID_D* id_ds,
                                const std::string& object_type_name);
  ~DeleteObjectsByID_DsStatement() override;

  // ALL is refused; no NIL among the id_ds.
  void weed(bool& ok) override;
  // Every id_d must name an object of the object type.
  bool symbol(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<ID_D> m_pID_Ds;
};

class DeleteObjectsByMonadsStatement : public DeleteObjectsStatement, public ByMonads {
 public:
  // Takes over the written set (not null).
  DeleteObjectsByMonadsStatement(SiftExecEnv* env, SiftMonadSetElement* monads,
                                 const std::string& object_type_name);
  ~DeleteObjectsByMonadsStatement() override;

  // The written set must be positive and monotonic.
  void weed(bool& ok) override;
  bool monads(bool& ok) override;
  // In a transaction of its own unless one runs already. A failure empties the
  // result table, and rolls back what was deleted when the statement began the
  // transaction.
  bool exec() override;
  // Deletes the objects of the type that lie within the set.
  bool execOneObjectType(const ObjectTypeInfo& object_type) override;

  using ByMonads::monads;
  using ByMonads::weed;
};

#endif  // SIFT_OBJECT_UPDATE_STATEMENTS_H_
