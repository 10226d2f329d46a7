#pragma once

// Marks the plug-in's one exported function; everything else stays hidden.
#ifdef _WIN32
#define ALARMING_EXPORT __declspec(dllexport)
#else
#define ALARMING_EXPORT __attribute__((visibility("default")))
#endif
