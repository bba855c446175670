#include "Import.h"

#include "Collation.h"
#include "ColumnReader.h"
#include "LookupList.h"
#include "TextRoutines.h"

using namespace text;

namespace {

bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// 1-based position of the first occurrence, 0 when none (or when what is empty).
int Pos(std::string_view what, std::string_view s) {
    if (what.empty())
        return 0;
    const std::size_t p = s.find(what);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Characters from 1-based position `from`, at most `count` of them (Pascal's Copy).
std::string_view Copy(std::string_view s, int from, int count) {
    if (from < 1)
        from = 1;
    if (count <= 0 || static_cast<std::size_t>(from) > s.size())
        return {};
    return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

// Removes `count` characters from 1-based position `from` (Pascal's Delete: nothing when from < 1).
void Delete(std::string& s, int from, int count) {
    if (from < 1 || count <= 0 || static_cast<std::size_t>(from) > s.size())
        return;
    s.erase(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

// Moves the characters from the first `open` to the first `close` into extra, with a blank before.
void takeEnclosed(std::string& s, std::string& extra, char open, char close) {
    const int i = Pos(std::string_view(&open, 1), s);
    const int j = Pos(std::string_view(&close, 1), s);
    extra = Join({extra, " ", Copy(s, i, j - i + 1)});
    Delete(s, i, j - i + 1);
}

} // namespace

std::string CapitalizeFirst(std::string_view s) {
    std::string r(Cut255(s));
    if (!r.empty() && r[0] >= 'a' && r[0] <= 'z')
        r[0] = static_cast<char>(r[0] - 'a' + 'A');
    return r;
}

std::string StripDashes(std::string_view s) {
    std::string r;
    for (char c : Cut255(s))
        if (c != '-')
            r.push_back(c);
    return TrimBoth(r);
}

std::string DashesToZeros(std::string_view s) {
    std::string r(Cut255(s));
    for (char& c : r)
        if (c == ' ' || c == '-')
            c = '0';
    return r;
}

int ThanksgivingDay(int year) {
    // Weekday of November 1st (0 = Sunday), Gregorian calendar.
    static constexpr int monthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = year;
    const int weekday = (y + y / 4 - y / 100 + y / 400 + monthOffset[10] + 1) % 7;
    const int firstThursday = 1 + (4 - weekday + 7) % 7;
    return firstThursday + 21;
}

std::string NormalizeParentName(std::string_view name) {
    name = Cut255(name);
    if (contains(LowerAscii(name), "see page"))
        return std::string(name);
    std::string s(name);
    if (contains(s, "---"))
        return {};
    std::string extra;
    std::string suffix;
    bool suffixFound = false;

    if (const int star = Pos("*", s); star > 0) {
        extra = "*";
        Delete(s, star, 1);
    }
    const bool hadParenthesis = contains(s, "(");
    if (hadParenthesis) {
        if (contains(s, "Unknown"))
            extra = s;
        takeEnclosed(s, extra, '(', ')');
    }
    const bool hadBracket = contains(s, "[");
    if (hadBracket)
        takeEnclosed(s, extra, '[', ']');

    s = TrimBoth(s);
    std::string r;
    if (!s.empty()) {
        int p = Pos("Jr", s);
        if (p == 0)
            p = Pos("Sr", s);
        if (p > 0) {
            suffixFound = true;
            suffix = std::string(Copy(s, p, 3));
            Delete(s, p - 1, 4);
            if (!s.empty() && s.back() == ',')
                s.pop_back();
        }
        if (const int v = Pos("Van ", s); v > 0) {
            r = Join({Copy(s, v, 255), ", ", Copy(s, 1, v - 2)});
        } else {
            const int b = RPosChar(' ', s);
            r = Join({Copy(s, b + 1, 255), ", ", Copy(s, 1, b - 1)});
        }
    }
    if (suffixFound)
        r = Join({r, ", ", suffix});
    if (hadParenthesis || hadBracket)
        r = Join({r, " ", extra});
    return r;
}

std::optional<DeathKeyResult> MakeDeathKey(std::string_view monthText, std::string_view dayText,
                                           std::string_view yearText) {
    const std::string month = DashesToZeros(monthText);
    const std::string day = DashesToZeros(dayText);
    std::string year;
    for (char c : DashesToZeros(yearText))
        if (c >= '0' && c <= '9')
            year.push_back(c);

    std::string key;
    if (contains(month, "anksgiving") || contains(day, "anksgiving")) {
        const unsigned y = static_cast<std::uint16_t>(TextToInt(year));
        if (y != 0) {
            if (y > 9999)
                return std::nullopt;
            key = "11" + std::to_string(ThanksgivingDay(static_cast<int>(y)));
        }
    } else {
        const std::string m = LowerAscii(month.substr(0, 3));
        const int p = Pos(m, "janfebmaraprmayjunjulaugsepoctnovdec");
        if (p > 0)
            key = ZeroPad(p / 3 + 1, 2);
        key = Join({key, ZeroPad(TextToInt(day), 2)});
    }
    key = Join({ZeroPad(TextToInt(year), 4), key});
    if (key.size() < 8)
        key = Join({key, "00000000"}).substr(0, 8);

    DeathKeyResult result;
    if (TextToInt(year) > 0)
        result.yearText = year;
    result.key = DashesToZeros(key);
    return result;
}

std::string PlaceOfDeathListText(std::string_view storedPlace) {
    std::string t(storedPlace);
    if (LowerAscii(LeftChars(t, 5)) == "near ")
        t = Join({Copy(t, 6, 100), ", ", Copy(t, 1, 4)});
    if (contains(t, "---"))
        t = StripDashes(t);
    return TrimBoth(t);
}

std::string PlaceOfInterListText(std::string_view storedPlace) {
    std::string t(storedPlace);
    if (contains(t, "---"))
        t = StripDashes(t);
    return TrimBoth(t);
}

void FillRecord(const std::vector<std::string_view>& c, TDeathRecord& rec, RecordSink& lists) {
    const std::size_t n = c.size();
    // Each step reads its columns first; a missing column ends the filling right there.
    if (n <= 0) return;
    rec.Book = c[0];
    if (n <= 1) return;
    rec.Page = c[1];
    lists.page(rec.Page);
    if (n <= 2) return;
    rec.Line = c[2];
    if (n <= 3) return;
    rec.Surname = c[3];
    if (n <= 4) return;
    rec.GivenNames = c[4];
    if (n <= 5) return;
    rec.Race = CapitalizeFirst(c[5]);
    if (n <= 6) return;
    rec.Sex = CapitalizeFirst(c[6]);
    if (n <= 7) return;
    rec.Age = c[7];
    if (n <= 8) return;
    rec.Father = TrimBoth(NormalizeParentName(c[8]));
    if (!rec.Father.empty())
        lists.father(rec.Father);
    if (n <= 9) return;
    rec.Mother = TrimBoth(NormalizeParentName(c[9]));
    if (!rec.Mother.empty())
        lists.mother(rec.Mother);
    if (n <= 10) return;
    rec.MarriedSingle = CapitalizeFirst(c[10]);
    if (n <= 11) return;
    rec.PlaceOfBirth = c[11];
    if (n <= 12) return;
    rec.Occupation = CapitalizeFirst(c[12]);
    if (n <= 15) return; // the key reads the year (15) before the day and the month
    const auto key = MakeDeathKey(c[13], c[14], c[15]);
    if (!key)
        return;
    if (!key->yearText.empty())
        lists.year(key->yearText);
    rec.DeathKey = key->key;
    rec.DateOfDeath = TrimBoth(Join({TrimBoth(c[13]), " ", TrimBoth(c[14]), " ", TrimBoth(c[15])}));
    if (n <= 16) return;
    rec.PlaceOfDeath = TrimBoth(c[16]);
    if (const std::string t = PlaceOfDeathListText(rec.PlaceOfDeath); !t.empty())
        lists.place(t);
    if (n <= 17) return;
    rec.CauseOfDeath = CapitalizeFirst(c[17]);
    if (n <= 18) return;
    rec.Duration = CapitalizeFirst(c[18]);
    if (n <= 19) return;
    rec.PlaceOfInterment = c[19];
    if (const std::string t = PlaceOfInterListText(rec.PlaceOfInterment); !t.empty())
        lists.interment(t);
    if (n <= 20) return;
    rec.DateOfInterment = c[20];
    if (n <= 21) return;
    rec.DateOfRecord = c[21];
    if (n <= 23) return;
    rec.Notes = Join({c[22], c[23]});
}

namespace {

struct ListsSink final : RecordSink {
    explicit ListsSink(const Collation& c)
        : pages(c), fathers(c), mothers(c), years(c), places(c), interments(c) {}
    void page(std::string_view t) override { pages.add(t); }
    void father(std::string_view t) override { fathers.add(t); }
    void mother(std::string_view t) override { mothers.add(t); }
    void year(std::string_view t) override { years.add(t); }
    void place(std::string_view t) override { places.add(t); }
    void interment(std::string_view t) override { interments.add(t); }
    LookupList pages, fathers, mothers, years, places, interments;
};

// A first entry that mentions "Unknown" goes to the end of the box; only the first is looked at.
std::vector<std::string> unknownLast(std::vector<std::string> items) {
    if (!items.empty() && contains(items.front(), "Unknown")) {
        std::string first = std::move(items.front());
        items.erase(items.begin());
        items.push_back(std::move(first));
    }
    return items;
}

} // namespace

ImportResult LoadRecords(const std::vector<std::string_view>& lines, const Collation& collation) {
    ImportResult result;
    ListsSink lists(collation);
    std::vector<std::string_view> columns;
    std::string scratch;
    result.records.reserve(lines.size());
    // Old editors close a file with the DOS end-of-file mark, a byte 26 on a line of its own: as the
    // last line with text it is that mark, not an entry (anywhere else it is a line of one blank).
    std::size_t end = lines.size();
    while (end > 0 && lines[end - 1].empty())
        --end;
    if (end > 0 && lines[end - 1] == "\x1a")
        --end;
    for (std::size_t l = 0; l < end; ++l) {
        const std::string_view line = lines[l];
        if (line.empty())
            continue;
        SplitColumns(line, columns, scratch);
        std::unique_ptr<TDeathRecord> rec(new TDeathRecord); // no clearing: every field starts empty
        rec->Ordinal = static_cast<std::uint32_t>(result.records.size());
        FillRecord(columns, *rec, lists);
        result.records.push_back(std::move(rec));
    }
    result.pages = lists.pages.entries();
    result.mothers = unknownLast(lists.mothers.entries());
    result.fathers = unknownLast(lists.fathers.entries());
    result.places = lists.places.entries();
    result.interments = lists.interments.entries();
    result.years = lists.years.entries();
    return result;
}
