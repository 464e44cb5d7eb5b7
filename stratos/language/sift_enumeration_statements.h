// The statements that create, change and drop enumerations (CREATE, UPDATE and
// DROP ENUMERATION) with their clauses: one declared constant (ECDeclaration) and
// one change (ECUpdate). An enumeration is a named set of labelled integer
// constants, exactly one of them the default.
//
// The parser builds each statement and hands it the heap objects it made, which
// the statement owns. Each stores its enumeration whole or not at all: it runs its
// storage work in a transaction of its own, unless one of the user's is open,
// which it leaves to the user. None makes a result table.
#ifndef SIFT_ENUMERATION_STATEMENTS_H_
#define SIFT_ENUMERATION_STATEMENTS_H_

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/infos.h"

// One constant of CREATE ENUMERATION; a chain whose head is the constant written
// last, which owns its rest.
class ECDeclaration {
 public:
  // Takes over label and explicit_value; explicit_value is null when no value was
  // written.
  ECDeclaration(bool is_default, std::string* label, int32_t* explicit_value,
                ECDeclaration* next);
  virtual ~ECDeclaration();
  ECDeclaration(const ECDeclaration&) = delete;
  ECDeclaration& operator=(const ECDeclaration&) = delete;

  ECDeclaration* getNext() const { return m_next; }
  // Links the chain so far behind this item. REQUIRES: no next yet.
  void setNext(ECDeclaration* next) { m_next = next; }
  bool getIsDefault() const { return m_is_default; }
  const std::string& getLabel() const { return *m_pLabel; }
  // Null when no value was written.
  const int32_t* getExplicitValue() const { return m_pExplicitValue.get(); }
  // Assigned in the symbol stage.
  int32_t getValue() const { return m_value; }

  // At most one DEFAULT; without one the constant written first becomes the
  // default. Over the whole chain from this item on.
  void weed(SiftExecEnv* env, bool& ok);

 private:
  friend class CreateEnumerationStatement;

  ECDeclaration* m_next;  // owned
  bool m_is_default;
  std::unique_ptr<std::string> m_pLabel;
  std::unique_ptr<int32_t> m_pExplicitValue;
  int32_t m_value;
};

enum eECUpdateKind : int32_t { kECAdd = 0, kECUpdate = 1, kECRemove = 2 };

// One change of UPDATE ENUMERATION; a chain whose head is the change written last,
// which owns its rest.
class ECUpdate {
 public:
  // Takes over label. A REMOVE carries value 0 and is never the default.
  ECUpdate(eECUpdateKind kind, std::string* label, int32_t value, bool is_default,
           ECUpdate* next);
  virtual ~ECUpdate();
  ECUpdate(const ECUpdate&) = delete;
  ECUpdate& operator=(const ECUpdate&) = delete;

  ECUpdate* getNext() const { return m_next; }
  // Links the chain so far behind this item. REQUIRES: no next yet.
  void setNext(ECUpdate* next) { m_next = next; }
  eECUpdateKind getKind() const { return m_kind; }
  const std::string& getLabel() const { return *m_pLabel; }
  int32_t getValue() const { return m_value; }
  bool getIsDefault() const { return m_is_default; }

  // At most one DEFAULT among the changes from this item on.
  void weed(SiftExecEnv* env, bool& ok);

 private:
  friend class UpdateEnumerationStatement;

  ECUpdate* m_next;  // owned
  eECUpdateKind m_kind;
  std::unique_ptr<std::string> m_pLabel;
  int32_t m_value;
  bool m_is_default;
};

// A statement about one named enumeration.
class EnumerationStatement : public Statement {
 public:
  // Takes over enum_name.
  EnumerationStatement(SiftExecEnv* env, std::string* enum_name);
  ~EnumerationStatement() override;

  // exists receives the storage layer's answer and the id is kept; with report, a
  // missing enumeration is reported in the error text.
  bool symbolEnumerationExists(bool& exists, bool report);

 protected:
  std::unique_ptr<std::string> m_pEnumName;
  id_d m_enum_id;
};

class CreateEnumerationStatement : public EnumerationStatement {
 public:
  // Takes over the name and the constants, which must not be null.
  CreateEnumerationStatement(SiftExecEnv* env, std::string* enum_name,
                             ECDeclaration* constants);
  ~CreateEnumerationStatement() override;

  // The constants as written, the last first.
  const ECDeclaration* getConstants() const { return m_pConstants.get(); }

  void weed(bool& ok) override;
  // The enumeration must be new; the constants get their values, which must differ,
  // as must their labels.
  bool symbol(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<ECDeclaration> m_pConstants;
};

class UpdateEnumerationStatement : public EnumerationStatement {
 public:
  // Takes over the name and the changes, which must not be null.
  UpdateEnumerationStatement(SiftExecEnv* env, std::string* enum_name, ECUpdate* updates);
  ~UpdateEnumerationStatement() override;

  // The changes as written, the last first.
  const ECUpdate* getUpdates() const { return m_pUpdates.get(); }

  void weed(bool& ok) override;
  // Each change must suit the enumeration as it is; the default may not be removed
  // without a new one; no two constants may share a value after all changes.
  bool symbol(bool& ok) override;
  // Applies the changes in written order, then sets the new default.
  bool exec() override;

 private:
  std::unique_ptr<ECUpdate> m_pUpdates;
};

class DropEnumerationStatement : public EnumerationStatement {
 public:
  DropEnumerationStatement(SiftExecEnv* env, std::string* enum_name);

  // Refuses an enumeration that a feature uses.
  bool symbol(bool& ok) override;
  bool exec() override;

 private:
  // The first feature of the enumeration's first object type that uses it, or an
  // empty feature name when no object type does; false on a database failure.
  bool findFeatureUsingEnumeration(std::string& object_type_name, std::string& feature_name);
};

#endif  // SIFT_ENUMERATION_STATEMENTS_H_
