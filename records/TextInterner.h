#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// A hash of bytes, quick on the short texts of a register.
std::uint64_t hashBytes(std::string_view text);

// Numbers distinct byte texts in the order they are first met: the same bytes always get the same
// number. The texts are kept in large blocks, so the views it hands out stay valid as it grows.
class TextInterner {
public:
    TextInterner();
    TextInterner(const TextInterner&) = delete;
    TextInterner& operator=(const TextInterner&) = delete;
    TextInterner(TextInterner&&) = default;
    TextInterner& operator=(TextInterner&&) = default;

    // The number of the text, adding it when it is new.
    std::uint32_t intern(std::string_view text) { return intern(text, hashBytes(text)); }
    // The same for a text whose hashBytes() is known.
    std::uint32_t intern(std::string_view text, std::uint64_t hash);
    // Asks the processor to fetch the part of the table where the text would be, for an intern() soon;
    // returns the text's hashBytes().
    std::uint64_t prefetch(std::string_view text) const;
    // The number of the text, or NotFound.
    std::uint32_t find(std::string_view text) const;
    static constexpr std::uint32_t NotFound = 0xffffffffu;

    // Texts numbered elsewhere (the import's merge of its parts): texts[id] is text id, held in the
    // blocks of the interners given, which are emptied. The texts must be distinct.
    static TextInterner adopting(std::vector<std::string_view> texts, std::vector<TextInterner*> owners);

    std::uint32_t size() const { return static_cast<std::uint32_t>(m_texts.size()); }
    std::string_view text(std::uint32_t id) const { return m_texts[id]; }
    const std::vector<std::string_view>& texts() const { return m_texts; }

private:
    // In the blocks, each text follows a head that says what the table needs of it, so that a look-up
    // reads one place in memory besides its slot.
    struct Head {
        std::uint32_t hashHigh; // the upper half of the text's hash, which places it in the table
        std::uint32_t id;
        std::uint32_t size;
    };
    const Head* store(std::string_view text, std::uint64_t hash, std::uint32_t id) const;
    void grow();
    std::size_t slotOf(std::string_view text, std::uint64_t hash) const;
    // The table of an adopted interner is made when it is first looked at.
    void makeSlots() const;

    std::vector<std::string_view> m_texts;
    // A slot holds 16 bits of its text's hash above the address of the text's head, and 0 when it is
    // empty: most texts that are not the one looked for are told apart without reading them. Always at
    // most half full.
    mutable std::vector<std::uint64_t> m_slots;
    mutable std::vector<std::unique_ptr<char[]>> m_blocks;
    mutable char* m_next = nullptr;
    mutable std::size_t m_left = 0;
};
