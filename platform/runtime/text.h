#pragma once

#include <QString>

namespace rt {

// Comparison methods of StrComp, InStr, InStrRev, Replace, Like and the comparison operators.
enum class CompareMethod { Binary = 0, Text = 1 };

// StrComp: -1, 0 or 1. Binary compares the UTF-16 code units; Text ignores case and orders letters as the
// Spanish settings do (accented vowels beside their plain vowel, "ñ" after "n").
int StrComp(const QString& a, const QString& b, CompareMethod method = CompareMethod::Binary);

// Positions count from 1, as in the original. A start below 1 or a negative length raises 5.
QString Mid(const QString& s, qsizetype start);
QString Mid(const QString& s, qsizetype start, qsizetype length);
QString Left(const QString& s, qsizetype length);
QString Right(const QString& s, qsizetype length);
// Trimming removes blanks (code 32) only, never tabs or other white space.
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Trim(const QString& s);
qsizetype Len(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);
QString Space(qsizetype count);
// String(count, character): `count` copies of the character (a code 0 to 255 in code page 1252, or the first
// character of a text; an empty text raises 5).
QString String(qsizetype count, int code);
QString String(qsizetype count, const QString& character);

// InStr: the position of `find` in `s` from `start`, or 0. An empty `find` gives `start` (0 past the end).
qsizetype InStr(const QString& s, const QString& find, CompareMethod method = CompareMethod::Binary);
qsizetype InStr(qsizetype start, const QString& s, const QString& find,
                CompareMethod method = CompareMethod::Binary);
// InStrRev: the last position of `find` that ends at or before `start` (-1: the end of `s`), or 0.
qsizetype InStrRev(const QString& s, const QString& find, qsizetype start = -1,
                   CompareMethod method = CompareMethod::Binary);
// Replace: the text from `start` on (the part before it is dropped, as in the original), with up to `count`
// occurrences (-1: all) of `find` replaced.
QString Replace(const QString& s, const QString& find, const QString& with, qsizetype start = 1,
                qsizetype count = -1, CompareMethod method = CompareMethod::Binary);

// Asc: code-page 1252 code of the first character (a character outside the code page gives 63, "?");
// an empty text raises 5. Chr: the character of a code 0 to 255 in code page 1252; other codes raise 5.
int Asc(const QString& s);
QString Chr(int code);
// AscW / ChrW: UTF-16 code units.
int AscW(const QString& s);
QString ChrW(int code);

// Like: "*" any run, "?" any one character, "#" one digit, "[a-z]" and "[!a-z]" character lists.
// A malformed list ("[" without "]") raises 93.
bool Like(const QString& s, const QString& pattern, CompareMethod method = CompareMethod::Binary);

// LSet / RSet into a fixed width: left-aligned padded with blanks, or right-aligned; a longer text keeps its
// first `width` characters in both cases.
QString LSet(const QString& s, qsizetype width);
QString RSet(const QString& s, qsizetype width);

} // namespace rt
