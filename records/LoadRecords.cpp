// The import: the text cut into parts at line breaks, each part's lines made records on a core of its
// own, then the parts' texts numbered for the whole (TextMerge), and the names, parents and list texts
// collated on every core.
#include "BoxLists.h"
#include "Collation.h"
#include "ColumnReader.h"
#include "Import.h"
#include "Parallel.h"
#include "RegisterFile.h"
#include "TextMerge.h"
#include "TextRoutines.h"

#include <atomic>
#include <cstring>
#include <thread>

using namespace text;

namespace {

constexpr std::uint32_t None = 0xffffffffu;

// The texts a part gathers, each numbered in the part's own order. The first six give every record a
// key of its tab; the others are the texts of the box lists that no key column holds.
enum Gathered : std::size_t {
    GName,
    GDeath,
    GFather,
    GMother,
    GPlace,
    GInterment,
    GPages,
    GPlaceList,
    GIntermentList,
    GYears,
    GatheredCount
};
constexpr std::size_t KeyedCount = 6;
constexpr std::array<int, KeyedCount> TabOf = {TabName,   TabDeath, TabFather,
                                               TabMother, TabPlace, TabInterment};

// One stretch of whole lines and what was made of them.
struct Part {
    std::string_view text;
    RecordStore store;
    RecordList records;
    std::array<TextInterner, GatheredCount> texts;
    std::array<std::vector<std::uint32_t>, KeyedCount> idOf; // each record's number in texts[column]
};

// The date of death of one record, worked out once for each distinct month, day and year.
struct DeathDate {
    bool ok = false;            // false: the key cannot be built, and the filling stops
    std::uint32_t keyId = None; // the key's number among the part's death keys
    std::string text;
};

// What a parent's column becomes, worked out once for each distinct column text: the stored name's
// number among the part's names of that parent.
struct ParentMemo {
    TextInterner columns;
    std::vector<std::uint32_t> keyId;
};

// Makes records of the lines of one part, writing each field once, straight into the part's store.
class PartReader {
public:
    explicit PartReader(Part& part) : m_part(part) {}
    // The lines one after the other; each is read a line ahead, so that the tables the next record will
    // look its texts up in are on their way to the cache while this one is filled.
    void addLine(std::string_view line);
    void finish();

private:
    void fill(RecordStore::Writer& rec);
    std::uint32_t parentName(std::string_view column, std::uint64_t hash, ParentMemo& memo,
                             TextInterner& names);
    const DeathDate& deathDate(std::string_view month, std::string_view day, std::string_view year);
    void key(std::size_t column, std::uint32_t id) { m_part.idOf[column].push_back(id); }
    std::uint32_t intern(std::size_t column, std::string_view text) {
        return m_part.texts[column].intern(text);
    }

    void addRecord();
    std::string_view nameKey(std::string_view surname, std::string_view given);

    Part& m_part;
    ColumnReader m_readers[2];
    ColumnReader* m_columns = &m_readers[0]; // the line being made a record
    ColumnReader* m_next = &m_readers[1];    // the line after it
    bool m_pending = false;                  // m_columns holds a line not yet made a record
    // The hashes of the texts fetched ahead, of the line being made a record and of the next.
    enum { HName, HFather, HMother, HashCount };
    std::array<std::uint64_t, HashCount> m_hash{}, m_nextHash{};
    bool m_nameHashed = false, m_nextNameHashed = false;

    // What the rules make of a text, kept for the next record with the same text.
    ParentMemo m_fathers, m_mothers;
    TextInterner m_dateColumns;
    std::vector<DeathDate> m_dates;
    std::string m_dateKey;
    char m_nameKey[2 * ColumnReader::MaxColumnBytes + 1];

    // The record being filled: its keys where the filling reached them, and the stored texts the keys
    // and lists are made of.
    std::uint32_t m_fatherId = None, m_motherId = None, m_deathId = None;
    std::string_view m_surname, m_given, m_place, m_interment;
};

std::uint32_t PartReader::parentName(std::string_view column, std::uint64_t hash, ParentMemo& memo,
                                     TextInterner& names) {
    const std::uint32_t id = memo.columns.intern(column, hash);
    if (id == memo.keyId.size()) {
        // Stored cut to the field's capacity, and keyed as stored.
        const std::string name = NormalizeParentName(column);
        memo.keyId.push_back(
            names.intern(trimBothView(name).substr(0, FieldCapacity[static_cast<int>(Field::Father)])));
    }
    return memo.keyId[id];
}

const DeathDate& PartReader::deathDate(std::string_view month, std::string_view day, std::string_view year) {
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
            date.keyId = intern(GDeath, std::string_view(key->key).substr(0, 8));
            // The year list takes a year when the record first met with it is filled; a date met again
            // brings nothing new.
            if (!key->yearText.empty())
                intern(GYears, key->yearText);
            date.text =
                TrimBoth(join({trimBothView(month), " ", trimBothView(day), " ", trimBothView(year)}));
        }
        m_dates.push_back(std::move(date));
    }
    return m_dates[id];
}

void PartReader::fill(RecordStore::Writer& rec) {
    const ColumnReader& c = *m_columns;
    const std::size_t n = c.size();
    // Each step reads its columns first; a missing column ends the filling right there. One step to a
    // line, as the filling order reads:
    // clang-format off
    if (n <= 0) return;
    rec.put(c[0]);
    if (n <= 1) return;
    intern(GPages, rec.put(c[1]));
    if (n <= 2) return;
    rec.put(c[2]);
    if (n <= 3) return;
    m_surname = rec.put(c[3]);
    if (n <= 4) return;
    m_given = rec.put(c[4]);
    if (n <= 5) return;
    rec.putCapitalized(c[5]);
    if (n <= 6) return;
    rec.putCapitalized(c[6]);
    if (n <= 7) return;
    rec.put(c[7]);
    if (n <= 8) return;
    m_fatherId = parentName(c[8], m_hash[HFather], m_fathers, m_part.texts[GFather]);
    rec.put(m_part.texts[GFather].text(m_fatherId));
    if (n <= 9) return;
    m_motherId = parentName(c[9], m_hash[HMother], m_mothers, m_part.texts[GMother]);
    rec.put(m_part.texts[GMother].text(m_motherId));
    if (n <= 10) return;
    rec.putCapitalized(c[10]);
    if (n <= 11) return;
    rec.put(c[11]);
    if (n <= 12) return;
    rec.putCapitalized(c[12]);
    if (n <= 15) return; // the key reads the year (15) before the day and the month
    const DeathDate& date = deathDate(c[13], c[14], c[15]);
    if (!date.ok)
        return;
    m_deathId = date.keyId;
    rec.put(m_part.texts[GDeath].text(date.keyId));
    rec.put(date.text);
    if (n <= 16) return;
    m_place = rec.put(trimBothView(c[16]));
    if (n <= 17) return;
    rec.putCapitalized(c[17]);
    if (n <= 18) return;
    rec.putCapitalized(c[18]);
    if (n <= 19) return;
    m_interment = rec.put(c[19]);
    if (n <= 20) return;
    rec.put(c[20]);
    if (n <= 21) return;
    rec.put(c[21]);
    if (n <= 23) return;
    rec.put(join({c[22], c[23]}));
    // clang-format on
}

std::string_view PartReader::nameKey(std::string_view surname, std::string_view given) {
    // The name key: surname, a blank, given names; a leading "[" does not count.
    // (An empty field may be a view of nothing at all, which memcpy must not be given.)
    std::size_t k = 0;
    if (!surname.empty())
        std::memcpy(m_nameKey, surname.data(), surname.size());
    k += surname.size();
    m_nameKey[k++] = ' ';
    if (!given.empty())
        std::memcpy(m_nameKey + k, given.data(), given.size());
    k += given.size();
    std::string_view key(m_nameKey, k);
    if (key.front() == '[')
        key.remove_prefix(1);
    return key;
}

void PartReader::addLine(std::string_view line) {
    m_next->read(line);
    const ColumnReader& c = *m_next;
    const std::size_t n = c.size();
    // The texts that are looked up in the largest tables: the name (of the fields as stored), the
    // parents' columns.
    m_nextNameHashed = n > 4;
    if (n > 4)
        m_nextHash[HName] = m_part.texts[GName].prefetch(nameKey(c[3].substr(0, 40), c[4].substr(0, 40)));
    if (n > 8)
        m_nextHash[HFather] = m_fathers.columns.prefetch(c[8]);
    if (n > 9)
        m_nextHash[HMother] = m_mothers.columns.prefetch(c[9]);
    if (m_pending)
        addRecord();
    std::swap(m_columns, m_next);
    std::swap(m_hash, m_nextHash);
    std::swap(m_nameHashed, m_nextNameHashed);
    m_pending = true;
}

void PartReader::finish() {
    if (m_pending)
        addRecord();
    m_pending = false;
}

void PartReader::addRecord() {
    m_fatherId = m_motherId = m_deathId = None;
    m_surname = m_given = m_place = m_interment = {};
    RecordStore::Writer writer(m_part.store, static_cast<std::uint32_t>(m_part.records.size()));
    fill(writer);
    m_part.records.push_back(writer.finish());

    const std::string_view name = nameKey(m_surname, m_given);
    key(GName, m_part.texts[GName].intern(name, m_nameHashed ? m_hash[HName] : hashBytes(name)));
    key(GDeath, m_deathId != None ? m_deathId : intern(GDeath, {}));
    key(GFather, m_fatherId != None ? m_fatherId : intern(GFather, {}));
    key(GMother, m_motherId != None ? m_motherId : intern(GMother, {}));

    // The place lists take the places as the rules clean them (an empty place, also one the filling
    // never reached, is listed nowhere); a place met before adds nothing new.
    const auto listed = [this](std::size_t column, std::string_view place, std::size_t list,
                               std::string (*clean)(std::string_view)) {
        const std::uint32_t known = m_part.texts[column].size();
        const std::uint32_t id = intern(column, place);
        key(column, id);
        if (id == known) {
            const std::string text = clean(place);
            if (!text.empty())
                intern(list, text);
        }
    };
    listed(GPlace, m_place, GPlaceList, &placeOfDeathListText);
    listed(GInterment, m_interment, GIntermentList, &placeOfInterListText);
}

// Where the records end: before a last line with text that holds only the DOS end-of-file mark, a byte
// 26 that old editors close a file with (anywhere else it is a line of one blank, and so an empty record).
std::size_t recordsEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    if (end > 0 && text[end - 1] == '\x1a' && (end == 1 || text[end - 2] == '\r' || text[end - 2] == '\n'))
        return end - 1;
    return text.size();
}

// The start of the first line that begins at or after `at` (a CR LF stays whole).
std::size_t lineStartFrom(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return std::min(at, text.size());
    const std::size_t cut = text.find_first_of("\r\n", at - 1);
    if (cut == std::string_view::npos)
        return text.size();
    if (text[cut] == '\r' && cut + 1 < text.size() && text[cut + 1] == '\n')
        return cut + 2;
    return cut + 1;
}

} // namespace

std::unique_ptr<LoadedRegister> LoadRecords(std::string_view whole, const Collation& collation,
                                            const ImportOptions& options) {
    auto reg = std::make_unique<LoadedRegister>();
    const std::string_view text = whole.substr(0, recordsEnd(whole));

    // The parts: one for each core (each part keeps tables of its own while it is read, so more parts
    // would cost memory for little gain).
    std::size_t count = options.parts;
    if (count == 0)
        count = text.size() < ImportInPartsFrom ? 1 : std::min<std::size_t>(parallel::cores(), 16);
    count = std::max<std::size_t>(1, std::min(count, text.size() / 2 + 1));
    std::vector<Part> parts(count);
    std::size_t from = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t to =
            k + 1 == count ? text.size() : std::max(from, lineStartFrom(text, text.size() / count * (k + 1)));
        parts[k].text = text.substr(from, to - from);
        from = to;
    }

    // The lines of each part made records.
    std::atomic<std::size_t> bytesDone{0};
    const std::thread::id caller = std::this_thread::get_id();
    // The progress is told on the caller's thread only (a window shows it there).
    const auto tell = [&](std::size_t done) {
        if (options.progress && std::this_thread::get_id() == caller)
            options.progress(done, whole.size());
    };
    tell(0);
    parallel::forEach(count, [&](std::size_t k) {
        Part& part = parts[k];
        PartReader reader(part);
        LineCursor cursor(part.text);
        std::string_view line;
        std::size_t lines = 0;
        std::size_t told = 0;
        const std::size_t offset = static_cast<std::size_t>(part.text.data() - whole.data());
        std::size_t pending = 0; // where the line the reader holds back begins
        while (cursor.next(line)) {
            if (++lines % 4096 == 0) {
                // The lines before the one held back are records now.
                const std::size_t upTo = std::max(told, pending);
                tell(bytesDone.fetch_add(upTo - told) + upTo - told);
                if (options.doneWith)
                    options.doneWith(offset + told, offset + upTo);
                told = upTo;
            }
            if (!line.empty()) {
                reader.addLine(line);
                pending = static_cast<std::size_t>(line.data() - part.text.data());
            }
        }
        reader.finish();
        tell(bytesDone.fetch_add(part.text.size() - told) + part.text.size() - told);
        if (options.doneWith)
            options.doneWith(offset + told, offset + part.text.size());
    });

    // The records numbered in file order, one list of them, one store.
    std::vector<std::uint32_t> base(count + 1, 0);
    for (std::size_t k = 0; k < count; ++k)
        base[k + 1] = base[k] + static_cast<std::uint32_t>(parts[k].records.size());
    const std::uint32_t records = base[count];
    reg->fileOrder.resize(records);
    std::array<std::vector<std::uint32_t>, KeyedCount> idOf;
    for (auto& ids : idOf)
        ids.resize(records);

    // Each part's texts numbered for the whole.
    std::vector<std::vector<const TextInterner*>> columns(GatheredCount,
                                                          std::vector<const TextInterner*>(count));
    for (std::size_t c = 0; c < GatheredCount; ++c)
        for (std::size_t k = 0; k < count; ++k)
            columns[c][k] = &parts[k].texts[c];
    const std::vector<MergedTexts> merged = mergeTexts(columns);
    tell(whole.size());

    // Every record's ordinal and keys in the whole.
    parallel::forEach(count, [&](std::size_t k) {
        Part& part = parts[k];
        for (std::size_t r = 0; r < part.records.size(); ++r) {
            RecordStore::renumber(part.records[r], base[k] + static_cast<std::uint32_t>(r));
            reg->fileOrder[base[k] + r] = part.records[r];
        }
        for (std::size_t c = 0; c < KeyedCount; ++c) {
            const std::vector<std::uint32_t>& number = merged[c].numberOf[k];
            const std::vector<std::uint32_t>& local = part.idOf[c];
            std::uint32_t* out = idOf[c].data() + base[k];
            for (std::size_t r = 0; r < local.size(); ++r)
                out[r] = number[local[r]];
        }
        part.records = RecordList();
        part.idOf = {};
    });
    for (Part& part : parts)
        reg->store.adopt(std::move(part.store));

    // The distinct texts of each column, kept in the parts' blocks, as the whole's.
    std::array<TextInterner, GatheredCount> texts;
    for (std::size_t c = 0; c < GatheredCount; ++c) {
        std::vector<TextInterner*> owners;
        for (Part& part : parts)
            owners.push_back(&part.texts[c]);
        texts[c] = TextInterner::adopting(merged[c].texts, std::move(owners));
    }
    parts.clear();

    if (options.recordsOnly) {
        for (std::size_t c = 0; c < KeyedCount; ++c)
            reg->keys[static_cast<std::size_t>(TabOf[c])].assign(std::move(texts[c]), std::move(idOf[c]),
                                                                 std::nullopt);
        return reg;
    }
    // The names, the parents and the list texts collated at once, on every core; the other tabs' keys
    // are collated when their order is first chosen.
    const std::vector<std::size_t> collated = {GName,      GFather,        GMother, GPages,
                                               GPlaceList, GIntermentList, GYears};
    std::vector<const std::vector<std::string_view>*> lists;
    for (const std::size_t c : collated)
        lists.push_back(&texts[c].texts());
    std::vector<Collation::Order> orders = collation.collateAll(lists, [&] { tell(whole.size()); });
    std::array<std::optional<Collation::Order>, GatheredCount> orderOf;
    for (std::size_t i = 0; i < collated.size(); ++i)
        orderOf[collated[i]] = std::move(orders[i]);

    for (std::size_t c = 0; c < KeyedCount; ++c)
        reg->keys[static_cast<std::size_t>(TabOf[c])].assign(std::move(texts[c]), std::move(idOf[c]),
                                                             std::move(orderOf[c]));
    reg->pageTexts = std::move(texts[GPages]);
    reg->placeTexts = std::move(texts[GPlaceList]);
    reg->intermentTexts = std::move(texts[GIntermentList]);
    reg->yearTexts = std::move(texts[GYears]);
    buildBoxLists(*reg, collation,
                  {std::move(*orderOf[GPages]), std::move(*orderOf[GPlaceList]),
                   std::move(*orderOf[GIntermentList]), std::move(*orderOf[GYears])});
    tell(whole.size());
    return reg;
}
