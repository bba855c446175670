// The import: lines into records, the box lists and the sort keys, in one pass over the text.
#include "BoxLists.h"
#include "Collation.h"
#include "ColumnReader.h"
#include "Import.h"
#include "RecordDraft.h"
#include "RegisterFile.h"
#include "SortKeyWorker.h"
#include "TextRoutines.h"

#include <cstring>
#include <exception>
#include <system_error>
#include <thread>

using namespace text;

namespace {

constexpr std::uint32_t None = 0xffffffffu;

// The date of death of one record, worked out once for each distinct month, day and year.
struct DeathDate {
    bool ok = false;             // false: the key cannot be built, and the filling stops
    std::uint32_t keyId = None;  // the key's number in the Date of Death key column
    std::uint32_t yearId = None; // the year's number in the year list, None when it lists none
    std::string text;
};

// What a parent's column becomes, worked out once for each distinct column text: the stored name's
// number in that parent's key column.
struct ParentMemo {
    TextInterner columns;
    std::vector<std::uint32_t> keyId;
};

class Importer {
public:
    explicit Importer(LoadedRegister& reg) : m_reg(reg) { m_emptyId.fill(None); }

    void addLine(std::string_view line);

private:
    void fill(const ColumnReader& c);
    std::uint32_t parentName(std::string_view column, ParentMemo& memo, KeyColumn& keys);
    const DeathDate& deathDate(std::string_view month, std::string_view day, std::string_view year);
    void addKeys(PDeathRecord rec);
    std::uint32_t emptyId(int tab);

    LoadedRegister& m_reg;
    ColumnReader m_columns;
    RecordDraft m_draft;

    // What the rules make of a text, kept for the next record with the same text.
    ParentMemo m_fathers, m_mothers;
    TextInterner m_dateColumns;
    std::vector<DeathDate> m_dates;
    std::string m_dateKey;
    std::vector<std::uint32_t> m_placeListId;     // by id of the stored place of death
    std::vector<std::uint32_t> m_intermentListId; // by id of the stored place of interment
    char m_nameKey[ColumnReader::MaxColumnBytes + 1];
    // The keys of the record being filled, by their numbers in the key columns; None where the
    // filling stopped before the field.
    std::uint32_t m_fatherId = None, m_motherId = None, m_deathId = None;
    std::array<std::uint32_t, TabCount> m_emptyId;
};

std::uint32_t Importer::emptyId(int tab) {
    std::uint32_t& id = m_emptyId[static_cast<std::size_t>(tab)];
    if (id == None)
        id = m_reg.keys[static_cast<std::size_t>(tab)].idFor({});
    return id;
}

std::uint32_t Importer::parentName(std::string_view column, ParentMemo& memo, KeyColumn& keys) {
    const std::uint32_t id = memo.columns.intern(column);
    if (id == memo.keyId.size()) {
        // Stored cut to the field's capacity, and keyed as stored.
        const std::string name = TrimBoth(NormalizeParentName(column));
        memo.keyId.push_back(
            keys.idFor(std::string_view(name).substr(0, FieldCapacity[static_cast<int>(Field::Father)])));
    }
    return memo.keyId[id];
}

const DeathDate& Importer::deathDate(std::string_view month, std::string_view day, std::string_view year) {
    // The columns hold no NUL (it ends the text), so it separates them unambiguously.
    m_dateKey.assign(month);
    m_dateKey.push_back('\0');
    m_dateKey.append(day);
    m_dateKey.push_back('\0');
    m_dateKey.append(year);
    const std::uint32_t id = m_dateColumns.intern(m_dateKey);
    if (id == m_dates.size()) {
        DeathDate date;
        if (const auto key = MakeDeathKey(month, day, year)) {
            date.ok = true;
            date.keyId = m_reg.keys[TabDeath].idFor(std::string_view(key->key).substr(0, 8));
            if (!key->yearText.empty())
                date.yearId = m_reg.yearTexts.intern(key->yearText);
            date.text =
                TrimBoth(join({trimBothView(month), " ", trimBothView(day), " ", trimBothView(year)}));
        }
        m_dates.push_back(std::move(date));
    }
    return m_dates[id];
}

void Importer::fill(const ColumnReader& c) {
    RecordDraft& rec = m_draft;
    const std::size_t n = c.size();
    const auto capitalized = [](auto& field, std::string_view column) {
        field = column;
        field.capitalizeFirst();
    };
    // Each step reads its columns first; a missing column ends the filling right there. One step to a
    // line, as the filling order reads:
    // clang-format off
    if (n <= 0) return;
    rec.Book = c[0];
    if (n <= 1) return;
    rec.Page = c[1];
    m_reg.pageTexts.intern(rec.Page);
    if (n <= 2) return;
    rec.Line = c[2];
    if (n <= 3) return;
    rec.Surname = c[3];
    if (n <= 4) return;
    rec.GivenNames = c[4];
    if (n <= 5) return;
    capitalized(rec.Race, c[5]);
    if (n <= 6) return;
    capitalized(rec.Sex, c[6]);
    if (n <= 7) return;
    rec.Age = c[7];
    if (n <= 8) return;
    m_fatherId = parentName(c[8], m_fathers, m_reg.keys[TabFather]);
    rec.Father = m_reg.keys[TabFather].texts().text(m_fatherId);
    if (n <= 9) return;
    m_motherId = parentName(c[9], m_mothers, m_reg.keys[TabMother]);
    rec.Mother = m_reg.keys[TabMother].texts().text(m_motherId);
    if (n <= 10) return;
    capitalized(rec.MarriedSingle, c[10]);
    if (n <= 11) return;
    rec.PlaceOfBirth = c[11];
    if (n <= 12) return;
    capitalized(rec.Occupation, c[12]);
    if (n <= 15) return; // the key reads the year (15) before the day and the month
    const DeathDate& date = deathDate(c[13], c[14], c[15]);
    if (!date.ok)
        return;
    // The year list takes a year when the record first met with it is filled; a date met again
    // brings nothing new.
    m_deathId = date.keyId;
    rec.DeathKey = m_reg.keys[TabDeath].texts().text(date.keyId);
    rec.DateOfDeath = date.text;
    if (n <= 16) return;
    rec.PlaceOfDeath = trimBothView(c[16]);
    if (n <= 17) return;
    capitalized(rec.CauseOfDeath, c[17]);
    if (n <= 18) return;
    capitalized(rec.Duration, c[18]);
    if (n <= 19) return;
    rec.PlaceOfInterment = c[19];
    if (n <= 20) return;
    rec.DateOfInterment = c[20];
    if (n <= 21) return;
    rec.DateOfRecord = c[21];
    if (n <= 23) return;
    rec.Notes = join({c[22], c[23]});
    // clang-format on
}

// The record's key for each sort order known at import, and the place lists, which take the places
// as the rules clean them (an empty place, also one the filling never reached, is listed nowhere).
void Importer::addKeys(PDeathRecord rec) {
    std::array<KeyColumn, TabCount>& keys = m_reg.keys;
    // The name key: surname, a blank, given names; a leading "[" does not count.
    const std::string_view surname = rec->Surname();
    const std::string_view given = rec->GivenNames();
    std::size_t k = 0;
    std::memcpy(m_nameKey, surname.data(), surname.size());
    k += surname.size();
    m_nameKey[k++] = ' ';
    std::memcpy(m_nameKey + k, given.data(), given.size());
    k += given.size();
    std::string_view nameKey(m_nameKey, k);
    if (nameKey.front() == '[')
        nameKey.remove_prefix(1);
    keys[TabName].add(nameKey);
    keys[TabDeath].addId(m_deathId != None ? m_deathId : emptyId(TabDeath));
    keys[TabFather].addId(m_fatherId != None ? m_fatherId : emptyId(TabFather));
    keys[TabMother].addId(m_motherId != None ? m_motherId : emptyId(TabMother));

    const auto listed = [](KeyColumn& column, std::string_view place, std::vector<std::uint32_t>& memo,
                           TextInterner& list, std::string (*clean)(std::string_view)) {
        column.add(place);
        const std::uint32_t id = column.idOf(static_cast<std::uint32_t>(column.records() - 1));
        // A place met before adds nothing new to its list: its text was listed the first time.
        if (id == memo.size()) {
            const std::string text = clean(place);
            memo.push_back(text.empty() ? None : list.intern(text));
        }
    };
    listed(keys[TabPlace], rec->PlaceOfDeath(), m_placeListId, m_reg.placeTexts, &placeOfDeathListText);
    listed(keys[TabInterment], rec->PlaceOfInterment(), m_intermentListId, m_reg.intermentTexts,
           &placeOfInterListText);
}

void Importer::addLine(std::string_view line) {
    m_columns.read(line);
    m_draft.clear();
    m_fatherId = m_motherId = m_deathId = None;
    fill(m_columns);
    const PDeathRecord rec = m_reg.store.add(m_draft, static_cast<std::uint32_t>(m_reg.fileOrder.size()));
    m_reg.fileOrder.push_back(rec);
    addKeys(rec);
}

// True when no line after the cursor's position holds anything.
bool onlyEmptyLinesFollow(LineCursor cursor) {
    std::string_view line;
    while (cursor.next(line))
        if (!line.empty())
            return false;
    return true;
}

// Imports the lines of text[from, to) into reg. The end-of-file rule looks past `to`, to the end of
// the whole text.
void importLines(LoadedRegister& reg, std::string_view text, std::size_t from, std::size_t to,
                 const ImportProgress& progress, std::size_t progressScale,
                 const std::function<void(std::size_t, std::size_t)>& doneWith) {
    Importer importer(reg);
    LineCursor cursor(text.substr(from, to - from));
    std::string_view line;
    std::size_t lines = 0;
    std::size_t given = 0; // how much of the stretch went to doneWith
    while (cursor.next(line)) {
        if (++lines % 16384 == 0) {
            if (progress)
                progress(cursor.position() * progressScale, text.size());
            if (doneWith && line.data() - text.data() > static_cast<std::ptrdiff_t>(from + given)) {
                const auto upTo = static_cast<std::size_t>(line.data() - text.data());
                doneWith(from + given, upTo);
                given = upTo - from;
            }
        }
        if (line.empty())
            continue;
        // Old editors close a file with the DOS end-of-file mark, a byte 26 on a line of its own: as
        // the last line with text it is that mark, not an entry (anywhere else it is a line of one
        // blank, and so an empty record).
        if (line == "\x1a" && onlyEmptyLinesFollow(LineCursor(text.substr(from + cursor.position()))))
            break;
        importer.addLine(line);
    }
}

// Where the text may be cut in two for two threads: right behind the first line break from the middle
// on (a CR LF stays whole), or the end when there is none or the text is small.
std::size_t splitPoint(std::string_view text, std::size_t twoPartsFrom) {
    if (text.size() < twoPartsFrom || text.empty())
        return text.size();
    const std::size_t cut = text.find_first_of("\r\n", text.size() / 2);
    if (cut == std::string_view::npos)
        return text.size();
    return cut + (text[cut] == '\r' && cut + 1 < text.size() && text[cut + 1] == '\n' ? 2 : 1);
}

// Appends the second part's records and keys to the first, as if one import had read both: the texts
// the second part met first that the first part did not know come after the first part's, in the
// order the second part met them.
void merge(LoadedRegister& reg, LoadedRegister& second) {
    const auto offset = static_cast<std::uint32_t>(reg.fileOrder.size());
    for (PDeathRecord rec : second.fileOrder)
        RecordStore::renumber(rec, rec->Ordinal + offset);
    reg.fileOrder.insert(reg.fileOrder.end(), second.fileOrder.begin(), second.fileOrder.end());
    reg.store.adopt(std::move(second.store));
    for (int tab : {TabName, TabDeath, TabFather, TabMother, TabPlace, TabInterment}) {
        KeyColumn& to = reg.keys[static_cast<std::size_t>(tab)];
        const KeyColumn& from = second.keys[static_cast<std::size_t>(tab)];
        std::vector<std::uint32_t> id(from.texts().size());
        for (std::uint32_t i = 0; i < id.size(); ++i)
            id[i] = to.idFor(from.texts().text(i));
        to.reserve(to.records() + from.records());
        for (std::uint32_t o = 0; o < from.records(); ++o)
            to.addId(id[from.idOf(o)]);
    }
    for (auto [to, from] : {std::pair{&reg.pageTexts, &second.pageTexts},
                            {&reg.placeTexts, &second.placeTexts},
                            {&reg.intermentTexts, &second.intermentTexts},
                            {&reg.yearTexts, &second.yearTexts}})
        for (std::string_view t : from->texts())
            to->intern(t);
}

} // namespace

std::unique_ptr<LoadedRegister> LoadRecords(std::string_view text, const Collation& collation,
                                            const ImportOptions& options) {
    const ImportProgress& progress = options.progress;
    auto reg = std::make_unique<LoadedRegister>();
    if (text.size() >= options.collatorFrom) {
        try {
            reg->collator = std::make_unique<SortKeyWorker>(collation, 3);
            reg->keys[TabName].collateIn(*reg->collator, 0);
            reg->keys[TabFather].collateIn(*reg->collator, 1);
            reg->keys[TabMother].collateIn(*reg->collator, 2);
        } catch (const std::system_error&) {
            // No second thread to be had: the key columns collate on this one when asked.
            reg->collator.reset();
        }
    }

    // The second half of a large text is read on a thread of its own, then merged.
    std::size_t split = splitPoint(text, options.twoPartsFrom);
    std::unique_ptr<LoadedRegister> second;
    std::exception_ptr failure;
    std::thread reader;
    if (split < text.size()) {
        second = std::make_unique<LoadedRegister>();
        try {
            reader = std::thread([&] {
                try {
                    importLines(*second, text, split, text.size(), {}, 1, options.doneWith);
                } catch (...) {
                    failure = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            second.reset();
            split = text.size();
        }
    }
    try {
        importLines(*reg, text, 0, split, progress, second ? 2 : 1, options.doneWith);
    } catch (...) {
        if (reader.joinable())
            reader.join();
        throw;
    }
    if (reader.joinable())
        reader.join();
    if (failure)
        std::rethrow_exception(failure);
    // Nothing made from here on looks at the text.
    if (options.doneWith)
        options.doneWith(0, text.size());
    if (second)
        merge(*reg, *second);
    second.reset();
    buildBoxLists(*reg, collation);
    if (progress)
        progress(text.size(), text.size());
    return reg;
}

std::unique_ptr<LoadedRegister> LoadRecords(const RegisterText& text, const Collation& collation,
                                            const ImportProgress& progress) {
    ImportOptions options;
    options.progress = progress;
    options.doneWith = [&text](std::size_t from, std::size_t to) { text.discard(from, to); };
    return LoadRecords(text.view(), collation, options);
}
