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
#include <memory>
#include <string>

#include "sift_execute.h"
#include "sift_execution_environment.h"
#include "sift_parser_engine.h"
#include "sift_scanner.h"
#include "sift_statement.h"
#include "token.h"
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

%type statement {Statement*}
%destructor statement { delete $$; }
%type quit_statement {Statement*}
%destructor quit_statement { delete $$; }

// Reduced only at the end of the input, so that nothing may follow GO.
input ::= statement(S) GO.                         { pEnv->m_pStatement.reset(S); }

statement(A) ::= quit_statement(S).                { A = S; }

quit_statement(A) ::= QUIT.                        { A = new QuitStatement(pEnv); }
