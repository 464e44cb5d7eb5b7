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
%extra_argument {SiftExecEnv* env}
// Tells the pump when the stack overflows, so that it frees the record that the
// engine then drops, and where the objects of CREATE OBJECTS are.
%extra_context {SiftParseContext* context}
%stack_size 2000
%start_symbol input

%include {
#include <cstdint>
#include <memory>
#include <string>

#include "sift_aggregate_statements.h"
#include "sift_catalogue_statements.h"
#include "sift_database_statements.h"
#include "sift_enumeration_statements.h"
#include "sift_feature_statements.h"
#include "sift_monads_statements.h"
#include "sift_object_statements.h"
#include "sift_object_type_statements.h"
#include "sift_object_update_statements.h"
#include "sift_objects_by_monads_statements.h"
#include "sift_parser_engine.h"
#include "sift_segment_statements.h"
#include "sift_select_statements.h"
#include "sift_statement_clauses.h"
#include "sift_written_objects.h"
#include "stratos/common/stratos_types.h"
#include "stratos/language/sift_execute.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/string_list.h"
#include "stratos/storage/token.h"

namespace {

// The text of an identifier, string or mark token, moved out of its record, which
// is destroyed. Caller owns the result.
std::string* takeText(Token* token) {
  std::string* text = token->m_pString != nullptr ? token->m_pString : newTokenString("", 0);
  token->m_pString = nullptr;
  deleteToken(token);
  return text;
}

// The largest values a written number may take where it stands.
constexpr int64_t kLargestInteger = 2147483647;           // an integer, an id_d, a count
constexpr int64_t kLargestNegatedInteger = kLargestInteger + 1;  // the digits after a minus sign
constexpr int64_t kLargestMonad = MAX_MONAD;

// An integer token's value, which must lie within 0..largest where it is written
// (what names what it stands for); the record is destroyed. A larger number is a
// compile error, never a number that wraps to 32 bits: the statement fails with a
// text naming it, and 0 stands in for it while the parse goes on.
int64_t takeNumber(Token* token, SiftExecEnv* env, int64_t largest, const char* what) {
  const int64_t value = token->m_integer;
  deleteToken(token);
  if (value > largest) {
    env->m_pError->appendError("The number " + std::to_string(value) + " is too large for " +
                                what + ": the largest is " + std::to_string(largest) + ".\n");
    env->m_bBadNumber = true;
    return 0;
  }
  return value;
}

// The integer written after a minus sign, negated; refused below -2147483648.
int32_t takeNegatedInteger(Token* token, SiftExecEnv* env) {
  const int64_t value = token->m_integer;
  deleteToken(token);
  if (value > kLargestNegatedInteger) {
    env->m_pError->appendError("The number -" + std::to_string(value) +
                                " is too small for an integer: the smallest is -" +
                                std::to_string(kLargestNegatedInteger) + ".\n");
    env->m_bBadNumber = true;
    return 0;
  }
  return static_cast<int32_t>(-value);
}

int32_t takeInteger(Token* token, SiftExecEnv* env, const char* what) {
  return static_cast<int32_t>(takeNumber(token, env, kLargestInteger, what));
}

monad_m takeMonad(Token* token, SiftExecEnv* env) {
  return static_cast<monad_m>(takeNumber(token, env, kLargestMonad, "a monad"));
}

// Objects that the engine destroys are no longer the context's.
void forgetObjects(SiftParseContext* context, const WrittenObjects* objects) {
  if (context->pObjects == objects) {
    context->pObjects = nullptr;
  }
}

// A feature written with a parameter, f(p), until a rule copies both names into the
// node it builds.
struct FeatureWithParameter {
  std::unique_ptr<std::string> name;
  std::unique_ptr<std::string> parameter;
};

}  // namespace
}

%syntax_error {
  env->m_bSyntaxError = true;
  env->m_pError->appendError("syntax error near " + SiftParser::describeToken(TOKEN) + "\n");
}
%parse_failure { env->m_bSyntaxError = true; }
%stack_overflow {
  env->m_pError->appendError("stack overflow. Bailing out...\n");
  context->bOverflow = true;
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

// Reduced only at the end of the input, so that nothing may follow GO.
input ::= statement(S) GO.                                  { env->m_pStatement.reset(S); }

%type statement {Statement*}
%destructor statement { delete $$; }
statement(A) ::= create_database_statement(S).              { A = S; }
statement(A) ::= initialize_database_statement(S).          { A = S; }
statement(A) ::= use_database_statement(S).                 { A = S; }
statement(A) ::= drop_database_statement(S).                { A = S; }
statement(A) ::= vacuum_database_statement(S).              { A = S; }
statement(A) ::= create_object_type_statement(S).           { A = S; }
statement(A) ::= update_object_type_statement(S).           { A = S; }
statement(A) ::= drop_object_type_statement(S).             { A = S; }
statement(A) ::= insert_monads_statement(S).                { A = S; }
statement(A) ::= delete_monads_statement(S).                { A = S; }
statement(A) ::= get_monads_statement(S).                   { A = S; }
statement(A) ::= monad_set_calculation_statement(S).        { A = S; }
statement(A) ::= create_enumeration_statement(S).           { A = S; }
statement(A) ::= update_enumeration_statement(S).           { A = S; }
statement(A) ::= drop_enumeration_statement(S).             { A = S; }
statement(A) ::= create_segment_statement(S).               { A = S; }
statement(A) ::= select_statement(S).                       { A = S; }
statement(A) ::= select_objects_at_statement(S).            { A = S; }
statement(A) ::= select_objects_having_monads_in_statement(S).  { A = S; }
statement(A) ::= get_aggregate_features_statement(S).       { A = S; }
statement(A) ::= get_objects_having_monads_in_statement(S).  { A = S; }
statement(A) ::= get_set_from_feature_statement(S).         { A = S; }
statement(A) ::= select_object_types_statement(S).          { A = S; }
statement(A) ::= select_features_statement(S).              { A = S; }
statement(A) ::= select_enumerations_statement(S).          { A = S; }
statement(A) ::= select_enumeration_constants_statement(S).  { A = S; }
statement(A) ::= select_object_types_using_enumeration_statement(S).  { A = S; }
statement(A) ::= select_min_m_statement(S).                 { A = S; }
statement(A) ::= select_max_m_statement(S).                 { A = S; }
statement(A) ::= create_object_from_monads_statement(S).    { A = S; }
statement(A) ::= create_object_from_id_ds_statement(S).     { A = S; }
statement(A) ::= update_objects_by_monads_statement(S).     { A = S; }
statement(A) ::= update_objects_by_id_ds_statement(S).      { A = S; }
statement(A) ::= delete_objects_by_monads_statement(S).     { A = S; }
statement(A) ::= delete_objects_by_id_ds_statement(S).      { A = S; }
statement(A) ::= get_features_statement(S).                 { A = S; }
statement(A) ::= quit_statement(S).                         { A = S; }
statement(A) ::= create_indexes_statement(S).               { A = S; }
statement(A) ::= drop_indexes_statement(S).                 { A = S; }
statement(A) ::= begin_transaction_statement(S).            { A = S; }
statement(A) ::= commit_transaction_statement(S).           { A = S; }
statement(A) ::= abort_transaction_statement(S).            { A = S; }
statement(A) ::= select_monad_sets_statement(S).            { A = S; }
statement(A) ::= get_monad_sets_statement(S).               { A = S; }
statement(A) ::= create_monad_set_statement(S).             { A = S; }
statement(A) ::= update_monad_set_statement(S).             { A = S; }
statement(A) ::= drop_monad_set_statement(S).               { A = S; }
statement(A) ::= create_objects_statement(S).               { A = S; }

// ---- Databases, indexes and transactions ----

%type create_database_statement {Statement*}
%destructor create_database_statement { delete $$; }
create_database_statement(A) ::= CREATE DATABASE database_name(N) opt_with_key(K)
    opt_using_encoding(E).                                  { A = new CreateDatabaseStatement(env, N, K, E); }

%type database_name {std::string*}
%destructor database_name { delete $$; }
database_name(A) ::= IDENTIFIER(T).                         { A = takeText(T); }
database_name(A) ::= STRING(T).                             { A = takeText(T); }

%type initialize_database_statement {Statement*}
%destructor initialize_database_statement { delete $$; }
initialize_database_statement(A) ::= INITIALIZE DATABASE database_name(N) opt_with_key(K).
                                                            { A = new InitializeDatabaseStatement(env, N, K); }

%type use_database_statement {Statement*}
%destructor use_database_statement { delete $$; }
use_database_statement(A) ::= USE opt_database database_name(N) opt_with_key(K).
                                                            { A = new UseStatement(env, N, K); }

%type opt_with_key {std::string*}
%destructor opt_with_key { delete $$; }
opt_with_key(A) ::= WITH KEY STRING(T).                     { A = takeText(T); }
opt_with_key(A) ::= .                                       { A = new std::string(); }

%type opt_using_encoding {std::string*}
%destructor opt_using_encoding { delete $$; }
opt_using_encoding(A) ::= USING ENCODING STRING(T).         { A = takeText(T); }
opt_using_encoding(A) ::= .                                 { A = new std::string(); }
opt_database ::= DATABASE.
opt_database ::= .

%type drop_database_statement {Statement*}
%destructor drop_database_statement { delete $$; }
drop_database_statement(A) ::= DROP DATABASE database_name(N).
                                                            { A = new DropDatabaseStatement(env, N); }

%type vacuum_database_statement {Statement*}
%destructor vacuum_database_statement { delete $$; }
vacuum_database_statement(A) ::= VACUUM opt_database opt_analyze(F).
                                                            { A = new VacuumDatabaseStatement(env, F); }

%type opt_analyze {bool}
opt_analyze(A) ::= .                                        { A = false; }
opt_analyze(A) ::= ANALYZE.                                 { A = true; }

%type create_indexes_statement {Statement*}
%destructor create_indexes_statement { delete $$; }
create_indexes_statement(A) ::= CREATE INDEXES on_object_types(N).
    { std::unique_ptr<std::string> name(N); A = new CreateIndexesStatement(env, *name); }

%type drop_indexes_statement {Statement*}
%destructor drop_indexes_statement { delete $$; }
drop_indexes_statement(A) ::= DROP INDEXES on_object_types(N).
    { std::unique_ptr<std::string> name(N); A = new DropIndexesStatement(env, *name); }

%type on_object_types {std::string*}
%destructor on_object_types { delete $$; }
on_object_types(A) ::= ON OBJECT type_or_types OPEN_SQUARE_BRACKET object_type_name_or_all(N)
    CLOSE_SQUARE_BRACKET.                                   { A = N; }
type_or_types ::= TYPE.
type_or_types ::= TYPES.

%type begin_transaction_statement {Statement*}
%destructor begin_transaction_statement { delete $$; }
begin_transaction_statement(A) ::= BEGIN TRANSACTION.       { A = new BeginTransactionStatement(env); }

%type commit_transaction_statement {Statement*}
%destructor commit_transaction_statement { delete $$; }
commit_transaction_statement(A) ::= COMMIT TRANSACTION.     { A = new CommitTransactionStatement(env); }

%type abort_transaction_statement {Statement*}
%destructor abort_transaction_statement { delete $$; }
abort_transaction_statement(A) ::= ABORT TRANSACTION.       { A = new AbortTransactionStatement(env); }

// ---- Object types and feature declarations ----

%type create_object_type_statement {Statement*}
%destructor create_object_type_statement { delete $$; }
create_object_type_statement(A) ::= CREATE opt_object TYPE opt_if_not_exists(E) opt_range_type(R)
    opt_monad_uniqueness(U) OPEN_SQUARE_BRACKET object_type_name(N)
    opt_feature_declarations(F) CLOSE_SQUARE_BRACKET.
    { A = new CreateObjectTypeStatement(env, N, R, U, E, F); }

%type opt_range_type {eObjectRangeType}
opt_range_type(A) ::= .                                     { A = kMultipleRangeObjects; }
opt_range_type(A) ::= WITH MULTIPLE RANGE OBJECTS.          { A = kMultipleRangeObjects; }
opt_range_type(A) ::= WITH SINGLE RANGE OBJECTS.            { A = kSingleRangeObjects; }
opt_range_type(A) ::= WITH SINGLE MONAD OBJECTS.            { A = kSingleMonadObjects; }

%type opt_monad_uniqueness {eMonadUniquenessType}
opt_monad_uniqueness(A) ::= .                               { A = kNonUniqueMonads; }
opt_monad_uniqueness(A) ::= HAVING UNIQUE FIRST MONADS.     { A = kUniqueFirstMonads; }
opt_monad_uniqueness(A) ::= HAVING UNIQUE FIRST AND LAST MONADS.
                                                            { A = kUniqueFirstAndLastMonads; }
opt_monad_uniqueness(A) ::= WITHOUT UNIQUE MONADS.          { A = kNonUniqueMonads; }
opt_object ::= OBJECT.
opt_object ::= .

%type object_type_name {std::string*}
%destructor object_type_name { delete $$; }
object_type_name(A) ::= IDENTIFIER(T).                      { A = takeText(T); }

%type opt_feature_declarations {FeatureDeclaration*}
%destructor opt_feature_declarations { delete $$; }
opt_feature_declarations(A) ::= feature_declarations(L).    { A = L; }
opt_feature_declarations(A) ::= .                           { A = nullptr; }

%type feature_declarations {FeatureDeclaration*}
%destructor feature_declarations { delete $$; }
feature_declarations(A) ::= feature_declaration(D).         { A = D; }
feature_declarations(A) ::= feature_declarations(L) feature_declaration(D).
                                                            { D->setNext(L); A = D; }

%type feature_declaration {FeatureDeclaration*}
%destructor feature_declaration { delete $$; }
feature_declaration(A) ::= feature_name(N) COLON feature_type(T) opt_default_value(D)
    opt_computed(C) SEMICOLON.
    { A = new FeatureDeclaration(N, T, D, C, nullptr); }
feature_declaration(A) ::= feature_name(N) COLON LIST OF list_element_type(T) SEMICOLON.
    { A = new FeatureDeclaration(N, T, new Expression(), false, nullptr); }

%type feature_type {SiftType*}
%destructor feature_type { delete $$; }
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

%type list_element_type {SiftType*}
%destructor list_element_type { delete $$; }
list_element_type(A) ::= KW_INTEGER.                        { A = new SiftType(kListOfInteger); }
list_element_type(A) ::= ID_D.                              { A = new SiftType(kListOfID_D); }
list_element_type(A) ::= IDENTIFIER(T).                     { A = new SiftType(takeText(T), true, false); }

%type opt_with_index {bool}
opt_with_index(A) ::= WITH INDEX.                           { A = true; }
opt_with_index(A) ::= WITHOUT INDEX.                        { A = false; }
opt_with_index(A) ::= .                                     { A = false; }

%type opt_if_not_exists {bool}
opt_if_not_exists(A) ::= IF NOT EXISTS.                     { A = true; }
opt_if_not_exists(A) ::= .                                  { A = false; }

%type opt_from_set {bool}
opt_from_set(A) ::= FROM SET.                               { A = true; }
opt_from_set(A) ::= .                                       { A = false; }

%type opt_string_length {int32_t}
opt_string_length(A) ::= .                                  { A = 0; }
opt_string_length(A) ::= OPEN_BRACKET INTEGER(T) CLOSE_BRACKET.  { deleteToken(T); A = 0; }

%type opt_default_value {Expression*}
%destructor opt_default_value { delete $$; }
opt_default_value(A) ::= DEFAULT expression(E).             { A = E; }
opt_default_value(A) ::= .                                  { A = nullptr; }

%type opt_computed {bool}
opt_computed(A) ::= COMPUTED.                               { A = true; }
opt_computed(A) ::= .                                       { A = false; }

%type update_object_type_statement {Statement*}
%destructor update_object_type_statement { delete $$; }
update_object_type_statement(A) ::= UPDATE opt_object TYPE OPEN_SQUARE_BRACKET
    object_type_name(N) feature_updates(U) CLOSE_SQUARE_BRACKET.
    { A = new UpdateObjectTypeStatement(env, N, U); }

%type feature_updates {FeatureUpdate*}
%destructor feature_updates { delete $$; }
feature_updates(A) ::= feature_update(U).                   { A = U; }
feature_updates(A) ::= feature_updates(L) feature_update(U).  { U->setNext(L); A = U; }

%type feature_update {FeatureUpdate*}
%destructor feature_update { delete $$; }
feature_update(A) ::= opt_add feature_declaration(D).       { A = new FeatureUpdate(D, nullptr); }
feature_update(A) ::= REMOVE feature_name(N) SEMICOLON.     { A = new FeatureUpdate(N, nullptr); }
opt_add ::= ADD.
opt_add ::= .

%type drop_object_type_statement {Statement*}
%destructor drop_object_type_statement { delete $$; }
drop_object_type_statement(A) ::= DROP opt_object TYPE OPEN_SQUARE_BRACKET object_type_name(N)
    CLOSE_SQUARE_BRACKET.
    { A = new DropObjectTypeStatement(env, N); }

// ---- Monads, monad sets and segments ----

%type insert_monads_statement {Statement*}
%destructor insert_monads_statement { delete $$; }
insert_monads_statement(A) ::= INSERT monads_assignment(S). { A = new InsertMonadsStatement(env, S); }

%type delete_monads_statement {Statement*}
%destructor delete_monads_statement { delete $$; }
delete_monads_statement(A) ::= DELETE monads_assignment(S). { A = new DeleteMonadsStatement(env, S); }

%type get_monads_statement {Statement*}
%destructor get_monads_statement { delete $$; }
get_monads_statement(A) ::= GET MONADS FROM object_or_objects WITH id_ds_assignment(I)
    OPEN_SQUARE_BRACKET object_type_name(N) CLOSE_SQUARE_BRACKET.
                                                            { A = new GetMonadsStatement(env, I, N); }

%type monad_set_calculation_statement {Statement*}
%destructor monad_set_calculation_statement { delete $$; }
monad_set_calculation_statement(A) ::= MONAD SET CALCULATION monad_set_chain(C).
                                                            { A = new MonadSetCalculationStatement(env, C); }

%type monad_set_chain {MonadSetChainElement*}
%destructor monad_set_chain { delete $$; }
monad_set_chain(A) ::= monad_set_literal(S).                { A = new MonadSetChainElement(S, kSONone, nullptr); }
monad_set_chain(A) ::= monad_set_chain(C) set_operator(O) monad_set_literal(S).
                                                            { A = new MonadSetChainElement(S, O, C); }

%type set_operator {eSetOperation}
set_operator(A) ::= UNION.                                  { A = kSOUnion; }
set_operator(A) ::= DIFFERENCE.                             { A = kSODifference; }
set_operator(A) ::= INTERSECT.                              { A = kSOIntersect; }

%type select_monad_sets_statement {Statement*}
%destructor select_monad_sets_statement { delete $$; }
select_monad_sets_statement(A) ::= SELECT MONAD SETS.       { A = new SelectMonadSetsStatement(env); }

%type get_monad_sets_statement {Statement*}
%destructor get_monad_sets_statement { delete $$; }
get_monad_sets_statement(A) ::= GET MONAD set_or_sets monad_set_names(L).
                                                            { A = new GetMonadSetsStatement(env, L, false); }
get_monad_sets_statement(A) ::= GET MONAD set_or_sets ALL.  { A = new GetMonadSetsStatement(env, nullptr, true); }
set_or_sets ::= SETS.
set_or_sets ::= SET.

%type create_monad_set_statement {Statement*}
%destructor create_monad_set_statement { delete $$; }
create_monad_set_statement(A) ::= CREATE MONAD SET monad_set_name(N) WITH monads_assignment(S).
                                                            { A = new CreateMonadSetStatement(env, N, S); }

%type update_monad_set_statement {Statement*}
%destructor update_monad_set_statement { delete $$; }
update_monad_set_statement(A) ::= UPDATE MONAD SET monad_set_name(N) set_operator(O)
    monad_set_name(M).                                      { A = new UpdateMonadSetStatement(env, N, O, M); }
update_monad_set_statement(A) ::= UPDATE MONAD SET monad_set_name(N) REPLACE monad_set_name(M).
                                                            { A = new UpdateMonadSetStatement(env, N, kSOReplace, M); }
update_monad_set_statement(A) ::= UPDATE MONAD SET monad_set_name(N) set_operator(O)
    monad_set_literal(S).                                   { A = new UpdateMonadSetStatement(env, N, O, S); }
update_monad_set_statement(A) ::= UPDATE MONAD SET monad_set_name(N) REPLACE monad_set_literal(S).
                                                            { A = new UpdateMonadSetStatement(env, N, kSOReplace, S); }

%type drop_monad_set_statement {Statement*}
%destructor drop_monad_set_statement { delete $$; }
drop_monad_set_statement(A) ::= DROP MONAD SET monad_set_name(N).
                                                            { A = new DropMonadSetStatement(env, N); }

%type monad_set_name {std::string*}
%destructor monad_set_name { delete $$; }
monad_set_name(A) ::= IDENTIFIER(T).                        { A = takeText(T); }

%type monad_set_names {StringList*}
%destructor monad_set_names { delete $$; }
monad_set_names(A) ::= monad_set_name(N).
    { std::unique_ptr<std::string> name(N); A = new StringList(); A->append(*name); }
monad_set_names(A) ::= monad_set_names(L) COMMA monad_set_name(N).
    { std::unique_ptr<std::string> name(N); A = L; A->append(*name); }

// ---- Enumerations ----

%type create_enumeration_statement {Statement*}
%destructor create_enumeration_statement { delete $$; }
create_enumeration_statement(A) ::= CREATE enumeration_keyword enumeration_name(N) EQUALS
    OPEN_BRACE enum_constant_declarations(D) CLOSE_BRACE.
    { A = new CreateEnumerationStatement(env, N, D); }
enumeration_keyword ::= ENUMERATION.
enumeration_keyword ::= ENUM.

%type enumeration_name {std::string*}
%destructor enumeration_name { delete $$; }
enumeration_name(A) ::= IDENTIFIER(T).                      { A = takeText(T); }

%type enum_constant_declarations {ECDeclaration*}
%destructor enum_constant_declarations { delete $$; }
enum_constant_declarations(A) ::= enum_constant_declaration(D).  { A = D; }
enum_constant_declarations(A) ::= enum_constant_declarations(L) COMMA
    enum_constant_declaration(D).                           { D->setNext(L); A = D; }

%type enum_constant_declaration {ECDeclaration*}
%destructor enum_constant_declaration { delete $$; }
enum_constant_declaration(A) ::= opt_default(D) enum_constant_name(N)
    opt_enum_constant_value(V).                             { A = new ECDeclaration(D, N, V, nullptr); }

%type opt_default {bool}
opt_default(A) ::= DEFAULT.                                 { A = true; }
opt_default(A) ::= .                                        { A = false; }

%type enum_constant_name {std::string*}
%destructor enum_constant_name { delete $$; }
enum_constant_name(A) ::= IDENTIFIER(T).                    { A = takeText(T); }

%type opt_enum_constant_value {int32_t*}
%destructor opt_enum_constant_value { delete $$; }
opt_enum_constant_value(A) ::= enum_constant_value(V).      { A = new int32_t(V); }
opt_enum_constant_value(A) ::= .                            { A = nullptr; }

%type update_enumeration_statement {Statement*}
%destructor update_enumeration_statement { delete $$; }
update_enumeration_statement(A) ::= UPDATE enumeration_keyword enumeration_name(N) EQUALS
    OPEN_BRACE enum_constant_updates(U) CLOSE_BRACE.
    { A = new UpdateEnumerationStatement(env, N, U); }

%type enum_constant_updates {ECUpdate*}
%destructor enum_constant_updates { delete $$; }
enum_constant_updates(A) ::= enum_constant_update(U).       { A = U; }
enum_constant_updates(A) ::= enum_constant_updates(L) COMMA enum_constant_update(U).
                                                            { U->setNext(L); A = U; }

%type enum_constant_update {ECUpdate*}
%destructor enum_constant_update { delete $$; }
enum_constant_update(A) ::= opt_add opt_default(D) enum_constant_name(N) enum_constant_value(V).
    { A = new ECUpdate(kECAdd, N, V, D, nullptr); }
enum_constant_update(A) ::= UPDATE opt_default(D) enum_constant_name(N) enum_constant_value(V).
    { A = new ECUpdate(kECUpdate, N, V, D, nullptr); }
enum_constant_update(A) ::= REMOVE enum_constant_name(N).   { A = new ECUpdate(kECRemove, N, 0, false, nullptr); }

%type enum_constant_value {int32_t}
enum_constant_value(A) ::= EQUALS signed_integer(V).        { A = V; }

%type signed_integer {int32_t}
signed_integer(A) ::= INTEGER(T).                           { A = takeInteger(T, env, "an integer"); }
signed_integer(A) ::= DASH INTEGER(T).                      { A = takeNegatedInteger(T, env); }
signed_integer(A) ::= NIL.                                  { A = 0; }

%type drop_enumeration_statement {Statement*}
%destructor drop_enumeration_statement { delete $$; }
drop_enumeration_statement(A) ::= DROP enumeration_keyword enumeration_name(N).
    { A = new DropEnumerationStatement(env, N); }

// ---- Segments ----

%type create_segment_statement {Statement*}
%destructor create_segment_statement { delete $$; }
create_segment_statement(A) ::= CREATE SEGMENT segment_name(N) RANGE EQUALS segment_range(R).
                                                            { A = new CreateSegmentStatement(env, N, R); }

%type segment_name {std::string*}
%destructor segment_name { delete $$; }
segment_name(A) ::= IDENTIFIER(T).                          { A = takeText(T); }

%type segment_range {SiftMonadSetElement*}
%destructor segment_range { delete $$; }
segment_range(A) ::= INTEGER(F) DASH INTEGER(L).
    { monad_m first = takeMonad(F, env); A = new SiftMonadSetElement(first, takeMonad(L, env), nullptr, true); }

// ---- Written monad sets ----

%type monad_set_literal {SiftMonadSetElement*}
%destructor monad_set_literal { delete $$; }
// Each element is built as the head of a set of its own and takes the set so far
// behind it, so that the set's head always owns the whole set.
monad_set_literal(A) ::= OPEN_BRACE monad_set_elements(L) CLOSE_BRACE.  { A = L; }

%type monad_set_elements {SiftMonadSetElement*}
%destructor monad_set_elements { delete $$; }
monad_set_elements(A) ::= monad_set_element(E).             { A = E; }
monad_set_elements(A) ::= monad_set_elements(L) COMMA monad_set_element(E).
                                                            { E->becomeHeadOf(L); A = E; }

%type monad_set_element {SiftMonadSetElement*}
%destructor monad_set_element { delete $$; }
monad_set_element(A) ::= INTEGER(T).
    { A = new SiftMonadSetElement(takeMonad(T, env), nullptr, true); }
monad_set_element(A) ::= INTEGER(F) DASH INTEGER(L).
    { monad_m first = takeMonad(F, env); A = new SiftMonadSetElement(first, takeMonad(L, env), nullptr, true); }
monad_set_element(A) ::= INTEGER(F) DASH.
    { A = new SiftMonadSetElement(takeMonad(F, env), MAX_MONAD, nullptr, true); }

// ---- Object type names ----

%type object_type_name_or_all {std::string*}
%destructor object_type_name_or_all { delete $$; }
object_type_name_or_all(A) ::= object_type_name(N).         { A = N; }
object_type_name_or_all(A) ::= ALL.                         { A = new std::string("all"); }

// ---- Objects and feature values ----

%type create_object_from_monads_statement {Statement*}
%destructor create_object_from_monads_statement { delete $$; }
create_object_from_monads_statement(A) ::= CREATE OBJECT FROM monads_assignment(S)
    opt_with_id_d(I) object_specification(O).               { A = new CreateObjectFromMonadsStatement(env, S, I, O); }

%type monads_assignment {SiftMonadSetElement*}
%destructor monads_assignment { delete $$; }
monads_assignment(A) ::= MONADS EQUALS monad_set_literal(S).  { A = S; }

%type opt_with_id_d {id_d}
opt_with_id_d(A) ::= WITH ID_D EQUALS id_d_value(V).        { A = V; }
opt_with_id_d(A) ::= .                                      { A = NIL; }

%type id_d_value {id_d}
id_d_value(A) ::= INTEGER(T).                               { A = takeInteger(T, env, "an id_d"); }
id_d_value(A) ::= NIL.                                      { A = NIL; }

%type object_specification {ObjectSpec*}
%destructor object_specification { delete $$; }
object_specification(A) ::= OPEN_SQUARE_BRACKET object_type_name(N) opt_feature_assignments(F)
    CLOSE_SQUARE_BRACKET.                                   { A = new ObjectSpec(N, F); }

%type opt_feature_assignments {FeatureAssignment*}
%destructor opt_feature_assignments { delete $$; }
opt_feature_assignments(A) ::= feature_assignments(L).      { A = L; }
opt_feature_assignments(A) ::= .                            { A = nullptr; }

%type feature_assignments {FeatureAssignment*}
%destructor feature_assignments { delete $$; }
feature_assignments(A) ::= feature_assignment(F).           { A = F; }
feature_assignments(A) ::= feature_assignments(L) feature_assignment(F).  { F->setNext(L); A = F; }

%type feature_assignment {FeatureAssignment*}
%destructor feature_assignment { delete $$; }
feature_assignment(A) ::= feature_name(N) COLON_EQUALS expression(E) SEMICOLON.
    { A = new FeatureAssignment(N, E, nullptr); }

%type feature_name {std::string*}
%destructor feature_name { delete $$; }
feature_name(A) ::= IDENTIFIER(T).                          { A = takeText(T); }
feature_name(A) ::= MONADS.                                 { A = new std::string("monads"); }

%type expression {Expression*}
%destructor expression { delete $$; }
expression(A) ::= signed_integer(V).                        { A = new Expression(V); }
expression(A) ::= STRING(T).                                { A = new Expression(takeText(T), kExprString); }
expression(A) ::= IDENTIFIER(T).                            { A = new Expression(takeText(T), kExprIdentifier); }
expression(A) ::= monad_set_literal(S).                     { A = new Expression(S); }
expression(A) ::= OPEN_BRACKET CLOSE_BRACKET.               { A = new Expression(); }
expression(A) ::= OPEN_BRACKET integer_list(L) CLOSE_BRACKET.  { A = new Expression(L); }
expression(A) ::= OPEN_BRACKET identifier_list(L) CLOSE_BRACKET.
                                                            { A = new Expression(L, kExprListOfIdentifier); }

%type integer_list {IntegerList*}
%destructor integer_list { delete $$; }
integer_list(A) ::= signed_integer(V).                      { A = new IntegerList(); A->append(V); }
integer_list(A) ::= integer_list(L) COMMA signed_integer(V).  { A = L; A->append(V); }

%type identifier_list {StringList*}
%destructor identifier_list { delete $$; }
identifier_list(A) ::= IDENTIFIER(T).
    { A = new StringList(); std::unique_ptr<std::string> name(takeText(T)); A->append(*name); }
identifier_list(A) ::= identifier_list(L) COMMA IDENTIFIER(T).
    { A = L; std::unique_ptr<std::string> name(takeText(T)); A->append(*name); }

%type create_object_from_id_ds_statement {Statement*}
%destructor create_object_from_id_ds_statement { delete $$; }
create_object_from_id_ds_statement(A) ::= CREATE OBJECT FROM id_ds_assignment(L)
    opt_with_id_d(I) object_specification(O).               { A = new CreateObjectFromID_DsStatement(env, L, I, O); }

%type id_ds_assignment {ID_D*}
%destructor id_ds_assignment { delete $$; }
id_ds_assignment(A) ::= id_d_keyword EQUALS id_d_list(L).   { A = L; }
id_d_keyword ::= ID_D.
id_d_keyword ::= ID_DS.

%type id_d_list {ID_D*}
%destructor id_d_list { delete $$; }
id_d_list(A) ::= id_d_item(I).                              { A = I; }
id_d_list(A) ::= id_d_list(L) COMMA id_d_item(I).           { I->setNext(L); A = I; }

%type id_d_item {ID_D*}
%destructor id_d_item { delete $$; }
id_d_item(A) ::= id_d_value(V).                             { A = new ID_D(V, nullptr); }

%type create_objects_statement {Statement*}
%destructor create_objects_statement { delete $$; }
create_objects_statement(A) ::= CREATE OBJECTS WITH OBJECT TYPE OPEN_SQUARE_BRACKET
    object_type_name(N) CLOSE_SQUARE_BRACKET object_creations(L).
    { context->pObjects = nullptr; A = new CreateObjectsStatement(env, N, L); }

// The objects are read into one compact list as they come: an object's head starts
// it, each assignment is added to it, and no object or assignment becomes a node
// of its own. The context shows the list to the pump, which adds the objects
// written plainly straight after a "]".
%type object_creations {WrittenObjects*}
%destructor object_creations { forgetObjects(context, $$); delete $$; }
object_creations(A) ::= object_creation_open(L) CLOSE_SQUARE_BRACKET.  { A = L; }

%type object_creation_open {WrittenObjects*}
%destructor object_creation_open { forgetObjects(context, $$); delete $$; }
object_creation_open(A) ::= object_creation_head(H).
    { std::unique_ptr<WrittenObjects> objects(new WrittenObjects()); objects->addObject(H.monads, H.id); A = context->pObjects = objects.release(); }
object_creation_open(A) ::= object_creations(L) object_creation_head(H).
    { A = L; A->addObject(H.monads, H.id); }
object_creation_open(A) ::= object_creation_open(L) written_feature_name(N) COLON_EQUALS
    written_value(V) SEMICOLON.                             { A = L; A->addAssignment(N, V); }

%type object_creation_head {WrittenObjectHead}
%destructor object_creation_head { delete $$.monads; }
object_creation_head(A) ::= CREATE OBJECT FROM monads_assignment(S) opt_with_id_d(I)
    OPEN_SQUARE_BRACKET.                                    { A.monads = S; A.id = I; }

// The name's token, whose text a MONADS token lacks.
%type written_feature_name {Token*}
%destructor written_feature_name { deleteToken($$); }
written_feature_name(A) ::= IDENTIFIER(T).                  { A = T; }
written_feature_name(A) ::= MONADS(T).                      { A = T; }

// An expression as an object's assignment has it: numbers, strings and identifiers
// stay plain.
%type written_value {WrittenValue}
%destructor written_value { deleteWrittenValue($$); }
written_value(A) ::= signed_integer(V).                     { A = writtenNumber(V); }
written_value(A) ::= STRING(T).                             { A = writtenToken(WrittenValue::kValueString, T); }
written_value(A) ::= IDENTIFIER(T).                         { A = writtenToken(WrittenValue::kValueIdentifier, T); }
written_value(A) ::= monad_set_literal(S).                  { A = writtenExpression(new Expression(S)); }
written_value(A) ::= OPEN_BRACKET CLOSE_BRACKET.            { A = writtenExpression(new Expression()); }
written_value(A) ::= OPEN_BRACKET integer_list(L) CLOSE_BRACKET.
                                                            { A = writtenExpression(new Expression(L)); }
written_value(A) ::= OPEN_BRACKET identifier_list(L) CLOSE_BRACKET.
                                                            { A = writtenExpression(new Expression(L, kExprListOfIdentifier)); }

%type update_objects_by_monads_statement {Statement*}
%destructor update_objects_by_monads_statement { delete $$; }
update_objects_by_monads_statement(A) ::= UPDATE object_or_objects BY monads_assignment(S)
    update_specification(O).                                { A = new UpdateObjectsByMonadsStatement(env, S, O); }
object_or_objects ::= OBJECT.
object_or_objects ::= OBJECTS.

%type update_specification {ObjectSpec*}
%destructor update_specification { delete $$; }
update_specification(A) ::= OPEN_SQUARE_BRACKET object_type_name(N) feature_assignments(F)
    CLOSE_SQUARE_BRACKET.                                   { A = new ObjectSpec(N, F); }

%type update_objects_by_id_ds_statement {Statement*}
%destructor update_objects_by_id_ds_statement { delete $$; }
update_objects_by_id_ds_statement(A) ::= UPDATE object_or_objects BY id_ds_assignment(L)
    update_specification(O).                                { A = new UpdateObjectsByID_DsStatement(env, L, O); }

%type delete_objects_by_monads_statement {Statement*}
%destructor delete_objects_by_monads_statement { delete $$; }
delete_objects_by_monads_statement(A) ::= DELETE object_or_objects BY monads_assignment(S)
    delete_target(N).
    { std::unique_ptr<std::string> name(N); A = new DeleteObjectsByMonadsStatement(env, S, *name); }

%type delete_target {std::string*}
%destructor delete_target { delete $$; }
delete_target(A) ::= OPEN_SQUARE_BRACKET delete_target_name(N) CLOSE_SQUARE_BRACKET.  { A = N; }

%type delete_target_name {std::string*}
%destructor delete_target_name { delete $$; }
delete_target_name(A) ::= object_type_name_or_all(N).       { A = N; }

%type delete_objects_by_id_ds_statement {Statement*}
%destructor delete_objects_by_id_ds_statement { delete $$; }
delete_objects_by_id_ds_statement(A) ::= DELETE object_or_objects BY id_ds_assignment(L)
    delete_target(N).
    { std::unique_ptr<std::string> name(N); A = new DeleteObjectsByID_DsStatement(env, L, *name); }

%type get_features_statement {Statement*}
%destructor get_features_statement { delete $$; }
get_features_statement(A) ::= GET feature_keyword feature_list(F) FROM object_or_objects WITH
    id_ds_assignment(I) OPEN_SQUARE_BRACKET object_type_name(N) CLOSE_SQUARE_BRACKET.
    { A = new GetFeaturesStatement(env, I, F, N); }
feature_keyword ::= FEATURE.
feature_keyword ::= FEATURES.

%type feature_list {FeatureListItem*}
%destructor feature_list { delete $$; }
feature_list(A) ::= feature_list_item(F).                   { A = F; }
feature_list(A) ::= feature_list(L) COMMA feature_list_item(F).  { F->setNext(L); A = F; }

%type feature_list_item {FeatureListItem*}
%destructor feature_list_item { delete $$; }
feature_list_item(A) ::= feature_name(N).                   { A = new FeatureListItem(N, nullptr, nullptr); }
feature_list_item(A) ::= feature_name(N) OPEN_BRACKET IDENTIFIER(T) CLOSE_BRACKET.
    { A = new FeatureListItem(N, takeText(T), nullptr); }
feature_list_item(A) ::= feature_name(N) OPEN_BRACKET MONADS CLOSE_BRACKET.
    { A = new FeatureListItem(N, new std::string("monads"), nullptr); }

// ---- Select and get statements ----

%type select_statement {Statement*}
%destructor select_statement { delete $$; }
select_statement(A) ::= select_clause(F) opt_in_clause(I) opt_max_range(M) opt_returning(R)
    where_clause(W).                                        { A = new SelectStatement(env, F, I, M, R, W); }
select_statement(A) ::= select_clause(F) IN IDENTIFIER(T) opt_max_range(M) opt_returning(R)
    where_clause(W).                                        { A = new SelectStatement(env, F, takeText(T), M, R, W); }

%type select_clause {eFocusSpec}
select_clause(A) ::= SELECT focus_or_all(F) opt_objects.    { A = F; }

%type focus_or_all {eFocusSpec}
focus_or_all(A) ::= FOCUS.                                  { A = kSelectFocus; }
focus_or_all(A) ::= ALL.                                    { A = kSelectAll; }
opt_objects ::= OBJECTS.
opt_objects ::= .

%type opt_in_clause {SiftMonadSetElement*}
%destructor opt_in_clause { delete $$; }
opt_in_clause(A) ::= IN in_target(S).                       { A = S; }
opt_in_clause(A) ::= .                                      { A = new SiftMonadSetElement(1, MAX_MONAD, nullptr, true); }

%type in_target {SiftMonadSetElement*}
%destructor in_target { delete $$; }
in_target(A) ::= monad_set_literal(S).                      { A = S; }
in_target(A) ::= ALL.                                       { A = new SiftMonadSetElement(1, MAX_MONAD, nullptr, true); }

%type opt_max_range {MaxRange*}
%destructor opt_max_range { delete $$; }
opt_max_range(A) ::= .                                      { A = new MaxRange(MAX_MONAD); }
opt_max_range(A) ::= WITH MAX RANGE MAX_M MONADS.           { A = new MaxRange(MAX_MONAD); }
opt_max_range(A) ::= WITH MAX RANGE INTEGER(T) MONADS.
    { A = new MaxRange(takeInteger(T, env, "a number of monads")); }
opt_max_range(A) ::= WITH MAX RANGE FEATURE feature_name(F) FROM OPEN_SQUARE_BRACKET
    object_type_name(N) CLOSE_SQUARE_BRACKET.               { A = new MaxRange(N, F); }

%type opt_returning {ReturningClause*}
%destructor opt_returning { delete $$; }
opt_returning(A) ::= .                                      { A = new ReturningClause(kFullSheaf, nullptr); }
opt_returning(A) ::= RETURNING FULL SHEAF.                  { A = new ReturningClause(kFullSheaf, nullptr); }
opt_returning(A) ::= RETURNING FLAT SHEAF.                  { A = new ReturningClause(kFlatSheaf, new StringList()); }
opt_returning(A) ::= RETURNING FLAT SHEAF ON object_type_names(L).
                                                            { A = new ReturningClause(kFlatSheaf, L); }

%type object_type_names {StringList*}
%destructor object_type_names { delete $$; }
object_type_names(A) ::= object_type_name(N).
    { std::unique_ptr<std::string> name(N); A = new StringList(); A->append(*name); }
object_type_names(A) ::= object_type_names(L) COMMA object_type_name(N).
    { std::unique_ptr<std::string> name(N); A = L; A->append(*name); }

%type where_clause {Topograph*}
%destructor where_clause { delete $$; }
where_clause(A) ::= WHERE query(Q).                         { A = Q; }

%type select_objects_at_statement {Statement*}
%destructor select_objects_at_statement { delete $$; }
select_objects_at_statement(A) ::= SELECT opt_objects AT monad_position(M) OPEN_SQUARE_BRACKET
    object_type_name(N) CLOSE_SQUARE_BRACKET.               { A = new SelectObjectsAtStatement(env, M, N); }

%type monad_position {monad_m}
monad_position(A) ::= MONAD EQUALS INTEGER(T).              { A = takeMonad(T, env); }

%type select_objects_having_monads_in_statement {Statement*}
%destructor select_objects_having_monads_in_statement { delete $$; }
select_objects_having_monads_in_statement(A) ::= SELECT OBJECTS HAVING MONADS IN
    monad_set_literal(S) OPEN_SQUARE_BRACKET object_type_target(N) CLOSE_SQUARE_BRACKET.
    { std::unique_ptr<std::string> name(N); A = new SelectObjectsHavingMonadsInStatement(env, S, *name); }

%type object_type_target {std::string*}
%destructor object_type_target { delete $$; }
object_type_target(A) ::= object_type_name_or_all(N).       { A = N; }

%type get_aggregate_features_statement {Statement*}
%destructor get_aggregate_features_statement { delete $$; }
get_aggregate_features_statement(A) ::= GET AGGREGATE FEATURES aggregate_features(L) FROM OBJECTS
    opt_in_clause(I) opt_using_monad_feature(F) OPEN_SQUARE_BRACKET object_type_name(N)
    opt_feature_constraints(C) CLOSE_SQUARE_BRACKET.
    { A = new GetAggregateFeaturesStatement(env, L, I, F, N, C); }

%type aggregate_features {AggregateFeature*}
%destructor aggregate_features { delete $$; }
aggregate_features(A) ::= aggregate_feature(F).             { A = F; }
aggregate_features(A) ::= aggregate_features(L) COMMA aggregate_feature(F).
                                                            { F->setNext(L); A = F; }

%type aggregate_feature {AggregateFeature*}
%destructor aggregate_feature { delete $$; }
aggregate_feature(A) ::= MIN OPEN_BRACKET feature_name(N) CLOSE_BRACKET.
                                                            { A = new AggregateFeature(kAFMin, N); }
aggregate_feature(A) ::= MAX OPEN_BRACKET feature_name(N) CLOSE_BRACKET.
                                                            { A = new AggregateFeature(kAFMax, N); }
aggregate_feature(A) ::= SUM OPEN_BRACKET feature_name(N) CLOSE_BRACKET.
                                                            { A = new AggregateFeature(kAFSum, N); }
aggregate_feature(A) ::= COUNT OPEN_BRACKET STAR CLOSE_BRACKET.
                                                            { A = new AggregateFeature(kAFCountStar); }
aggregate_feature(A) ::= COUNT OPEN_BRACKET counted_comparison(C) CLOSE_BRACKET.
                                                            { A = new AggregateFeature(kAFCountFeatureComparison, C); }

%type counted_comparison {FeatureComparison*}
%destructor counted_comparison { delete $$; }
counted_comparison(A) ::= feature_name(N) comparison_operator(O) comparison_value(V).
                                                            { A = new FeatureComparison(N, nullptr, O, V); }
counted_comparison(A) ::= feature_name(N) comparison_operator(O) OPEN_BRACKET identifier_list(L)
    CLOSE_BRACKET.                                          { A = new FeatureComparison(N, nullptr, O, L); }
counted_comparison(A) ::= feature_name(N) comparison_operator(O) OPEN_BRACKET integer_list(L)
    CLOSE_BRACKET.                                          { A = new FeatureComparison(N, nullptr, O, L); }

%type get_objects_having_monads_in_statement {Statement*}
%destructor get_objects_having_monads_in_statement { delete $$; }
get_objects_having_monads_in_statement(A) ::= GET OBJECTS HAVING MONADS IN in_target(S)
    opt_using_monad_feature(F) OPEN_SQUARE_BRACKET object_type_name(N) CLOSE_SQUARE_BRACKET.
    { A = new GetObjectsHavingMonadsInStatement(env, S, N, F); }
get_objects_having_monads_in_statement(A) ::= GET OBJECTS HAVING MONADS IN in_target(S)
    opt_using_monad_feature(F) OPEN_SQUARE_BRACKET object_type_name(N) GET ALL
    CLOSE_SQUARE_BRACKET.
    { A = new GetObjectsHavingMonadsInStatement(env, S, N, F, true); }
get_objects_having_monads_in_statement(A) ::= GET OBJECTS HAVING MONADS IN in_target(S)
    opt_using_monad_feature(F) OPEN_SQUARE_BRACKET object_type_name(N) GET feature_list(L)
    CLOSE_SQUARE_BRACKET.
    { A = new GetObjectsHavingMonadsInStatement(env, S, N, F, L); }

%type opt_using_monad_feature {std::string*}
%destructor opt_using_monad_feature { delete $$; }
opt_using_monad_feature(A) ::= USING MONAD FEATURE IDENTIFIER(T).  { A = takeText(T); }
opt_using_monad_feature(A) ::= USING MONAD FEATURE MONADS.  { A = new std::string("monads"); }
opt_using_monad_feature(A) ::= .                            { A = new std::string("monads"); }

%type select_object_types_statement {Statement*}
%destructor select_object_types_statement { delete $$; }
select_object_types_statement(A) ::= SELECT opt_object TYPES.  { A = new SelectObjectTypesStatement(env); }

%type select_features_statement {Statement*}
%destructor select_features_statement { delete $$; }
select_features_statement(A) ::= SELECT FEATURES FROM opt_object_type_keyword OPEN_SQUARE_BRACKET
    object_type_name(N) CLOSE_SQUARE_BRACKET.               { A = new SelectFeaturesStatement(env, N); }

%type get_set_from_feature_statement {Statement*}
%destructor get_set_from_feature_statement { delete $$; }
get_set_from_feature_statement(A) ::= GET SET FROM FEATURE feature_name(F) OPEN_SQUARE_BRACKET
    object_type_name(N) CLOSE_SQUARE_BRACKET.               { A = new GetSetFromFeatureStatement(env, F, N); }
opt_object_type_keyword ::= OBJECT TYPE.
opt_object_type_keyword ::= TYPE.
opt_object_type_keyword ::= .

%type select_enumerations_statement {Statement*}
%destructor select_enumerations_statement { delete $$; }
select_enumerations_statement(A) ::= SELECT ENUMERATIONS.   { A = new SelectEnumerationsStatement(env); }

%type select_enumeration_constants_statement {Statement*}
%destructor select_enumeration_constants_statement { delete $$; }
select_enumeration_constants_statement(A) ::= SELECT enumeration_keyword CONSTANTS FROM
    opt_enumeration_keyword enumeration_name(N).            { A = new SelectEnumerationConstantsStatement(env, N); }
opt_enumeration_keyword ::= ENUM.
opt_enumeration_keyword ::= ENUMERATION.
opt_enumeration_keyword ::= .

%type select_object_types_using_enumeration_statement {Statement*}
%destructor select_object_types_using_enumeration_statement { delete $$; }
select_object_types_using_enumeration_statement(A) ::= SELECT opt_object TYPES USING
    enumeration_keyword enumeration_name(N).                { A = new SelectObjectTypesUsingEnumerationStatement(env, N); }

%type select_min_m_statement {Statement*}
%destructor select_min_m_statement { delete $$; }
select_min_m_statement(A) ::= SELECT MIN_M.                 { A = new SelectMinMStatement(env); }

%type select_max_m_statement {Statement*}
%destructor select_max_m_statement { delete $$; }
select_max_m_statement(A) ::= SELECT MAX_M.                 { A = new SelectMaxMStatement(env); }

// ---- Topographic queries ----
//
// Binding comes from the layers alone: '*' binds to one block or bracketed block
// string, a sequence binds tighter than OR, and both nest to the right; in feature
// constraints NOT binds tightest, then AND, then OR, which nest to the left.

%type range_integer {int32_t}
range_integer(A) ::= INTEGER(T).                            { A = takeInteger(T, env, "a position"); }

%type opt_using_range {UsingRange*}
%destructor opt_using_range { delete $$; }
opt_using_range(A) ::= .                                    { A = nullptr; }
opt_using_range(A) ::= RANGE ALL.                           { A = nullptr; }
opt_using_range(A) ::= RANGE OPEN_BRACKET range_integer(S) COMMA range_integer(E) CLOSE_BRACKET.
                                                            { A = new UsingRange(S, E); }
opt_using_range(A) ::= RANGE OPEN_BRACKET range_integer(E) CLOSE_BRACKET.
                                                            { A = new UsingRange(0, E); }

%type query {Topograph*}
%destructor query { delete $$; }
query(A) ::= topograph(T).                                  { A = T; }

%type topograph {Topograph*}
%destructor topograph { delete $$; }
topograph(A) ::= blocks(B).                                 { A = new Topograph(B); }

%type blocks {Blocks*}
%destructor blocks { delete $$; }
blocks(A) ::= opt_using_range(R) block_string(S).           { A = new Blocks(S, R); }
blocks(A) ::= opt_using_range(R) unordered_group(G).        { A = new Blocks(G, R); }

%type block_string0 {BlockString0*}
%destructor block_string0 { delete $$; }
block_string0(A) ::= block(B).                              { A = new BlockString0(B); }
block_string0(A) ::= OPEN_SQUARE_BRACKET block_string(S) CLOSE_SQUARE_BRACKET.
                                                            { A = new BlockString0(S); }

%type block_string1 {BlockString1*}
%destructor block_string1 { delete $$; }
block_string1(A) ::= block_string0(B).                      { A = new BlockString1(B); }
block_string1(A) ::= block_string0(B) STAR opt_star_monad_set(S).  { A = new BlockString1(B, S); }

%type block_string2 {BlockString2*}
%destructor block_string2 { delete $$; }
block_string2(A) ::= block_string1(B).                      { A = new BlockString2(B); }
block_string2(A) ::= block_string1(B) block_string2(R).     { A = new BlockString2(B, R, false); }
block_string2(A) ::= block_string1(B) EXCLAMATION block_string2(R).
                                                            { A = new BlockString2(B, R, true); }

%type block_string {BlockString*}
%destructor block_string { delete $$; }
block_string(A) ::= block_string2(S).                       { A = new BlockString(S); }
block_string(A) ::= block_string2(S) OR block_string(R).    { A = new BlockString(S, R); }
notexist_keyword ::= NOTEXIST.
notexist_keyword ::= NOTEXISTS.

%type opt_object_reference {std::string*}
%destructor opt_object_reference { delete $$; }
opt_object_reference(A) ::= .                               { A = newTokenString("", 0); }
opt_object_reference(A) ::= AS object_reference_name(N).    { A = N; }

%type opt_mark {std::string*}
%destructor opt_mark { delete $$; }
opt_mark(A) ::= .                                           { A = nullptr; }
opt_mark(A) ::= MARK(T).                                    { A = takeText(T); }

%type object_reference_name {std::string*}
%destructor object_reference_name { delete $$; }
object_reference_name(A) ::= IDENTIFIER(T).                 { A = takeText(T); }

%type opt_retrieval {eRetrieval}
opt_retrieval(A) ::= .                                      { A = kRetrieve; }
opt_retrieval(A) ::= NORETRIEVE.                            { A = kNoRetrieve; }
opt_retrieval(A) ::= RETRIEVE.                              { A = kRetrieve; }
opt_retrieval(A) ::= FOCUS.                                 { A = kRetrieveFocus; }

%type opt_first_last {eFirstLast}
opt_first_last(A) ::= .                                     { A = kNoFirstLast; }
opt_first_last(A) ::= FIRST.                                { A = kFirst; }
opt_first_last(A) ::= LAST.                                 { A = kLast; }
opt_first_last(A) ::= FIRST AND LAST.                       { A = kFirstAndLast; }

%type opt_monad_set_relation {MonadSetRelationClause*}
%destructor opt_monad_set_relation { delete $$; }
opt_monad_set_relation(A) ::= monad_set_relation_operator(O) OPEN_BRACKET monad_set_name(N)
    COMMA universe_or_substrate(U) CLOSE_BRACKET.           { A = new MonadSetRelationClause(O, N, U); }
opt_monad_set_relation(A) ::= monad_set_relation_operator(O) OPEN_BRACKET
    universe_or_substrate(U) CLOSE_BRACKET.
    { A = new MonadSetRelationClause(O, nullptr, U); }
opt_monad_set_relation(A) ::= .
    { A = new MonadSetRelationClause(kPartOf, nullptr, kSubstrate); }

%type monad_set_relation_operator {eMonadSetRelationOperation}
monad_set_relation_operator(A) ::= PART_OF.                 { A = kPartOf; }
monad_set_relation_operator(A) ::= STARTS_IN.               { A = kStartsIn; }
monad_set_relation_operator(A) ::= OVERLAP.                 { A = kOverlap; }

%type universe_or_substrate {eUniverseOrSubstrate}
universe_or_substrate(A) ::= UNIVERSE.                      { A = kUniverse; }
universe_or_substrate(A) ::= SUBSTRATE.                     { A = kSubstrate; }

%type opt_feature_constraints {FFeatures*}
%destructor opt_feature_constraints { delete $$; }
opt_feature_constraints(A) ::= .                            { A = nullptr; }
opt_feature_constraints(A) ::= feature_constraints(C).      { A = C; }

%type feature_constraints {FFeatures*}
%destructor feature_constraints { delete $$; }
feature_constraints(A) ::= feature_term(T).                 { A = new FFeatures(T); }
feature_constraints(A) ::= feature_constraints(L) OR feature_term(T).  { A = new FFeatures(L, T); }

%type feature_term {FTerm*}
%destructor feature_term { delete $$; }
feature_term(A) ::= feature_factor(F).                      { A = new FTerm(F); }
feature_term(A) ::= feature_term(L) AND feature_factor(F).  { A = new FTerm(L, F); }

%type feature_factor {FFactor*}
%destructor feature_factor { delete $$; }
feature_factor(A) ::= NOT feature_factor(F).                { A = new FFactor(F); }
feature_factor(A) ::= OPEN_BRACKET feature_constraints(C) CLOSE_BRACKET.  { A = new FFactor(C); }
feature_factor(A) ::= feature_comparison(C).                { A = new FFactor(C); }

%type feature_comparison {FeatureComparison*}
%destructor feature_comparison { delete $$; }
feature_comparison(A) ::= feature_name(N) comparison_operator(O) comparison_value(V).
                                                            { A = new FeatureComparison(N, nullptr, O, V); }
feature_comparison(A) ::= feature_with_parameter(F) comparison_operator(O) comparison_value(V).
    { A = new FeatureComparison(F->name.release(), F->parameter.release(), O, V); delete F; }
feature_comparison(A) ::= feature_name(N) EQUALS OPEN_BRACKET CLOSE_BRACKET.
                                                            { A = new FeatureComparison(N, nullptr, kEqual, new IntegerList()); }
feature_comparison(A) ::= feature_name(N) EQUALS OPEN_BRACKET identifier_list(L) CLOSE_BRACKET.
                                                            { A = new FeatureComparison(N, nullptr, kEqual, L); }
feature_comparison(A) ::= feature_name(N) EQUALS OPEN_BRACKET integer_list(L) CLOSE_BRACKET.
                                                            { A = new FeatureComparison(N, nullptr, kEqual, L); }
feature_comparison(A) ::= feature_name(N) IN OPEN_BRACKET identifier_list(L) CLOSE_BRACKET.
                                                            { A = new FeatureComparison(N, nullptr, kIn, L); }
feature_comparison(A) ::= feature_name(N) IN OPEN_BRACKET integer_list(L) CLOSE_BRACKET.
                                                            { A = new FeatureComparison(N, nullptr, kIn, L); }
feature_comparison(A) ::= feature_with_parameter(F) IN OPEN_BRACKET integer_list(L) CLOSE_BRACKET.
    { A = new FeatureComparison(F->name.release(), F->parameter.release(), kIn, L); delete F; }
feature_comparison(A) ::= feature_name(N) IN object_reference_usage(U).
                                                            { A = new FeatureComparison(N, nullptr, kIn, new Value(U)); }
feature_comparison(A) ::= feature_with_parameter(F) IN object_reference_usage(U).
    { A = new FeatureComparison(F->name.release(), F->parameter.release(), kIn, new Value(U)); delete F; }

%type feature_with_parameter {FeatureWithParameter*}
%destructor feature_with_parameter { delete $$; }
feature_with_parameter(A) ::= feature_name(N) OPEN_BRACKET feature_name(P) CLOSE_BRACKET.
    { A = new FeatureWithParameter(); A->name.reset(N); A->parameter.reset(P); }

%type comparison_operator {eComparisonOp}
comparison_operator(A) ::= EQUALS.                          { A = kEqual; }
comparison_operator(A) ::= LESS_THAN.                       { A = kLessThan; }
comparison_operator(A) ::= GREATER_THAN.                    { A = kGreaterThan; }
comparison_operator(A) ::= NOT_EQUAL.                       { A = kNotEqual; }
comparison_operator(A) ::= LESS_THAN_OR_EQUAL.              { A = kLessThanOrEqual; }
comparison_operator(A) ::= GREATER_THAN_OR_EQUAL.           { A = kGreaterThanOrEqual; }
comparison_operator(A) ::= TILDE.                           { A = kTilde; }
comparison_operator(A) ::= NOT_TILDE.                       { A = kNotTilde; }
comparison_operator(A) ::= HAS.                             { A = kHas; }

%type comparison_value {Value*}
%destructor comparison_value { delete $$; }
comparison_value(A) ::= enum_constant(N).                   { A = new Value(N, kValEnumConst); }
comparison_value(A) ::= signed_integer(V).                  { A = new Value(V); }
comparison_value(A) ::= STRING(T).                          { A = new Value(takeText(T), kValString); }
comparison_value(A) ::= object_reference_usage(U).          { A = new Value(U); }

%type enum_constant {std::string*}
%destructor enum_constant { delete $$; }
enum_constant(A) ::= IDENTIFIER(T).                         { A = takeText(T); }

%type object_reference_usage {ObjectReferenceUsage*}
%destructor object_reference_usage { delete $$; }
object_reference_usage(A) ::= object_reference_name(R) DOT feature_name(N).
                                                            { A = new ObjectReferenceUsage(R, N, nullptr); }
object_reference_usage(A) ::= object_reference_name(R) DOT feature_with_parameter(F).
    { A = new ObjectReferenceUsage(R, F->name.release(), F->parameter.release()); delete F; }

%type opt_inner_blocks {Blocks*}
%destructor opt_inner_blocks { delete $$; }
opt_inner_blocks(A) ::= .                                   { A = nullptr; }
opt_inner_blocks(A) ::= blocks(B).                          { A = B; }

%type block {Block*}
%destructor block { delete $$; }
block(A) ::= object_block(B).                               { A = new Block(B); }
block(A) ::= power_block(B).                                { A = new Block(B); }
block(A) ::= opt_gap_block(B).                              { A = new Block(B); }
block(A) ::= gap_block(B).                                  { A = new Block(B); }
block(A) ::= notexist_object_block(B).                      { A = new Block(B); }

%type unordered_group {UnorderedGroup*}
%destructor unordered_group { delete $$; }
unordered_group(A) ::= OPEN_SQUARE_BRACKET UNORDEREDGROUP object_block_list(L)
    CLOSE_SQUARE_BRACKET.                                   { A = new UnorderedGroup(L); }

%type object_block_list {ObjectBlockList*}
%destructor object_block_list { delete $$; }
object_block_list(A) ::= object_block(B).                   { A = new ObjectBlockList(nullptr, B); }
object_block_list(A) ::= object_block_list(L) object_block(B).  { A = new ObjectBlockList(L, B); }

%type opt_star_monad_set {SiftMonadSetElement*}
%destructor opt_star_monad_set { delete $$; }
opt_star_monad_set(A) ::= .                                 { A = new SiftMonadSetElement(0, MAX_MONAD, nullptr, true); }
opt_star_monad_set(A) ::= monad_set_literal(S).             { A = S; }

%type opt_gap_block {OptGapBlock*}
%destructor opt_gap_block { delete $$; }
opt_gap_block(A) ::= OPEN_SQUARE_BRACKET GAP_OPTIONAL opt_mark(M) opt_gap_retrieval(R)
    opt_inner_blocks(I) CLOSE_SQUARE_BRACKET.               { A = new OptGapBlock(R, M, I); }

%type opt_gap_retrieval {eRetrieval}
opt_gap_retrieval(A) ::= .                                  { A = kNoRetrieve; }
opt_gap_retrieval(A) ::= NORETRIEVE.                        { A = kNoRetrieve; }
opt_gap_retrieval(A) ::= RETRIEVE.                          { A = kRetrieve; }
opt_gap_retrieval(A) ::= FOCUS.                             { A = kRetrieveFocus; }

%type gap_block {GapBlock*}
%destructor gap_block { delete $$; }
gap_block(A) ::= OPEN_SQUARE_BRACKET GAP opt_mark(M) opt_gap_retrieval(R) opt_inner_blocks(I)
    CLOSE_SQUARE_BRACKET.                                   { A = new GapBlock(R, M, I); }

%type opt_get_features {FeatureListItem*}
%destructor opt_get_features { delete $$; }
opt_get_features(A) ::= GET feature_list(L).                { A = L; }
opt_get_features(A) ::= .                                   { A = nullptr; }

%type object_block {ObjectBlock*}
%destructor object_block { delete $$; }
object_block(A) ::= OPEN_SQUARE_BRACKET object_type_name(N) opt_mark(M) opt_object_reference(R)
    opt_retrieval(E) opt_first_last(F) opt_monad_set_relation(S) opt_feature_constraints(C)
    opt_get_features(G) opt_inner_blocks(I) CLOSE_SQUARE_BRACKET.
    { A = new ObjectBlock(N, M, R, E, F, S, C, G, I, false); }

%type notexist_object_block {ObjectBlock*}
%destructor notexist_object_block { delete $$; }
notexist_object_block(A) ::= notexist_keyword OPEN_SQUARE_BRACKET object_type_name(N) opt_mark(M)
    opt_object_reference(R) opt_retrieval(E) opt_first_last(F) opt_monad_set_relation(S)
    opt_feature_constraints(C) opt_get_features(G) opt_inner_blocks(I) CLOSE_SQUARE_BRACKET.
    { A = new ObjectBlock(N, M, R, E, F, S, C, G, I, true); }

%type power_block {Power*}
%destructor power_block { delete $$; }
power_block(A) ::= DOTDOT opt_power_limit(L).               { A = new Power(L); }
power_block(A) ::= DOTDOT BETWEEN power_integer(L) AND power_integer(H).  { A = new Power(L, H); }

%type opt_power_limit {monad_m}
opt_power_limit(A) ::= .                                    { A = MAX_MONAD; }
// "< n" takes at most n - 1 monads, so n may be one more than any count.
opt_power_limit(A) ::= LESS_THAN INTEGER(T).
    { A = static_cast<monad_m>(takeNumber(T, env, kLargestInteger + 1, "a number of monads") - 1); }
opt_power_limit(A) ::= LESS_THAN_OR_EQUAL power_integer(N). { A = N; }

%type power_integer {monad_m}
power_integer(A) ::= INTEGER(T).                            { A = takeInteger(T, env, "a number of monads"); }

%type quit_statement {Statement*}
%destructor quit_statement { delete $$; }
quit_statement(A) ::= QUIT.                                 { A = new QuitStatement(env); }
