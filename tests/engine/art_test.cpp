/*
 * Checks that an index of valid JSON but the wrong shape is refused with one exact message that
 * holds the file's path.
 */
#include "support/game.h"

namespace tests {
namespace {

using namespace testing;

TEST(Art, AnIndexOfTheWrongShapeIsOurOwnLineThatNamesIt) {
  // The faults go inwards: no object, no pages, pages that are no list, a file name that is a
  // number.
  for (const char* text : {"[]", "{}", R"({"pages": 5})", R"({"pages": [{"file": 1}]})"}) {
    const TempFolder folder;
    folder.write(std::string(Art::kIndexFile), text);
    const auto read = [&folder] { const Art art(folder.path()); };
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(
                          StrEq(folder.path() + "/art.json is missing or damaged: it is not an index of the art")))
        << text;
  }
}

}  // namespace
}  // namespace tests
