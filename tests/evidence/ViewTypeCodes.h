#pragma once

// A data type code for each of the page's views: analog, Boolean, bit array,
// default; the tests that must reach every view take their rows from it.
inline constexpr int viewTypeCodes[] = {1, 10, 13, 11};
