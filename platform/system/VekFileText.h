// Reads a whole text file of the data the platform loads (catalogs): a file that is missing, is no regular file
// (a directory) or cannot be read to its end is an error, never an empty text.
//   VekReadFileText(path, text, why)   true with the file's bytes in text; false with why set and text untouched
#pragma once
#include <string>

bool VekReadFileText(const std::string& path, std::string& text, std::string& why);
