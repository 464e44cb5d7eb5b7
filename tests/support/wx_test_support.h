// Support for tests that start the toolkit (see wx_test_main.cpp): a failed toolkit
// assertion fails the running test unless an ExpectWxAssert scope expects it.
#ifndef TESTS_SUPPORT_WX_TEST_SUPPORT_H
#define TESTS_SUPPORT_WX_TEST_SUPPORT_H

#include <string>
#include <vector>

// While it lives, toolkit assertions are collected instead of failing the test.
class ExpectWxAssert {
 public:
  ExpectWxAssert();
  ~ExpectWxAssert();
  ExpectWxAssert(const ExpectWxAssert&) = delete;
  ExpectWxAssert& operator=(const ExpectWxAssert&) = delete;

  // The messages of the assertions that failed in the scope, in order.
  const std::vector<std::string>& messages() const { return m_messages; }
  void record(const std::string& message) { m_messages.push_back(message); }

 private:
  ExpectWxAssert* m_outer;
  std::vector<std::string> m_messages;
};

// The folder beside the test program where tests leave the pictures they render,
// created on demand.
std::string testArtifactFolder();

#endif  // TESTS_SUPPORT_WX_TEST_SUPPORT_H
