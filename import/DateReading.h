#pragma once

#include <string>
#include <string_view>

// How a date of death written in one column becomes the register's month, day and year.
//
// A text of three blank-separated parts whose last part holds a digit or is only dashes or question
// marks ("Jan 5 1893", "--- 5 1903", "Jan  1893" with the day empty between two blanks) gives the three
// parts as written, as the register itself writes them, unless it is plainly a day before a month name
// ("5 Jan 1893"), a day followed by a comma ("Jan 5, 1893") or "about" and a date ("abt Jan 1890"),
// which are read as below.
//
// Otherwise the text is read as a date: M/D/Y, M-D-Y, M.D.Y (D/M/Y with dayFirst), Y-M-D (a four-digit
// year first), D Mon Y, Mon D Y, Mon D, Y, Month D, Y, Mon Y, Month Y and Y. Mon is a month's English
// name, its first three letters or "Sept", in any case, with an optional "."; a day may carry "st",
// "nd", "rd" or "th". A year is two or four digits, as written, with or without a "?" after it, or four
// characters with unknown digits at the end ("18??", "189-"). "abt", "about", "c.", "ca." or "circa"
// before a date puts "?" after its year. The month goes in as its English three-letter name, the day as
// digits without a leading zero, the year as written.
//
// A text that reads as none of these goes whole into the month; the day and year stay empty.
namespace transcription {

struct DeathDate {
    std::string month, day, year;
    bool read = true; // false: the text read as no date (an empty text reads as an empty date)
};

DeathDate readDeathDate(std::string_view text, bool dayFirst);

// Whether a text reads as a date, for guessing which column holds the dates of death: a number of fewer
// than four digits alone (a line or an age) is none, and three parts as written are one when the first
// stands for a month (a name, dashes, question marks, digits, Thanksgiving).
bool looksLikeDate(std::string_view text, bool dayFirst);

} // namespace transcription
