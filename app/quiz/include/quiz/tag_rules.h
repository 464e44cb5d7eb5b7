// The rules that read tags. A tag is a part-of-speech code followed by one
// fixed-width field per category of that part of speech (the field is as wide as the
// category's first value; a field of "-" only has no value). A colon tag is a tag
// with ":" before and after it; a tag list text joins tags with ":" and has ":" at
// both ends.
//
// Lookups of the content document throw TagsException; a tag too short for its code
// and fields stops with std::out_of_range.
#ifndef TAG_RULES_H_
#define TAG_RULES_H_

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

// The part-of-speech code of text (one or more colon tags): the first rule of the
// language's table whose ":" + prefix occurs anywhere in text.
std::string getPosFromTags(const std::string& language, const std::string& text);
// The part of speech's name followed by ", " and the name of each field that has a
// value.
std::string describeTag(const std::string& language, const std::string& tag);
// The length of a tag of the part of speech code, without colons: the code and one
// field per category of its "tag_sequence".
size_t tagLength(const std::string& language, const std::string& code);
// The colon tags of the form's tag list text, in order.
std::vector<std::string> getCorrectTags(const std::string& language, const std::string& form_id);
// tag with the characters its code covers replaced by the code.
std::string normaliseTag(const std::string& language, const std::string& tag);
// The maximal runs between "|"; the whole text when it holds nothing else.
std::list<std::string> splitPatternAlternatives(const std::string& pattern);
// The forms of the lemma (in key order) whose tag list text expression matches
// somewhere.
std::list<std::string> findFormsOfLemma(const std::string& language, const std::string& expression,
                                        int32_t lemma_id);

// What a question shows of a form is its spelling: an analysis is true of what the
// learner sees when it is true of the form or of another form written alike
// (getFormsWrittenAlike), quis's quem beside the interrogative adjective's. Holds
// the normal tags of all of them.
class SpellingAnalyses {
 public:
  // Throws what getCorrectTags and getFormsWrittenAlike throw.
  SpellingAnalyses(const std::string& language, const std::string& form_id);
  // True when tag (a normal colon tag) says nothing that one of the analyses does not:
  // it has that analysis's part of speech and length, each of its fields is without a
  // value or holds that analysis's, and what follows the fields is the same. Throws
  // what getPosFromTags and the tag structure's lookups throw.
  bool admits(const std::string& tag) const;

 private:
  std::string m_language;
  std::set<std::string> m_tags;
  std::map<std::string, std::vector<std::string>> m_byCode;  // the tags of each code
};

// The tags of a tag list text without their colons: the text without its first and
// last character, split at ":". Throws std::out_of_range for an empty text.
std::vector<std::string> splitTagList(const std::string& tag_list);

#endif  // TAG_RULES_H_
