#include "RecordFolder.h"

#include "Folding.h"
#include "PersonRules.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

FieldNeedle::FieldNeedle(std::string folded) : text(std::move(folded)) {
    std::array<bool, 256> inText{};
    for (const char c : text) {
        inText[static_cast<unsigned char>(c)] = true;
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    for (std::size_t i = 0; i < foldsNear.size(); ++i) {
        const std::string_view folded = folding::foldedByte(static_cast<unsigned char>(0x80 + i));
        foldsNear[i] = folded.empty() || std::any_of(folded.begin(), folded.end(), [&](char c) {
                           return inText[static_cast<unsigned char>(c)];
                       });
    }
}

RecordFolder::RecordFolder()
    : m_fieldRoom(MaxFieldBytes * folding::maxFoldedByteLength()), m_fields(new char[Slots * m_fieldRoom]),
      m_record(new char[FieldCount * MaxFieldBytes]) {}

std::string_view RecordFolder::fold(std::string_view field, int i) {
    char* const out = slot(i);
    return {out, static_cast<std::size_t>(folding::foldRegisterInto(out, field) - out)};
}

std::string_view RecordFolder::foldLettersAndDigits(std::string_view field) {
    const std::string_view folded = fold(field);
    char* const text = slot(0);
    return {text, person::keepLettersAndDigits(text, folded.size(), false)};
}

std::string_view RecordFolder::foldNames(std::string_view field) {
    const std::string_view folded = fold(field);
    char* const text = slot(0);
    std::size_t out = 0;
    bool pendingSpace = false;
    for (const char c : folded) {
        if (c >= 1 && c <= 32) {
            pendingSpace = out > 0;
            continue;
        }
        if (pendingSpace)
            text[out++] = ' ';
        pendingSpace = false;
        text[out++] = c;
    }
    return {text, out};
}

std::uint32_t RecordFolder::fieldsAbove127(PDeathRecord rec) {
    const std::string_view raw = rec->text();
    unsigned char all = 0;
    for (const char c : raw)
        all |= static_cast<unsigned char>(c);
    if (all < 0x80)
        return 0; // most records
    const std::array<std::uint8_t, FieldCount>& lengths = rec->fieldLengths();
    std::uint32_t fields = 0;
    std::size_t field = 0;
    std::size_t fieldEnd = lengths[0];
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (static_cast<unsigned char>(raw[i]) < 0x80)
            continue;
        while (fieldEnd <= i)
            fieldEnd += lengths[++field];
        fields |= std::uint32_t(1) << field;
    }
    return fields;
}

namespace {

// Whether the text holds the two ASCII bytes a and b side by side, letters in either case.
bool holdsPair(std::string_view text, char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::size_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time with 0x20 set, which a letter's two cases share; what may be, looked at.
    const __m128i low = _mm_set1_epi8(0x20);
    const __m128i first = _mm_set1_epi8(static_cast<char>(a | 0x20));
    const __m128i second = _mm_set1_epi8(static_cast<char>(b | 0x20));
    for (; i + 17 <= text.size(); i += 16) {
        const __m128i v =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i)), low);
        const __m128i w =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 1)), low);
        for (auto mask = static_cast<unsigned>(
                 _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(v, first), _mm_cmpeq_epi8(w, second))));
             mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (lower(text[at]) == a && lower(text[at + 1]) == b)
                return true;
        }
    }
#endif
    for (; i + 1 < text.size(); ++i)
        if (lower(text[i]) == a && lower(text[i + 1]) == b)
            return true;
    return false;
}

} // namespace

bool RecordFolder::inOneField(PDeathRecord rec, std::uint32_t highFields, const FieldNeedle& needle) {
    const std::string_view raw = rec->text();
    const std::array<std::uint8_t, FieldCount>& lengths = rec->fieldLengths();
    // An ASCII needle found in the record in lower case lies on ASCII bytes only, which fold to their
    // lower case: it is in the folded record too. (An ASCII record folds to its lower case.) A record
    // without the needle's first two characters side by side, in either case, holds it nowhere in lower
    // case: most records are told so at a glance.
    if (needle.ascii && (needle.text.size() < 2 || holdsPair(raw, needle.text[0], needle.text[1]))) {
        char* const lowered = m_record.get();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const auto b = static_cast<unsigned char>(raw[i]);
            lowered[i] = static_cast<char>(b + (static_cast<unsigned char>(b - 'A') < 26 ? 'a' - 'A' : 0));
        }
        if (inOneField(std::string_view(lowered, raw.size()), lengths, needle.text))
            return true;
    }
    // Else a match takes in part of what a byte above 127 folds to: fold the fields that hold such a
    // byte (one that folds near the needle, for an ASCII needle) and look again.
    const auto foldsNear = [&needle](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && (!needle.ascii || needle.foldsNear[b - 0x80]);
    };
    std::size_t start = 0;
    for (std::size_t f = 0; f < FieldCount && highFields >> f != 0; ++f) {
        const std::string_view field = raw.substr(start, lengths[f]);
        start += lengths[f];
        if ((highFields >> f & 1) && std::any_of(field.begin(), field.end(), foldsNear) &&
            fold(field).find(needle.text) != std::string_view::npos)
            return true;
    }
    return false;
}

bool RecordFolder::inOneField(std::string_view text, const std::array<std::uint8_t, FieldCount>& lengths,
                              std::string_view needle) {
    if (needle.empty())
        return true;
    std::size_t field = 0;
    std::size_t fieldEnd = lengths[0];
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(needle, from);
        if (at == std::string_view::npos)
            return false;
        // The field the match begins in must hold all of it.
        while (fieldEnd <= at)
            fieldEnd += lengths[++field];
        if (at + needle.size() <= fieldEnd)
            return true;
        from = at + 1;
    }
}
