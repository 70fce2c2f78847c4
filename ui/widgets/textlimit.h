#pragma once
// How much text a field and a list's text part take: all of it. Qt's line edits keep only
// 32767 characters unless told otherwise, so a long paste would be cut and then read as a
// different number (32767 blanks and then "7" would read as blanks only).
//
//   field->setMaxLength(kWholeText);

#include <limits>

namespace tarvola {

inline constexpr int kWholeText = std::numeric_limits<int>::max();

}  // namespace tarvola
