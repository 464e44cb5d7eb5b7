// The statement result: its printers by output kind and the envelope's DTD.
#include "stratos/query/sift_result.h"

#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/strata_output.h"

// With neither a sheaf nor a flat sheaf the result counts as a table, and out() prints it as one.
SiftResult::SiftResult() : m_pSheaf(nullptr), m_bOwnsSheaf(true) {}

// Takes over the sheaf, which must not be null, and moves the OBB vector out of the environment
// into it.
SiftResult::SiftResult(Sheaf* sheaf, SiftExecEnv* env) : m_pSheaf(sheaf), m_bOwnsSheaf(true) {
  m_pSheaf->setOBBVec(env->releaseOBBVec());
}

// The flat sheaf sits in a smart pointer and frees itself; m_bOwnsSheaf concerns m_pSheaf alone.
SiftResult::SiftResult(FlatSheaf* flat_sheaf, SiftExecEnv* env)
    : m_pSheaf(nullptr), m_pFlatSheaf(flat_sheaf), m_bOwnsSheaf(true) {
  m_pFlatSheaf->setOBBVec(env->releaseOBBVec());
}

SiftResult::~SiftResult() {
  if (m_bOwnsSheaf) {
    delete m_pSheaf;
  }
}

// Replaces the sheaf with a flat one and returns true. Without a sheaf it drops the flat sheaf, if
// there is one, and returns false, after which out() prints the table.
bool SiftResult::flattenSheaf(const FlatObjectTypes& object_types) {
  if (m_pSheaf == nullptr) {
    m_pFlatSheaf.reset();
    return false;
  }
  std::unique_ptr<FlatSheaf> flat(object_types.empty() ? new FlatSheaf()
                                                       : new FlatSheaf(object_types));
  // The new flat sheaf stays in a local pointer until it is filled, so an exception here frees it
  // and leaves the members as they were.
  m_pSheaf->flattenInto(flat.get());
  // The OBB vector has to be handed over before the sheaf that holds it is deleted.
  flat->setOBBVec(m_pSheaf->releaseOBBVec());
  delete m_pSheaf;
  // Null keeps the destructor from deleting the sheaf twice and makes out() go on to the flat
  // sheaf, since it tests m_pSheaf first.
  m_pSheaf = nullptr;
  m_pFlatSheaf = std::move(flat);
  return true;
}

// The output kind selects one printer for each of the three shapes, and the shape held then
// decides which of them runs. Compact and ordinary kinds share a printer here.
void SiftResult::out(StrataOutput* out) const {
  void (Sheaf::*sheaf_printer)(StrataOutput*) const = nullptr;
  void (FlatSheaf::*flat_printer)(StrataOutput*) const = nullptr;
  void (Table::*table_printer)(StrataOutput*) const = nullptr;
  switch (out->getOutputKind()) {
    case kOKXML:
    case kOKCompactXML:
      sheaf_printer = &Sheaf::printXML;
      flat_printer = &FlatSheaf::printXML;
      table_printer = &Table::printXML;
      break;
    case kOKConsole:
      sheaf_printer = &Sheaf::printConsole;
      flat_printer = &FlatSheaf::printConsole;
      table_printer = &Table::printConsole;
      break;
    case kOKJSON:
    case kOKCompactJSON:
      sheaf_printer = &Sheaf::printJSON;
      flat_printer = &FlatSheaf::printJSON;
      table_printer = &Table::printJSON;
      break;
    default:
      // Thrown before the batch is opened and before this method has printed anything.
      STRATOS_THROW(StratosException, "sift_result", "Unknown eOutputKind");
  }
  // The result goes to the stream in large pieces.
  StrataOutput::Batch batch(out);
  if (m_pSheaf != nullptr) {
    (m_pSheaf->*sheaf_printer)(out);
  } else if (m_pFlatSheaf) {
    (m_pFlatSheaf.get()->*flat_printer)(out);
  } else {
    (this->*table_printer)(out);
  }
}

void SiftResult::printDTD(StrataOutput* out) {
  // Each entry becomes one output line. The parentheses around the sift_result declaration mark
  // two literals that the compiler joins into a single entry; a comma between them would split the
  // line.
  static const char* const kLines[] = {
      "  <!ELEMENT sift_results (sift_result)* >",
      ("  <!ELEMENT sift_result ((sift_progress)?, status, (error)?, (warning)?, "
       "(table|sheaf|flatsheaf)?) >"),
      "  <!ELEMENT sift_progress (#PCDATA)* >",
      "  <!ELEMENT status EMPTY >",
      "  <!ELEMENT error (error_source, error_stage, ",
      "                   error_message_db, error_message_compiler) >",
      "  <!ELEMENT error_source EMPTY >",
      "  <!ELEMENT error_stage EMPTY >",
      "  <!ELEMENT error_message_db (#PCDATA)* >",
      "  <!ELEMENT error_message_compiler (#PCDATA)* >",
      "  <!ELEMENT warning (#PCDATA)* >",
      "  <!ATTLIST sift_results >",
      "  <!ATTLIST sift_result  >",
      "  <!ATTLIST status ",
      "                success (true|false) #REQUIRED >",
      "  <!ATTLIST error >",
      "  <!ATTLIST error_source ",
      "                source  (compiler|db) #REQUIRED >",
      "  <!ATTLIST error_stage  ",
      "                stage   (none|parse|weed|symbol|type|monads|exec) #REQUIRED >",
      "  <!ATTLIST error_message_db >",
      "  <!ATTLIST error_message_compiler >",
      "  <!ATTLIST warning >",
  };
  for (const char* line : kLines) {
    out->outString(line);
    out->newline();
  }
}
