// The grammar of Sift. Lemon makes the parse engine SiftParse from it (see
// sift_parser_engine.h). The pump in sift_execute.cpp feeds it the terminals of one
// statement text; the actions build the statement and rule 0 hands it to the
// execution environment. Nothing here checks names, types or values: that is the
// work of the statement's stages.
//
// Terminals carry their token record. A rule destroys the records it does not keep;
// a rule that keeps a text moves it out of its record first.

%name SiftParse
%token_prefix SIFT_TOKEN_
%token_type {Token*}
%token_destructor { deleteToken($$); }
%extra_argument {SiftExecEnv* pEnv}
// Raised when the stack overflows, so that the pump frees the record that the
// engine then drops.
%extra_context {bool* pbOverflow}
%stack_size 2000
%start_symbol input

%include {
#include <cstdint>
#include <memory>
#include <string>

#include "sift_enumeration_statements.h"
#include "sift_execute.h"
#include "sift_execution_environment.h"
#include "sift_feature_statements.h"
#include "sift_helper_classes.h"
#include "sift_object_type_statements.h"
#include "sift_parser_engine.h"
#include "sift_scanner.h"
#include "sift_statement.h"
#include "stratos_types.h"
#include "string_list.h"
#include "token.h"

namespace {

// The text of an identifier, string or mark token, moved out of its record, which
// is destroyed. Caller owns the result.
std::string* takeText(Token* token) {
  std::string* text = token->m_pString != nullptr ? token->m_pString : new std::string();
  token->m_pString = nullptr;
  deleteToken(token);
  return text;
}

// An integer token's low 32 bits as a signed number; the record is destroyed.
int32_t takeInteger(Token* token) {
  int32_t value = static_cast<int32_t>(static_cast<uint32_t>(token->m_integer));
  deleteToken(token);
  return value;
}

// Negation as the two's complement of 32 bits, so that -(-2147483648) stays itself
// instead of overflowing.
int32_t negated(int32_t value) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(value));
}

}  // namespace
}

%syntax_error {
  pEnv->m_bSyntaxError = true;
  pEnv->m_pError->appendError("syntax error near " + SiftParser::describeToken(TOKEN) + "\n");
}
%parse_failure { pEnv->m_bSyntaxError = true; }
%stack_overflow {
  pEnv->m_pError->appendError("stack overflow. Bailing out...\n");
  *pbOverflow = true;
}

// Declared in the order of eSiftTerminal, which gives them its numbers. CHARACTER,
// a byte that starts no terminal, is used by no rule.
%token GO CREATE DATABASE IDENTIFIER STRING INITIALIZE USE WITH KEY USING ENCODING DROP
       VACUUM ANALYZE INDEXES ON OBJECT OPEN_SQUARE_BRACKET CLOSE_SQUARE_BRACKET TYPE TYPES
       BEGIN TRANSACTION COMMIT ABORT MULTIPLE RANGE OBJECTS SINGLE MONAD HAVING UNIQUE
       FIRST MONADS AND LAST WITHOUT COLON SEMICOLON LIST OF KW_INTEGER KW_STRING ASCII ID_D
       SET INDEX IF NOT EXISTS FROM OPEN_BRACKET INTEGER CLOSE_BRACKET DEFAULT COMPUTED
       UPDATE REMOVE ADD INSERT DELETE GET CALCULATION UNION DIFFERENCE INTERSECT SELECT
       SETS ALL REPLACE COMMA EQUALS OPEN_BRACE CLOSE_BRACE ENUMERATION ENUM DASH NIL
       SEGMENT IN FOCUS MAX MAX_M FEATURE RETURNING FULL SHEAF FLAT WHERE AT AGGREGATE
       FEATURES MIN SUM COUNT STAR ENUMERATIONS CONSTANTS MIN_M COLON_EQUALS ID_DS BY QUIT
       EXCLAMATION OR NOTEXIST NOTEXISTS AS MARK NORETRIEVE RETRIEVE PART_OF STARTS_IN
       OVERLAP UNIVERSE SUBSTRATE LESS_THAN GREATER_THAN NOT_EQUAL LESS_THAN_OR_EQUAL
       GREATER_THAN_OR_EQUAL TILDE NOT_TILDE HAS DOT UNORDEREDGROUP GAP_OPTIONAL GAP DOTDOT
       BETWEEN CHARACTER.

%code {
#define SIFT_CHECK_TERMINAL(name, number, text) \
  static_assert(SIFT_TOKEN_##name == number, "terminal " #name " has the scanner's number");
SIFT_TERMINALS(SIFT_CHECK_TERMINAL)
#undef SIFT_CHECK_TERMINAL
static_assert(SIFT_TOKEN_CHARACTER == kSiftCharacter, "the character terminal follows the table");
}

// ---- Statements ----
//
// Every statement nonterminal holds the statement it built until the next rule up
// takes it; rule 0 hands it to the environment.

%type statement {Statement*}
%destructor statement { delete $$; }

// Reduced only at the end of the input, so that nothing may follow GO.
input ::= statement(S) GO.                                  { pEnv->m_pStatement.reset(S); }

statement(A) ::= create_object_type_statement(S).           { A = S; }
statement(A) ::= update_object_type_statement(S).           { A = S; }
statement(A) ::= drop_object_type_statement(S).             { A = S; }
statement(A) ::= create_enumeration_statement(S).           { A = S; }
statement(A) ::= update_enumeration_statement(S).           { A = S; }
statement(A) ::= drop_enumeration_statement(S).             { A = S; }
statement(A) ::= get_features_statement(S).                 { A = S; }
statement(A) ::= quit_statement(S).                         { A = S; }

// ---- Object types and feature declarations ----

%type create_object_type_statement {Statement*}
%destructor create_object_type_statement { delete $$; }
%type opt_range_type {eObjectRangeType}
%type opt_monad_uniqueness {eMonadUniquenessType}
%type object_type_name {std::string*}
%destructor object_type_name { delete $$; }
%type opt_feature_declarations {FeatureDeclaration*}
%destructor opt_feature_declarations { delete $$; }
%type feature_declarations {FeatureDeclaration*}
%destructor feature_declarations { delete $$; }
%type feature_declaration {FeatureDeclaration*}
%destructor feature_declaration { delete $$; }
%type feature_type {SiftType*}
%destructor feature_type { delete $$; }
%type list_element_type {SiftType*}
%destructor list_element_type { delete $$; }
%type opt_with_index {bool}
%type opt_if_not_exists {bool}
%type opt_from_set {bool}
%type opt_string_length {int32_t}
%type opt_default_value {Expression*}
%destructor opt_default_value { delete $$; }
%type opt_computed {bool}
%type update_object_type_statement {Statement*}
%destructor update_object_type_statement { delete $$; }
%type feature_updates {FeatureUpdate*}
%destructor feature_updates { delete $$; }
%type feature_update {FeatureUpdate*}
%destructor feature_update { delete $$; }
%type drop_object_type_statement {Statement*}
%destructor drop_object_type_statement { delete $$; }
%type feature_name {std::string*}
%destructor feature_name { delete $$; }

create_object_type_statement(A) ::= CREATE opt_object TYPE opt_if_not_exists(E) opt_range_type(R)
    opt_monad_uniqueness(U) OPEN_SQUARE_BRACKET object_type_name(N)
    opt_feature_declarations(F) CLOSE_SQUARE_BRACKET.
    { A = new CreateObjectTypeStatement(pEnv, N, R, U, E, F); }
opt_range_type(A) ::= .                                     { A = kMultipleRangeObjects; }
opt_range_type(A) ::= WITH MULTIPLE RANGE OBJECTS.          { A = kMultipleRangeObjects; }
opt_range_type(A) ::= WITH SINGLE RANGE OBJECTS.            { A = kSingleRangeObjects; }
opt_range_type(A) ::= WITH SINGLE MONAD OBJECTS.            { A = kSingleMonadObjects; }
opt_monad_uniqueness(A) ::= .                               { A = kNonUniqueMonads; }
opt_monad_uniqueness(A) ::= HAVING UNIQUE FIRST MONADS.     { A = kUniqueFirstMonads; }
opt_monad_uniqueness(A) ::= HAVING UNIQUE FIRST AND LAST MONADS.
                                                            { A = kUniqueFirstAndLastMonads; }
opt_monad_uniqueness(A) ::= WITHOUT UNIQUE MONADS.          { A = kNonUniqueMonads; }
opt_object ::= OBJECT.
opt_object ::= .
object_type_name(A) ::= IDENTIFIER(T).                      { A = takeText(T); }
opt_feature_declarations(A) ::= feature_declarations(L).    { A = L; }
opt_feature_declarations(A) ::= .                           { A = nullptr; }
feature_declarations(A) ::= feature_declaration(D).         { A = D; }
feature_declarations(A) ::= feature_declarations(L) feature_declaration(D).
                                                            { D->setNext(L); A = D; }
feature_declaration(A) ::= feature_name(N) COLON feature_type(T) opt_default_value(D)
    opt_computed(C) SEMICOLON.
    { A = new FeatureDeclaration(N, T, D, C, nullptr); }
feature_declaration(A) ::= feature_name(N) COLON LIST OF list_element_type(T) SEMICOLON.
    { A = new FeatureDeclaration(N, T, new Expression(), false, nullptr); }
feature_type(A) ::= KW_INTEGER opt_with_index(I).           { A = new SiftType(kInteger, I); }
feature_type(A) ::= KW_STRING opt_string_length opt_from_set(F) opt_with_index(I).
                                                            { A = new SiftType(kString, F, I); }
feature_type(A) ::= ASCII opt_string_length opt_from_set(F) opt_with_index(I).
                                                            { A = new SiftType(kASCII, F, I); }
feature_type(A) ::= ID_D opt_with_index(I).                 { A = new SiftType(kID_D, I); }
feature_type(A) ::= IDENTIFIER(T) opt_with_index(I).        { A = new SiftType(takeText(T), false, I); }
feature_type(A) ::= SET OF MONADS.                          { A = new SiftType(kMultipleRangeObjects); }
feature_type(A) ::= SINGLE MONAD SET OF MONADS.             { A = new SiftType(kSingleMonadObjects); }
feature_type(A) ::= SINGLE RANGE SET OF MONADS.             { A = new SiftType(kSingleRangeObjects); }
feature_type(A) ::= MULTIPLE RANGE SET OF MONADS.           { A = new SiftType(kMultipleRangeObjects); }
list_element_type(A) ::= KW_INTEGER.                        { A = new SiftType(kListOfInteger); }
list_element_type(A) ::= ID_D.                              { A = new SiftType(kListOfID_D); }
list_element_type(A) ::= IDENTIFIER(T).                     { A = new SiftType(takeText(T), true, false); }
opt_with_index(A) ::= WITH INDEX.                           { A = true; }
opt_with_index(A) ::= WITHOUT INDEX.                        { A = false; }
opt_with_index(A) ::= .                                     { A = false; }
opt_if_not_exists(A) ::= IF NOT EXISTS.                     { A = true; }
opt_if_not_exists(A) ::= .                                  { A = false; }
opt_from_set(A) ::= FROM SET.                               { A = true; }
opt_from_set(A) ::= .                                       { A = false; }
opt_string_length(A) ::= .                                  { A = 0; }
opt_string_length(A) ::= OPEN_BRACKET INTEGER(T) CLOSE_BRACKET.  { deleteToken(T); A = 0; }
opt_default_value(A) ::= DEFAULT expression(E).             { A = E; }
opt_default_value(A) ::= .                                  { A = nullptr; }
opt_computed(A) ::= COMPUTED.                               { A = true; }
opt_computed(A) ::= .                                       { A = false; }
update_object_type_statement(A) ::= UPDATE opt_object TYPE OPEN_SQUARE_BRACKET
    object_type_name(N) feature_updates(U) CLOSE_SQUARE_BRACKET.
    { A = new UpdateObjectTypeStatement(pEnv, N, U); }
feature_updates(A) ::= feature_update(U).                   { A = U; }
feature_updates(A) ::= feature_updates(L) feature_update(U).  { U->setNext(L); A = U; }
feature_update(A) ::= opt_add feature_declaration(D).       { A = new FeatureUpdate(D, nullptr); }
feature_update(A) ::= REMOVE feature_name(N) SEMICOLON.     { A = new FeatureUpdate(N, nullptr); }
opt_add ::= ADD.
opt_add ::= .
drop_object_type_statement(A) ::= DROP opt_object TYPE OPEN_SQUARE_BRACKET object_type_name(N)
    CLOSE_SQUARE_BRACKET.
    { A = new DropObjectTypeStatement(pEnv, N); }

// ---- Enumerations ----

%type create_enumeration_statement {Statement*}
%destructor create_enumeration_statement { delete $$; }
%type enumeration_name {std::string*}
%destructor enumeration_name { delete $$; }
%type enum_constant_declarations {ECDeclaration*}
%destructor enum_constant_declarations { delete $$; }
%type enum_constant_declaration {ECDeclaration*}
%destructor enum_constant_declaration { delete $$; }
%type opt_default {bool}
%type enum_constant_name {std::string*}
%destructor enum_constant_name { delete $$; }
%type opt_enum_constant_value {int32_t*}
%destructor opt_enum_constant_value { delete $$; }
%type update_enumeration_statement {Statement*}
%destructor update_enumeration_statement { delete $$; }
%type enum_constant_updates {ECUpdate*}
%destructor enum_constant_updates { delete $$; }
%type enum_constant_update {ECUpdate*}
%destructor enum_constant_update { delete $$; }
%type enum_constant_value {int32_t}
%type signed_integer {int32_t}
%type drop_enumeration_statement {Statement*}
%destructor drop_enumeration_statement { delete $$; }

create_enumeration_statement(A) ::= CREATE enumeration_keyword enumeration_name(N) EQUALS
    OPEN_BRACE enum_constant_declarations(D) CLOSE_BRACE.
    { A = new CreateEnumerationStatement(pEnv, N, D); }
enumeration_keyword ::= ENUMERATION.
enumeration_keyword ::= ENUM.
enumeration_name(A) ::= IDENTIFIER(T).                      { A = takeText(T); }
enum_constant_declarations(A) ::= enum_constant_declaration(D).  { A = D; }
enum_constant_declarations(A) ::= enum_constant_declarations(L) COMMA
    enum_constant_declaration(D).                           { D->setNext(L); A = D; }
enum_constant_declaration(A) ::= opt_default(D) enum_constant_name(N)
    opt_enum_constant_value(V).                             { A = new ECDeclaration(D, N, V, nullptr); }
opt_default(A) ::= DEFAULT.                                 { A = true; }
opt_default(A) ::= .                                        { A = false; }
enum_constant_name(A) ::= IDENTIFIER(T).                    { A = takeText(T); }
opt_enum_constant_value(A) ::= enum_constant_value(V).      { A = new int32_t(V); }
opt_enum_constant_value(A) ::= .                            { A = nullptr; }
update_enumeration_statement(A) ::= UPDATE enumeration_keyword enumeration_name(N) EQUALS
    OPEN_BRACE enum_constant_updates(U) CLOSE_BRACE.
    { A = new UpdateEnumerationStatement(pEnv, N, U); }
enum_constant_updates(A) ::= enum_constant_update(U).       { A = U; }
enum_constant_updates(A) ::= enum_constant_updates(L) COMMA enum_constant_update(U).
                                                            { U->setNext(L); A = U; }
enum_constant_update(A) ::= opt_add opt_default(D) enum_constant_name(N) enum_constant_value(V).
    { A = new ECUpdate(kECAdd, N, V, D, nullptr); }
enum_constant_update(A) ::= UPDATE opt_default(D) enum_constant_name(N) enum_constant_value(V).
    { A = new ECUpdate(kECUpdate, N, V, D, nullptr); }
enum_constant_update(A) ::= REMOVE enum_constant_name(N).   { A = new ECUpdate(kECRemove, N, 0, false, nullptr); }
enum_constant_value(A) ::= EQUALS signed_integer(V).        { A = V; }
signed_integer(A) ::= INTEGER(T).                           { A = takeInteger(T); }
signed_integer(A) ::= DASH INTEGER(T).                      { A = negated(takeInteger(T)); }
signed_integer(A) ::= NIL.                                  { A = 0; }
drop_enumeration_statement(A) ::= DROP enumeration_keyword enumeration_name(N).
    { A = new DropEnumerationStatement(pEnv, N); }

// ---- Written monad sets ----

%type monad_set_literal {SiftMonadSetElement*}
%destructor monad_set_literal { delete $$; }
%type monad_set_elements {SiftMonadSetElement*}
%destructor monad_set_elements { delete $$; }
%type monad_set_element {SiftMonadSetElement*}
%destructor monad_set_element { delete $$; }

// Each element is built as the head of a set of its own and takes the set so far
// behind it, so that the set's head always owns the whole set.
monad_set_literal(A) ::= OPEN_BRACE monad_set_elements(L) CLOSE_BRACE.  { A = L; }
monad_set_elements(A) ::= monad_set_element(E).             { A = E; }
monad_set_elements(A) ::= monad_set_elements(L) COMMA monad_set_element(E).
                                                            { E->becomeHeadOf(L); A = E; }
monad_set_element(A) ::= INTEGER(T).
    { A = new SiftMonadSetElement(takeInteger(T), nullptr, true); }
monad_set_element(A) ::= INTEGER(F) DASH INTEGER(L).
    { int32_t first = takeInteger(F); A = new SiftMonadSetElement(first, takeInteger(L), nullptr, true); }
monad_set_element(A) ::= INTEGER(F) DASH.
    { A = new SiftMonadSetElement(takeInteger(F), MAX_MONAD, nullptr, true); }

// ---- Objects and feature values ----

%type expression {Expression*}
%destructor expression { delete $$; }
%type integer_list {IntegerList*}
%destructor integer_list { delete $$; }
%type identifier_list {StringList*}
%destructor identifier_list { delete $$; }
%type id_ds_assignment {ID_D*}
%destructor id_ds_assignment { delete $$; }
%type id_d_list {ID_D*}
%destructor id_d_list { delete $$; }
%type id_d_item {ID_D*}
%destructor id_d_item { delete $$; }
%type id_d_value {id_d}
%type get_features_statement {Statement*}
%destructor get_features_statement { delete $$; }
%type feature_list {FeatureListItem*}
%destructor feature_list { delete $$; }
%type feature_list_item {FeatureListItem*}
%destructor feature_list_item { delete $$; }

id_d_value(A) ::= INTEGER(T).                               { A = takeInteger(T); }
id_d_value(A) ::= NIL.                                      { A = NIL; }
feature_name(A) ::= IDENTIFIER(T).                          { A = takeText(T); }
feature_name(A) ::= MONADS.                                 { A = new std::string("monads"); }
expression(A) ::= signed_integer(V).                        { A = new Expression(V); }
expression(A) ::= STRING(T).                                { A = new Expression(takeText(T), kExprString); }
expression(A) ::= IDENTIFIER(T).                            { A = new Expression(takeText(T), kExprIdentifier); }
expression(A) ::= monad_set_literal(S).                     { A = new Expression(S); }
expression(A) ::= OPEN_BRACKET CLOSE_BRACKET.               { A = new Expression(); }
expression(A) ::= OPEN_BRACKET integer_list(L) CLOSE_BRACKET.  { A = new Expression(L); }
expression(A) ::= OPEN_BRACKET identifier_list(L) CLOSE_BRACKET.
                                                            { A = new Expression(L, kExprListOfIdentifier); }
integer_list(A) ::= signed_integer(V).                      { A = new IntegerList(); A->append(V); }
integer_list(A) ::= integer_list(L) COMMA signed_integer(V).  { A = L; A->append(V); }
identifier_list(A) ::= IDENTIFIER(T).
    { A = new StringList(); std::unique_ptr<std::string> name(takeText(T)); A->append(*name); }
identifier_list(A) ::= identifier_list(L) COMMA IDENTIFIER(T).
    { A = L; std::unique_ptr<std::string> name(takeText(T)); A->append(*name); }
id_ds_assignment(A) ::= id_d_keyword EQUALS id_d_list(L).   { A = L; }
id_d_keyword ::= ID_D.
id_d_keyword ::= ID_DS.
id_d_list(A) ::= id_d_item(I).                              { A = I; }
id_d_list(A) ::= id_d_list(L) COMMA id_d_item(I).           { I->setNext(L); A = I; }
id_d_item(A) ::= id_d_value(V).                             { A = new ID_D(V, nullptr); }
object_or_objects ::= OBJECT.
object_or_objects ::= OBJECTS.
get_features_statement(A) ::= GET feature_keyword feature_list(F) FROM object_or_objects WITH
    id_ds_assignment(I) OPEN_SQUARE_BRACKET object_type_name(N) CLOSE_SQUARE_BRACKET.
    { A = new GetFeaturesStatement(pEnv, I, F, N); }
feature_keyword ::= FEATURE.
feature_keyword ::= FEATURES.
feature_list(A) ::= feature_list_item(F).                   { A = F; }
feature_list(A) ::= feature_list(L) COMMA feature_list_item(F).  { F->setNext(L); A = F; }
feature_list_item(A) ::= feature_name(N).                   { A = new FeatureListItem(N, nullptr, nullptr); }
feature_list_item(A) ::= feature_name(N) OPEN_BRACKET IDENTIFIER(T) CLOSE_BRACKET.
    { A = new FeatureListItem(N, takeText(T), nullptr); }
feature_list_item(A) ::= feature_name(N) OPEN_BRACKET MONADS CLOSE_BRACKET.
    { A = new FeatureListItem(N, new std::string("monads"), nullptr); }

%type quit_statement {Statement*}
%destructor quit_statement { delete $$; }

quit_statement(A) ::= QUIT.                                 { A = new QuitStatement(pEnv); }
