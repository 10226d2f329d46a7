#pragma once

// What every fuzzer shares: an invariant that fails stops the run, and the
// property keys of the page's alarms to build inputs from.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdlib>

namespace fuzzing {

// libFuzzer saves the input that makes a target abort.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The key prefixes of every alarm of every table, and the field suffixes.
inline const char *const prefixes[] = {"Alarming:HiHi",    "Alarming:Hi",      "Alarming:Lo",
                                       "Alarming:LoLo",    "Alarming:Status",  "Alarming:ROC",
                                       "Alarming:Boolean", "Alarming:BitArray"};
inline const char *const suffixes[] = {
    ":Enabled", ":Priority", ":Name",      ":AckType", ":Area",    ":Description", ":AllowLog",
    ":Limit",   ":Deadband", ":ROCChange", ":ROCTime", ":AlarmOn", ":InvertMask",  ":SelectMask"};

template <std::size_t n>
const char *oneOf(FuzzedDataProvider &input, const char *const (&list)[n])
{
    return list[input.ConsumeIntegralInRange<std::size_t>(0, n - 1)];
}

} // namespace fuzzing
