#pragma once

#include "Import.h"
#include "LoadedRegister.h"
#include "RegisterFile.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Collation;

// One register as the program holds it: its records and what the import made of them (the box lists,
// each tab's keys), where it was read from, what it is (its content identity), and the indexes over
// its records that are built when first asked for and kept with it. The window holds one and puts
// another in its place whole; mrv-tool, an import or a comparison of two registers can each open one
// of their own, without any window.
//
// A register is read once: everything it holds comes from the bytes read then, so a file changed
// afterwards changes nothing here. Not for several threads at once.
class Register {
public:
    struct OpenOptions {
        RegisterReadOptions reading;
        ImportProgress progress; // told now and then how many bytes of the text are imported
        // Sees the text once it has been read, before it is imported: false leaves it unopened.
        std::function<bool(std::string_view text)> accept;
    };
    // What opening a register gave: the register, or why there is none.
    struct Opened {
        std::shared_ptr<Register> reg; // null unless failure is None and it was not declined
        RegisterReadResult::Failure failure = RegisterReadResult::Failure::None;
        int error = 0;         // CannotOpen: the system's errno, when it gave one
        bool declined = false; // read, but accept() said no
    };

    // Reads and imports the register at path (its bytes as given). The file is never written. Memory
    // running out is a failure (OutOfMemory), as is a file that changed while it was read (Changed).
    static Opened open(const std::string& path, const Collation& collation, const OpenOptions& options = {});
    // A register of a text in memory (tests, tools), under the path given.
    static std::shared_ptr<Register> ofText(std::string_view text, const Collation& collation,
                                            std::string path = {});

    // No records, no file: what the window holds when no register could be read.
    Register();
    ~Register();
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;

    // The path it was read from, as the file system's bytes; empty for none.
    const std::string& path() const { return m_path; }
    // What the register is, whatever its file is called: a hash of the text read ("xxh3-128:" and 32
    // hex digits), so a copied or moved file is the same register and a changed one another.
    const QString& contentId() const { return m_contentId; }
    // Whether it was read from a regular file (not a pipe or a device).
    bool fromRegularFile() const { return m_regularFile; }

    bool empty() const { return m_contents->fileOrder.empty(); }
    std::size_t size() const { return m_contents->fileOrder.size(); }
    // The records in file order: fileOrder()[ordinal]->Ordinal == ordinal.
    const RecordList& fileOrder() const { return m_contents->fileOrder; }
    // What the import made: the box lists and each tab's keys (a sort fills in keys on first use).
    const LoadedRegister& contents() const { return *m_contents; }
    LoadedRegister& contents() { return *m_contents; }

    // An index over the records that belongs with the register (the person search's, the related
    // records'), made by make() the first time it is asked for and kept as long as the register is.
    // When make() throws (memory ran out), nothing is kept and the next call makes it again.
    template <class Index, class Make> Index& index(Make&& make) const {
        const std::type_index type(typeid(Index));
        auto it = m_indexes.find(type);
        if (it == m_indexes.end()) {
            std::shared_ptr<void> made = std::make_shared<Index>(make());
            it = m_indexes.emplace(type, std::move(made)).first;
        }
        return *static_cast<Index*>(it->second.get());
    }
    // The index of this type, or null when it has not been made.
    template <class Index> Index* builtIndex() const {
        const auto it = m_indexes.find(std::type_index(typeid(Index)));
        return it == m_indexes.end() ? nullptr : static_cast<Index*>(it->second.get());
    }

    // The content identity of a text, as contentId() gives it.
    static QString contentIdOf(std::string_view text);

private:
    Register(std::unique_ptr<LoadedRegister> contents, std::string path, QString contentId, bool regularFile);

    std::unique_ptr<LoadedRegister> m_contents;
    std::string m_path;
    QString m_contentId;
    bool m_regularFile = false;
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> m_indexes;
};

using RegisterPtr = std::shared_ptr<const Register>;
