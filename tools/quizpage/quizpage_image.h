// quizpage --image: the memory file an "imgfs:" location makes.
#ifndef TOOLS_QUIZPAGE_QUIZPAGE_IMAGE_H_
#define TOOLS_QUIZPAGE_QUIZPAGE_IMAGE_H_

#include <string>
#include <vector>

// arguments: LOCATION OUT. Writes the memory file of the location (a BMP for a drawn
// word, the stored picture for a picture) to OUT; 0 when written, 1 when there is no
// such picture or it cannot be written, 2 for wrong arguments.
int runImage(const std::vector<std::string>& arguments);

#endif  // TOOLS_QUIZPAGE_QUIZPAGE_IMAGE_H_
