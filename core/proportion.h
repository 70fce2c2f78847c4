#pragma once
// The proportion page: if P3 percent is P1, what is P2 percent? P1 × P2 ÷ P3, in single
// precision, so the result shows a single-precision number's digits:
//   Proportion("1", "1", "3", ',')  == 0.333333343267441f  (not 1/3 to double precision)
//   Proportion("16777217", "1", "1", ',') == 16777216.0f   (the term does not fit a float)
//   Proportion("", "abc", "1", ',') == std::nullopt        (P2 is never read)
//   Proportion("5", "5", "0", ',')  throws EZeroDivide;  ("0", "5", "0") throws EInvalidOp
// The window writes FormatFloat(RoundFormat, *result) (the float widened to double), or an
// empty text for nullopt.

#include <optional>
#include <string_view>

#include "core/fparith.h"

namespace tarvola {

// A term read from its field, rounded to single precision: EOverflow beyond about 3.4E38;
// a magnitude below about 7E-46 becomes 0 without an error.
float ProportionTerm(Extended parsed);

// q = (p1 × p2) ÷ p3 in extended, rounded to single. p3 == 0 raises EZeroDivide, or
// EInvalidOp when p1 × p2 is 0 too; a quotient beyond the single range raises EOverflow,
// one too small for it becomes 0 or subnormal silently.
float ProportionOf(float p1, float p2, float p3);

// The page's pass: each field in the order P1, P2, P3 is tested for empty text and, if not
// empty, read (StrToFloat) and rounded (ProportionTerm) before the next field is looked at;
// the first empty field ends the pass with nullopt, so a later field is never read.
std::optional<float> Proportion(std::string_view p1, std::string_view p2, std::string_view p3,
                                char decimalSeparator);

}  // namespace tarvola
