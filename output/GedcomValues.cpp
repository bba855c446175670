/*
 * Turns register bytes into the text of GEDCOM lines, and reads written dates, death keys, ages
 * and names into the values put there. Raw bytes go through cleanText first: the date readers
 * split at the plain space alone and so count on its output. deathDate fills a DeathDate, and
 * showsWrittenDate later reads the written words afresh and compares them with the parts it shows.
 * Between calls nothing is kept but a constant table of byte classes. What cleanText returns is a
 * view into its argument or into the caller's scratch string, so both must outlive its use.
 */
#include "GedcomValues.h"

#include "Cp1252.h"
#include "TextRoutines.h"

#include <array>
#include <charconv>
#include <vector>

namespace gedcom {

namespace {

constexpr std::array<std::string_view, 12> MonthTags = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> MonthNames = {"january",   "february", "march",    "april",
                                                         "may",       "june",     "july",     "august",
                                                         "september", "october",  "november", "december"};

using readings::numberOf;

// 1 to 12 for a month word, 0 for none.
int monthOf(std::string_view word) {
    // One period is dropped and no more: "Jan." gives 1, while "Jan.." keeps a period and gives 0.
    if (word.ends_with('.'))
        word.remove_suffix(1);
    // The upper bound keeps the copy below inside its nine bytes; "september" fills them exactly.
    if (word.size() < 3 || word.size() > 9)
        return 0;
    char lower[9];
    for (std::size_t i = 0; i < word.size(); ++i)
        lower[i] = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    const std::string_view w(lower, word.size());
    // The one abbreviation of four letters that is taken. Other words must be a whole name or its
    // first three letters, so "janu" gives 0.
    if (w == "sept")
        return 9;
    for (std::size_t m = 0; m < MonthNames.size(); ++m)
        if (w == MonthNames[m] || w == MonthNames[m].substr(0, 3))
            return static_cast<int>(m) + 1;
    return 0;
}

// A day number (not yet checked against its month), 0 for none.
int dayOf(std::string_view word) {
    if (word.ends_with(','))
        word.remove_suffix(1);
    const int d = numberOf(word, 2);
    // A failed reading and a written zero both become 0, which readDateWords takes for no day.
    return d > 0 ? d : 0;
}

int yearOf(std::string_view word) {
    // The length is tested first, so "189" and "18935" get -1 and end as 0, the mark for no year.
    const int y = word.size() == 4 ? numberOf(word, 4) : -1;
    return y >= 1000 ? y : 0;
}

// The words of a date: at most three, separated by blanks, those of dashes only left out when asked.
struct DateWords {
    // Views into the text that was split, good only while that text lives.
    std::array<std::string_view, 3> words;
    std::size_t count = 0;
    bool tooMany = false;
};

DateWords dateWordsOf(std::string_view text, bool withoutDashes) {
    DateWords d;
    std::size_t start = 0;
    while (start < text.size()) {
        // Two blanks in a row give an empty word, which the test below skips.
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (!word.empty() && !(withoutDashes && word.find_first_not_of('-') == std::string_view::npos)) {
            // A fourth word marks the whole text as unreadable instead of being cut off: "Jan 5
            // 1893 or" must not pass for Jan 5 1893.
            if (d.count == d.words.size()) {
                d.tooMany = true;
                return d;
            }
            d.words[d.count++] = word;
        }
        // When the last word ends the text, this puts start past its size and ends the loop.
        start = end + 1;
    }
    return d;
}

// The number of words picks the form: a year, a month and year, or a full date. A form that fails
// leaves the year at 0 or is refused at once, so a caller gets a date with a year or nothing.
std::optional<readings::Date> readDateWords(const DateWords& w) {
    readings::Date d;
    if (w.tooMany)
        return std::nullopt;
    if (w.count == 1) {
        d.year = yearOf(w.words[0]);
    } else if (w.count == 2) {
        d.month = monthOf(w.words[0]);
        // Without a month word the year is not read either: "5 1903" gives no date rather than
        // 1903.
        d.year = d.month > 0 ? yearOf(w.words[1]) : 0;
    } else if (w.count == 3) {
        d.year = yearOf(w.words[2]);
        d.month = monthOf(w.words[0]);
        d.day = dayOf(w.words[1]);
        // For "5 Jan 1893" the first word is no month, so the two words change places: month 1,
        // day 5.
        if (d.month == 0) { // day first
            d.month = monthOf(w.words[1]);
            d.day = dayOf(w.words[0]);
        }
        // Needs year and month both read before it, since the length of February depends on the
        // year: "29 Feb 1893" is refused.
        if (d.month == 0 || d.day == 0 || d.day > readings::daysInMonth(d.year, d.month))
            return std::nullopt;
    }
    if (d.year == 0)
        return std::nullopt;
    return d;
}

void appendPart(std::string& out, std::string_view part) {
    if (part.empty())
        return;
    // The blank goes in only between two parts that hold something, so skipped parts leave no
    // double or trailing blank.
    if (!out.empty())
        out.push_back(' ');
    out.append(part);
}

} // namespace

namespace {

// What cleaning does with each byte.
enum ByteClass : unsigned char {
    // Plain and Dash must stay the first two values: cleanText tests c <= Dash to find bytes that
    // need no change.
    Plain,    // printable ASCII but the dash: kept, and the text is given
    Dash,     // kept; a text of dashes alone is not given
    Space,    // a blank kept as it is where it is alone
    Blank,    // another blank (bytes 1 to 31), DEL or a byte the code page leaves undefined: a space
    Decoded,  // a letter or sign of the code page above ASCII: its UTF-8 bytes
    OtherByte // NUL: kept as it is
};

struct ByteClasses {
    std::array<ByteClass, 256> of{};
    ByteClasses() {
        for (int b = 0; b < 256; ++b) {
            ByteClass& c = of[static_cast<std::size_t>(b)];
            // NUL and the blank are tested before b < 32 and the later cases. A blank classed as
            // Blank would send every text of several words down the slower path of cleanText.
            if (b == 0)
                c = OtherByte;
            else if (b == ' ')
                c = Space;
            else if (b < 32 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                c = Blank;
            else if (b == '-')
                c = Dash;
            else
                c = b < 0x80 ? Plain : Decoded;
        }
    }
};

const ByteClasses& byteClasses() {
    // Built at the first call. The language makes that initialization safe between threads, which
    // matters because the writer cleans names in chunks on several of them; afterwards the table
    // is only read.
    static const ByteClasses classes;
    return classes;
}

} // namespace

// A first pass decides whether the trimmed text can be returned as a view; if so, out is left
// untouched. Otherwise a second pass builds the text in out, so bytes must not point into out: the
// resize and the writes would change what is still being read.
std::string_view cleanText(std::string_view bytes, std::string& out) {
    const std::array<ByteClass, 256>& classOf = byteClasses().of;
    // The cast matters where char is signed: byte 0xE9 would otherwise be a negative index.
    const auto cls = [&classOf](char c) { return classOf[static_cast<unsigned char>(c)]; };
    std::size_t begin = 0;
    std::size_t end = bytes.size();
    // Both ends are trimmed before either pass, so the passes have only inner blanks to deal with.
    while (begin < end && (cls(bytes[begin]) == Space || cls(bytes[begin]) == Blank))
        ++begin;
    while (end > begin && (cls(bytes[end - 1]) == Space || cls(bytes[end - 1]) == Blank))
        --end;
    // Most texts are plain ASCII with single blanks between words: they are copied as they are.
    bool plain = true;
    bool given = false;
    bool afterBlank = false;
    for (std::size_t i = begin; plain && i < end; ++i) {
        const ByteClass c = cls(bytes[i]);
        // A tab, a byte above ASCII or the second blank of "A  B" ends the pass early. What given
        // holds then covers part of the text, so the second pass starts it again.
        plain = c <= Dash || (c == Space && !afterBlank);
        afterBlank = c == Space;
        given = given || c == Plain;
    }
    // "---" needs no change but names nothing, so it comes back empty.
    if (plain)
        return given ? bytes.substr(begin, end - begin) : std::string_view();

    // Three UTF-8 bytes at most for each byte of the code page.
    out.resize(3 * (end - begin));
    // Writing through a raw pointer relies on the resize above. The euro sign, byte 0x80, uses its
    // full share: E2 82 AC.
    char* to = out.data();
    given = false;
    afterBlank = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = bytes[i];
        switch (cls(c)) {
        case Space:
        case Blank:
            // DEL and the five bytes the code page leaves undefined (control characters once decoded)
            // are blanks too: a family-tree file holds no control character.
            if (!afterBlank)
                *to++ = ' ';
            afterBlank = true;
            // Skips the reset of afterBlank below the switch; with a break instead, each blank of
            // a run would be written.
            continue;
        case Decoded: {
            const std::string_view utf8 = cp1252::utf8(static_cast<unsigned char>(c));
            for (char u : utf8)
                *to++ = u;
            given = true;
            break;
        }
        case Dash: *to++ = c; break;
        case Plain:
        case OtherByte:
            *to++ = c;
            // A text of NUL bytes alone therefore counts as given, unlike one of dashes.
            given = true;
            break;
        }
        afterBlank = false;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    // Dashes parted by two blanks leave bytes in out although the result is empty: go by the
    // returned view, not by out.
    return given ? std::string_view(out) : std::string_view();
}

std::optional<readings::Date> readDateParts(std::string_view text) {
    // Words of dashes count here: "--- --- 1903" is three words without a month and does not read,
    // though showsWrittenDate reads it as 1903.
    return readDateWords(dateWordsOf(text, false));
}

std::optional<readings::Date> readDate(std::string_view text) {
    const std::optional<readings::Date> d = readDateParts(text);
    // The shorter forms leave the day at 0, which is how "Jan 1893" and "1893" are told from full
    // dates.
    if (!d || d->day == 0)
        return std::nullopt;
    return d;
}

std::string_view sexValue(std::string_view sex) {
    // An empty text gets NUL as its first character and so falls through to "U".
    const char first = sex.empty() ? '\0' : sex.front();
    return first == 'M' || first == 'm' ? "M" : first == 'F' || first == 'f' ? "F" : "U";
}

std::string dateValue(const readings::Date& date) {
    // "31 DEC 1901" and the like fit in a string's own room: nothing is allocated.
    std::string v;
    const auto appendNumber = [&v](int n) {
        char digits[12];
        // to_chars writes no terminating NUL; the pointer it returns marks where the digits end.
        v.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    };
    // Day and month are tested apart, so a day must come with a month: day 5 with month 0 would
    // give "5 1903".
    if (date.day > 0) {
        appendNumber(date.day);
        v.push_back(' ');
    }
    if (date.month > 0) {
        // The month is not checked against 12 here; a larger one would index past the tags.
        v.append(MonthTags[static_cast<std::size_t>(date.month - 1)]);
        v.push_back(' ');
    }
    appendNumber(date.year);
    return v;
}

bool diesAfter(std::string_view deathKey, std::string_view dateOfDeath, int year) {
    const std::optional<readings::YearRange> span = readings::yearSpan(deathKey, dateOfDeath);
    // The comparison is strict, so a death in the given year itself is not after it. A key and
    // date without a span give false.
    return span && span->first > year;
}

DeathDate deathDate(std::string_view deathKey, std::string_view dateOfDeath, int latestYear) {
    DeathDate r;
    // Comes before the test for unknown digits so that the limit holds for spans as well as for
    // single years.
    if (diesAfter(deathKey, dateOfDeath, latestYear))
        return r;
    if (readings::isUncertainYear(dateOfDeath)) {
        const std::optional<readings::YearRange> span = readings::yearSpan(deathKey, dateOfDeath);
        // A span that cannot be had or starts below 1000 leaves the value empty; the code does not
        // fall back on the single parts.
        if (span && span->first >= 1000) {
            r.value = "BET " + std::to_string(span->first) + " AND " + std::to_string(span->last);
            r.qualified = true;
        }
        return r;
    }
    // A month only where the date as written names one: "--- 5 1903" is 1903 alone, not May.
    const readings::Date parts = readings::deathParts(deathKey, dateOfDeath);
    if (parts.year < 1000)
        return r;
    r.shown.year = parts.year;
    r.shown.month = parts.month;
    // A day the month lacks is dropped and the month stays: day 31 in month 4 of 1903 gives "APR
    // 1903".
    if (parts.month > 0 && parts.day <= readings::daysInMonth(parts.year, parts.month))
        r.shown.day = parts.day;
    r.value = dateValue(r.shown);
    if (dateOfDeath.find('?') != std::string_view::npos) {
        // Put in front after the value is made, so shown still holds the bare parts while the
        // value reads "ABT 1903".
        r.value.insert(0, "ABT ");
        r.qualified = true;
    }
    return r;
}

bool showsWrittenDate(const DeathDate& date, std::string_view writtenDate) {
    if (date.value.empty() || date.qualified)
        return false;
    // Compares all three parts, so "Jan 5 1893" is not shown by a DATE of "JAN 1893": the day
    // would be lost.
    const std::optional<readings::Date> read = readDateWords(dateWordsOf(writtenDate, true));
    return read && read->year == date.shown.year && read->month == date.shown.month &&
           read->day == date.shown.day;
}

std::string ageValue(const readings::AgeReading& age) {
    using Kind = readings::AgeReading::Kind;
    if (age.kind == Kind::Stillborn)
        return "STILLBORN";
    if (age.kind != Kind::Read)
        return {};
    std::string v;
    // A negative count stands for a unit that is absent, while zero is a count like others: 0
    // years gives "0y".
    if (age.years >= 0)
        appendPart(v, std::to_string(age.years) + "y");
    if (age.months >= 0)
        appendPart(v, std::to_string(age.months) + "m");
    // Weeks and days share one number: 2 weeks and 3 days give 7 * 2 + 3, "17d". An absent unit is
    // raised to 0 first, or its negative mark would be subtracted.
    if (age.weeks >= 0 || age.days >= 0)
        appendPart(v,
                   std::to_string(7 * (age.weeks > 0 ? age.weeks : 0) + (age.days > 0 ? age.days : 0)) + "d");
    return v.empty() ? "0d" : v;
}

bool isUncertainAge(const readings::AgeReading& age) { return age.prefixDropped || age.questionDropped; }

bool keepsWrittenAge(const readings::AgeReading& age) {
    using Kind = readings::AgeReading::Kind;
    // The two flags count whatever the kind, so an age that did read is kept too when a mark was
    // dropped.
    return age.kind == Kind::NotReadable || age.kind == Kind::NotGiven || age.prefixDropped ||
           age.questionDropped;
}

std::string birthDateValue(const readings::YearRange& years) {
    if (years.first == years.last)
        return std::to_string(years.first);
    return "BET " + std::to_string(years.first) + " AND " + std::to_string(years.last);
}

bool isPlaceholderGivenNames(std::string_view givenBytes) {
    // Names that begin with a letter or digit begin their first word with it, and every placeholder's
    // first word begins with one of six letters: most names are told without folding them.
    const std::string_view given = text::trimBlanks(givenBytes);
    if (!given.empty()) {
        const char c = given.front();
        const bool wordByte = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // "John" is settled here. A placeholder added below that starts with another letter needs
        // that letter in this string, or it would not be reached.
        if (wordByte && std::string_view("ibsucnIBSUCN").find(c) == std::string_view::npos)
            return false;
    }
    const std::string key = readings::foldedKey(givenBytes);
    // These must be the whole key; the list further down looks at the first word alone.
    if (key == "not named" || key == "no name" || key == "still born")
        return true;
    std::string_view first;
    readings::forEachWord(key, [&first](std::string_view word) {
        if (first.empty())
            first = word;
    });
    // The word must match entirely, so "Childs" is not taken for "child".
    for (const std::string_view placeholder : {"infant", "baby", "stillborn", "unnamed", "child"})
        if (first == placeholder)
            return true;
    return false;
}

std::string PersonalName::value() const {
    std::string v;
    // The four extra characters are the two blanks and two slashes around the surname.
    v.reserve(given.size() + surname.size() + suffix.size() + 4);
    // Each part is a cleaned text, so "/" made a blank is the only new blank to fold into its neighbours.
    const auto append = [&v](std::string_view part, bool slashes) {
        // Marks the length before the blank and the slash, so a part that turns out empty can be
        // taken back together with them.
        std::size_t start = v.size();
        if (!v.empty())
            v.push_back(' ');
        if (slashes)
            v.push_back('/');
        const std::size_t text = v.size();
        for (char c : part) {
            if (c == '/' || c == ' ') {
                // Holds back a blank at the part's start or after another one: "Mc/ Kay" becomes
                // "Mc Kay".
                if (v.size() > text && v.back() != ' ')
                    v.push_back(' ');
            } else {
                v.push_back(c);
            }
        }
        if (v.size() > text && v.back() == ' ')
            v.pop_back();
        if (v.size() == text) { // nothing but blanks and slashes
            v.resize(start);
            return;
        }
        if (slashes)
            v.push_back('/');
    };
    append(given, false);
    // "John", "O/Brien" and "Jr." give "John /O Brien/ Jr."; without a surname the result is "John
    // Jr." with no slashes.
    append(surname, true);
    append(suffix, false);
    return v;
}

PersonalName parentName(std::string_view bytes) {
    PersonalName name;
    std::string scratch;
    // The view may point into scratch, which ends with this function, so the parts are copied into
    // the strings of name.
    const std::string_view text = cleanText(bytes, scratch);
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        name.given = text;
        return name;
    }
    const auto trimmed = [](std::string_view part) {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        return part;
    };
    const std::string_view all = text;
    name.surname = trimmed(all.substr(0, comma));
    std::size_t start = comma + 1;
    // A comma at the very end gives one last empty part, which changes nothing.
    while (start <= all.size()) {
        std::size_t end = all.find(',', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view part = trimmed(all.substr(start, end - start));
        // Stays true over empty parts, so "Smith, , John" still has John as given name. In "Smith,
        // John, Jr., MD" the rest is joined by blanks to "Jr. MD".
        if (name.given.empty())
            name.given = part;
        else
            appendPart(name.suffix, part);
        start = end + 1;
    }
    return name;
}

} // namespace gedcom
