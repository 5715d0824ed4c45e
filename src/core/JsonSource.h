// The text of a JSON document as a person wrote it: where a value stands in it, and the slips a hand-written file
// forgives. Neither parses the document as a whole; both take the text as it is, valid or not.
#pragma once

#include <QByteArray>
#include <span>
#include <vector>

// The line, counted from 1, on which the value stands that `path` leads to: at each level the index of an element, or
// of a member in the order written. The line where the walk stops when the path leads nowhere.
int LineOfValue(const QByteArray& utf8, std::span<const size_t> path);

// Blanks each comma that stands just before a closing bracket, outside texts, and gives the lines where it stood.
// Lines and places of everything else stay as they were.
std::vector<int> BlankTrailingCommas(QByteArray& utf8);
