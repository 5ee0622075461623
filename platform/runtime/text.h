#pragma once

#include <QString>

namespace rt {

// Comparison methods of StrComp, InStr, Replace and the comparison operators.
enum class CompareMethod { Binary = 0, Text = 1 };

// StrComp: -1, 0 or 1. Binary compares the UTF-16 code units; Text ignores case and orders letters as the
// Spanish settings do (accented vowels beside their plain vowel, "ñ" after "n").
int StrComp(const QString& a, const QString& b, CompareMethod method = CompareMethod::Binary);

} // namespace rt
