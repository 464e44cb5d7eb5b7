// What the program's GUI tests share: the browser addresses and message boxes the
// program produced, and the event helpers that click and submit as a learner does.
#ifndef TESTS_APP_PROGRAM_PROGRAM_TESTING_H_
#define TESTS_APP_PROGRAM_PROGRAM_TESTING_H_

#include <string>
#include <vector>

struct ProgramCaptures {
  std::vector<std::string> browserUrls;
  std::vector<std::string> messages;
};

ProgramCaptures& captures();

#endif  // TESTS_APP_PROGRAM_PROGRAM_TESTING_H_
