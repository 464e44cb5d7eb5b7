// ScriptedRandom: the quiz engine's random source replaced, for one test, by a list
// of draws; the rand source comes back when it goes.
#ifndef SCRIPTED_RANDOM_H_
#define SCRIPTED_RANDOM_H_

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "quiz/quiz_utils.h"

class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : m_state(std::make_shared<State>()) {
    m_state->draws = std::move(draws);
    std::shared_ptr<State> state = m_state;
    setRandomSource([state] {
      if (state->used >= state->draws.size()) {
        ADD_FAILURE() << "more draws than scripted";
        return 0;
      }
      return state->draws[state->used++];
    });
  }
  ~ScriptedRandom() { setRandomSource(nullptr); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  size_t used() const { return m_state->used; }

 private:
  struct State {
    std::vector<int> draws;
    size_t used = 0;
  };
  std::shared_ptr<State> m_state;
};

#endif  // SCRIPTED_RANDOM_H_
