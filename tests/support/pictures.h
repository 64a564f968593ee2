#pragma once

#include <string>

namespace tests {

/// How far two pictures of one size are apart, by the largest difference of a channel at each pixel (0 to 255).
struct Difference {
  double mean = 0;
  double farShare = 0;  // of the pixels, those that differ by more than filtering does at an edge
};

/// Between two PNG files of one size. Throws if they are not.
Difference differenceOf(const std::string& fileA, const std::string& fileB);

}  // namespace tests
