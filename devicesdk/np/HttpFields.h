#pragma once
// Reading the camera's answers: single fields of the raw text and the CGI answer format of lines
// "var name=value;". Pure functions over text; CHttpSocket applies them to its last reply.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// ASCII comparison without regard to case, as HTTP names and tokens are compared.
bool equalsNoCase(std::string_view a, std::string_view b);

// The decimal number of the three characters at bytes 9 to 11 of a reply ("HTTP/1.1 200 ..."),
// or 0 when the text is shorter or they are not all digits.
int HttpStatusOfText(const char* text, size_t len);

// Looks for name in the text's lines (split at CR and LF, empty lines skipped). The first line
// where name occurs with an "=" after it (and at least three characters from the name on) gives
// the value: when the rest of the line past name and one character holds a quote followed by a
// comma, the text from two characters past name up to that pair (header style: name="value",);
// otherwise the rest of the line past name and "=", cut at its last ";" (CGI style). Single quotes
// around a value are kept. The value is copied into out, cut to outSize - 1 characters.
// Returns 0 value found, 1 name found but in no usable line (out unchanged), -1 name absent.
int GetFieldText(const char* text, size_t len, const char* name, char* out, size_t outSize);

// Parses "var name=value;" pairs (see the loop in the source for the exact rules) into map,
// which is cleared first; a name seen again keeps its first value. Returns the number of pairs
// read, repeated names included.
int ParseCGIText(const char* text, size_t len, std::map<std::string, std::string>* map);

// Overwrite tab, line feed, space and single quote with NUL while moving forward from position
// (at most up to end) or backward (at most down to begin); return where they stopped.
char* pri_trimLeft(char* position, char* end);
char* pri_trimRight(char* position, char* begin);
