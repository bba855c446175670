#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits one register line into its columns. Blanks are the bytes 1..32; a column is either
// quoted with double quotes (a doubled quote inside stands for one; an unclosed quote runs to
// the end of the line) or runs up to the next blank or comma.
std::vector<std::string> SplitColumns(std::string_view line);

// The same without copying: the columns are views into the line, or into scratch for the few
// quoted columns whose doubled quotes had to be undone. Both buffers are reused between lines.
void SplitColumns(std::string_view line, std::vector<std::string_view>& columns, std::string& scratch);
