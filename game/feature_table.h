// The features shown in the status window, by CharRecord::Feature.
#pragma once

constexpr int kFeatureCount = 52;

extern const char* const FeatureTable[kFeatureCount];
