// The statement result: its printers by output kind and the envelope's DTD.
#include "sift_result.h"

#include "strata_output.h"
#include "stratos_exception.h"

SiftResult::SiftResult() = default;

SiftResult::~SiftResult() = default;

void SiftResult::out(StrataOutput* out) const {
  switch (out->getOutputKind()) {
    case kOKXML:
    case kOKCompactXML:
      printXML(out);
      break;
    case kOKConsole:
      printConsole(out);
      break;
    case kOKJSON:
    case kOKCompactJSON:
      printJSON(out);
      break;
    default:
      STRATOS_THROW(StratosException, "sift_result", "Unknown eOutputKind");
  }
}

void SiftResult::printDTD(StrataOutput* out) {
  static const char* const kLines[] = {
      "  <!ELEMENT sift_results (sift_result)* >",
      "  <!ELEMENT sift_result ((sift_progress)?, status, (error)?, (warning)?, "
      "(table|sheaf|flatsheaf)?) >",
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
