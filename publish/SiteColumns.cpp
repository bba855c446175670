#include "SiteColumns.h"

#include "SiteCodes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace publish {

const std::vector<ColumnGroup>& columnGroups() {
    static const std::vector<ColumnGroup> groups = {
        {"n",
         {Field::Surname, Field::GivenNames, Field::Book, Field::Page, Field::Line, Field::DateOfDeath},
         12 * 1024},
        {"e", {Field::Sex, Field::Age, Field::PlaceOfDeath}, 12 * 1024, true},
        {"f", {Field::Father, Field::Mother}, 32 * 1024},
        {"c", {Field::CauseOfDeath, Field::PlaceOfInterment}, 32 * 1024},
        {"o",
         {Field::Race, Field::MarriedSingle, Field::PlaceOfBirth, Field::Occupation, Field::DeathKey,
          Field::Duration, Field::DateOfInterment, Field::DateOfRecord, Field::Notes},
         128 * 1024},
    };
    return groups;
}

const char* fieldKey(Field field) {
    static constexpr std::array<const char*, FieldCount> keys = {
        "book",   "page",     "line",      "surname",    "given",      "race",     "sex",  "age",
        "father", "mother",   "married",   "birthplace", "occupation", "deathkey", "died", "place",
        "cause",  "duration", "interment", "interred",   "recorded",   "notes"};
    return keys[static_cast<std::size_t>(field)];
}

namespace {

// How often a text (or a word) is met, and in how many chunks.
struct Seen {
    std::uint64_t count = 0;
    std::uint64_t chunks = 0;
    std::uint64_t lastChunk = UINT64_MAX;
};
using SeenMap = std::unordered_map<std::string_view, Seen>;

// What a text takes in a script's list: its quotes, a comma and its bytes (a few more when it has letters
// beyond ASCII, which is near enough for choosing).
std::size_t listBytes(std::string_view text) { return text.size() + 3; }

template <typename F> void forEachWord(std::string_view text, F&& f) {
    if (text.empty())
        return;
    for (std::size_t start = 0;;) {
        const std::size_t blank = text.find(' ', start);
        f(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos)
            return;
        start = blank + 1;
    }
}

// The texts met in more than one chunk, the most frequent first, as many as the budget holds (all of them,
// those met once included, when every text must be in the table).
std::vector<std::string_view> tableOf(const SeenMap& seen, std::size_t budget, bool every) {
    std::vector<std::pair<std::string_view, const Seen*>> order;
    for (const auto& [text, s] : seen)
        if (every || s.chunks >= 2)
            order.emplace_back(text, &s);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second->count != b.second->count ? a.second->count > b.second->count : a.first < b.first;
    });
    std::vector<std::string_view> table;
    std::size_t bytes = 0;
    for (const auto& [text, s] : order) {
        if (!every && bytes + listBytes(text) > budget)
            break;
        bytes += listBytes(text);
        table.push_back(text);
    }
    return table;
}

std::unordered_map<std::string_view, std::uint32_t> codesOf(const std::vector<std::string_view>& table) {
    std::unordered_map<std::string_view, std::uint32_t> codes;
    codes.reserve(table.size());
    for (std::uint32_t i = 0; i < table.size(); ++i)
        codes.emplace(table[i], i);
    return codes;
}

// The bytes a column would take in the data, its table included, by texts or by words.
std::size_t tableBytes(const std::vector<std::string_view>& table) {
    std::size_t bytes = 0;
    for (const std::string_view text : table)
        bytes += listBytes(text);
    return bytes;
}

ColumnPlan planColumn(Field field, std::span<const PDeathRecord> records, std::size_t chunkSize,
                      std::size_t budget) {
    ColumnPlan plan;
    plan.field = field;
    SeenMap texts;
    for (std::size_t i = 0; i < records.size(); ++i) {
        Seen& s = texts[records[i]->field(field)];
        ++s.count;
        if (s.lastChunk != i / chunkSize) {
            s.lastChunk = i / chunkSize;
            ++s.chunks;
        }
    }
    const bool every = field == Field::Age;
    std::vector<std::string_view> byTexts = tableOf(texts, budget, every);
    if (every) {
        plan.codeOf = codesOf(byTexts);
        plan.table = std::move(byTexts);
        return plan;
    }
    const std::uint64_t chunks = (records.size() + chunkSize - 1) / chunkSize;
    // A text (or word) not in the table: a code past the table's end, and its bytes once in each chunk.
    const auto textCodes = codesOf(byTexts);
    std::uint64_t textCost = tableBytes(byTexts);
    for (const auto& [text, s] : texts) {
        const auto it = textCodes.find(text);
        if (it != textCodes.end())
            textCost += s.count * codeLength(1 + it->second);
        else
            textCost += s.count * codeLength(static_cast<std::uint32_t>(1 + byTexts.size() + 8)) +
                        s.chunks * listBytes(text);
    }

    SeenMap words;
    for (const auto& [text, seen] : texts)
        // clang 14 cannot capture a structured binding: the lambda takes a plain reference to it.
        forEachWord(text, [&, &s = seen](std::string_view word) {
            Seen& w = words[word];
            w.count += s.count;
            w.chunks = std::min(chunks, w.chunks + s.chunks);
        });
    std::vector<std::string_view> byWords = tableOf(words, budget, false);
    const auto wordCodes = codesOf(byWords);
    std::uint64_t wordCost = tableBytes(byWords);
    for (const auto& [text, s] : texts) {
        std::uint32_t n = 0;
        std::uint64_t each = 0;
        forEachWord(text, [&](std::string_view word) {
            ++n;
            const auto it = wordCodes.find(word);
            each += codeLength(it != wordCodes.end() ? it->second
                                                     : static_cast<std::uint32_t>(byWords.size() + 8));
        });
        wordCost += s.count * (codeLength(1 + n) + each);
    }
    for (const auto& [word, w] : words)
        if (!wordCodes.contains(word))
            wordCost += w.chunks * listBytes(word);

    if (wordCost < textCost) {
        plan.coding = Coding::Words;
        plan.codeOf = wordCodes;
        plan.table = std::move(byWords);
    } else {
        plan.codeOf = textCodes;
        plan.table = std::move(byTexts);
    }
    return plan;
}

} // namespace

std::vector<ColumnPlan> planColumns(std::span<const PDeathRecord> records, std::size_t chunkSize) {
    std::vector<std::pair<Field, std::size_t>> fields;
    for (const ColumnGroup& group : columnGroups())
        for (const Field f : group.fields)
            fields.emplace_back(f, group.tableBudget);
    std::vector<ColumnPlan> plans(fields.size());
    // The fields are independent: a few threads share them.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < fields.size(); i = next++)
            plans[i] = planColumn(fields[i].first, records, chunkSize, fields[i].second);
    };
    std::vector<std::thread> threads;
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    for (unsigned t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return plans;
}

ChunkColumn codeColumn(const ColumnPlan& plan, std::span<const PDeathRecord> records) {
    ChunkColumn column;
    std::unordered_map<std::string_view, std::uint32_t> ownCode;
    const auto table = static_cast<std::uint32_t>(plan.table.size());
    // The code of a text (or word): the table's, or the chunk's own, added when first met.
    const auto code = [&](std::string_view text) {
        const auto it = plan.codeOf.find(text);
        if (it != plan.codeOf.end())
            return it->second;
        const auto [own, added] = ownCode.try_emplace(text, static_cast<std::uint32_t>(column.own.size()));
        if (added)
            column.own.push_back(text);
        return table + own->second;
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string_view text = records[i]->field(plan.field);
        if (i > 0 && text == records[i - 1]->field(plan.field)) {
            appendCode(column.codes, 0);
            continue;
        }
        if (plan.coding == Coding::Texts) {
            appendCode(column.codes, 1 + code(text));
            continue;
        }
        std::uint32_t n = 0;
        forEachWord(text, [&](std::string_view) { ++n; });
        appendCode(column.codes, 1 + n);
        forEachWord(text, [&](std::string_view word) { appendCode(column.codes, code(word)); });
    }
    return column;
}

} // namespace publish
