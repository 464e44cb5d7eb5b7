// The statements that find objects by their monads without a query pattern:
// SELECT OBJECTS AT (the id_ds of the objects of a type that start at a monad),
// SELECT OBJECTS HAVING MONADS IN (for one type or all, the objects with a monad in
// a written set, as a table) and GET OBJECTS HAVING MONADS IN (the objects of one
// type with a monad in a set, with the features asked for, as a flat sheaf read
// straight from the storage layer's fetch).
#ifndef SIFT_OBJECTS_BY_MONADS_STATEMENTS_H_
#define SIFT_OBJECTS_BY_MONADS_STATEMENTS_H_

#include <memory>
#include <string>

#include "sift_object_type_statements.h"
#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/monads.h"

class FeatureListItem;
class FeatureRequest;
class ObjectBlockBase;
class SiftMonadSetElement;

// SELECT OBJECTS AT MONAD = m [type]: one column "id_d", a row per object.
class SelectObjectsAtStatement : public Statement {
 public:
  // Takes over object_type_name.
  SelectObjectsAtStatement(SiftExecEnv* env, monad_m monad, std::string* object_type_name);
  ~SelectObjectsAtStatement() override;

  // The object type must exist.
  bool symbol(bool& ok) override;
  bool exec() override;
  bool onlyReads() const override { return true; }

 private:
  monad_m m_monad;
  std::unique_ptr<std::string> m_pObjectTypeName;
  id_d m_object_type_id;
};

// SELECT OBJECTS HAVING MONADS IN { ... } [type or ALL]: "object_type_name",
// "monad_m" (the first monad the object shares with the set) and "id_d".
class SelectObjectsHavingMonadsInStatement : public ObjectTypesStatement {
 public:
  // Takes over the written set; copies the name ("all" for every type).
  SelectObjectsHavingMonadsInStatement(SiftExecEnv* env, SiftMonadSetElement* monads,
                                       const std::string& object_type_name);
  ~SelectObjectsHavingMonadsInStatement() override;

  // Every monad must be positive.
  void weed(bool& ok) override;
  bool monads(bool& ok) override;
  bool exec() override;
  bool onlyReads() const override { return true; }
  bool execOneObjectType(const ObjectTypeInfo& object_type) override;

 private:
  std::unique_ptr<SiftMonadSetElement> m_pWrittenMonads;
  SetOfMonads m_monads;
};

// GET OBJECTS HAVING MONADS IN set [USING MONAD FEATURE f] [type (GET features)]: a
// flat sheaf of one flat straw, named by the type as written.
class GetObjectsHavingMonadsInStatement : public ObjectTypeStatement {
 public:
  // Without GET, or with GET ALL when get_all. Takes over the set (the parser gives
  // 1 to 2100000000 for IN ALL) and both names.
  GetObjectsHavingMonadsInStatement(SiftExecEnv* env, SiftMonadSetElement* monads,
                                    std::string* object_type_name,
                                    std::string* monad_feature_name, bool get_all = false);
  // With GET and the list of features (newest first), which it deletes.
  GetObjectsHavingMonadsInStatement(SiftExecEnv* env, SiftMonadSetElement* monads,
                                    std::string* object_type_name,
                                    std::string* monad_feature_name, FeatureListItem* features);
  ~GetObjectsHavingMonadsInStatement() override;

  // Every monad must be positive.
  void weed(bool& ok) override;
  // The type must exist, and the features asked for (GET ALL: every feature of the
  // type, the last listed first) and the monad feature on it; makes the object block
  // that the result's matched objects refer to.
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  bool monads(bool& ok) override;
  bool exec() override;
  bool onlyReads() const override { return true; }

 private:
  std::unique_ptr<SiftMonadSetElement> m_pWrittenMonads;
  SetOfMonads m_monads;
  bool m_get_all;
  std::unique_ptr<FeatureRequest> m_pFeatures;  // null when none is asked for
  ObjectBlockBase* m_pObjectBlock;  // held by the environment's object-block vector
  std::unique_ptr<std::string> m_pMonadFeatureName;
};

#endif  // SIFT_OBJECTS_BY_MONADS_STATEMENTS_H_
