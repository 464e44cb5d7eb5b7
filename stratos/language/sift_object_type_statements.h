// The statements that create, change and drop object types (CREATE, UPDATE and
// DROP OBJECT TYPE), and the two bases that other statements share: a statement
// about one named object type, and one that works on a named object type or on
// all of them.
//
// The parser builds each statement and hands it the heap objects it made (names,
// chains of feature declarations and updates), which the statement owns. None of
// these statements makes a result table.
#ifndef SIFT_OBJECT_TYPE_STATEMENTS_H_
#define SIFT_OBJECT_TYPE_STATEMENTS_H_

#include <list>
#include <memory>
#include <string>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/infos.h"

class FeatureDeclaration;
class FeatureUpdate;

// A statement about one named object type.
class ObjectTypeStatement : public Statement {
 public:
  // Takes over object_type_name.
  ObjectTypeStatement(SiftExecEnv* env, std::string* object_type_name);
  ~ObjectTypeStatement() override;

  const std::string& getObjectTypeName() const { return *m_pObjectTypeName; }
  id_d getObjectTypeId() const { return m_object_type_id; }

  // exists receives the storage layer's answer; id, range type and uniqueness are
  // kept. No text: a caller that needs one adds it.
  virtual bool symbolObjectTypeExists(bool& exists);

 protected:
  std::unique_ptr<std::string> m_pObjectTypeName;
  id_d m_object_type_id;
  eObjectRangeType m_object_range_type;
  eMonadUniquenessType m_monad_uniqueness;
};

// A statement that works on one named object type, or on every object type when
// the name is "all" (in any case).
class ObjectTypesStatement : public Statement {
 public:
  ObjectTypesStatement(SiftExecEnv* env, std::string object_type_name);
  ~ObjectTypesStatement() override;

  // Every named type must exist; they are listed for exec.
  bool symbol(bool& ok) override;
  // execOneObjectType for each listed type, then the all-monads set refreshed.
  bool exec() override;

  // Lists the type when it exists (exists says whether).
  virtual bool symbolObjectTypes(const std::string& object_type_name, bool& exists);
  virtual bool execOneObjectType(const ObjectTypeInfo& object_type) = 0;

  const std::list<ObjectTypeInfo>& getObjectTypes() const { return m_object_types; }

 protected:
  std::list<ObjectTypeInfo> m_object_types;
  std::string m_object_type_name;
};

class CreateObjectTypeStatement : public ObjectTypeStatement {
 public:
  // Takes over the name and the declarations, which may be null (none written).
  CreateObjectTypeStatement(SiftExecEnv* env, std::string* object_type_name,
                            eObjectRangeType range_type, eMonadUniquenessType uniqueness,
                            bool if_not_exists, FeatureDeclaration* features);
  ~CreateObjectTypeStatement() override;

  // The declarations as written, the last first; null when none were.
  const FeatureDeclaration* getFeatures() const { return m_pFeatures.get(); }

  void weed(bool& ok) override;
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<FeatureDeclaration> m_pFeatures;  // the feature declared last first
  eObjectRangeType m_written_range_type;
  eMonadUniquenessType m_written_uniqueness;
  bool m_if_not_exists;
  bool m_object_type_exists_already;
};

class UpdateObjectTypeStatement : public ObjectTypeStatement {
 public:
  // Takes over the name and the updates, which must not be null.
  UpdateObjectTypeStatement(SiftExecEnv* env, std::string* object_type_name,
                            FeatureUpdate* updates);
  ~UpdateObjectTypeStatement() override;

  void weed(bool& ok) override;
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  // Applies the updates in written order, in a transaction of its own unless one
  // runs already.
  bool exec() override;

 private:
  std::unique_ptr<FeatureUpdate> m_pUpdates;  // the item written last first
};

class DropObjectTypeStatement : public ObjectTypeStatement {
 public:
  DropObjectTypeStatement(SiftExecEnv* env, std::string* object_type_name);

  bool symbol(bool& ok) override;
  bool exec() override;
};

#endif  // SIFT_OBJECT_TYPE_STATEMENTS_H_
