/*
 * Turns a register's bytes into a Register: read, offered to the caller's check, hashed, imported,
 * and checked again for changes before anything is handed out. Each step that fails leaves the
 * result without a register and says why. A text already in memory takes the short way, with only
 * the import and the hash.
 */
#include "Register.h"

#include <new>

#include <xxhash.h>

// Holds an empty LoadedRegister rather than null, since the accessors dereference it unchecked.
Register::Register() : m_contents(std::make_unique<LoadedRegister>()) {}

Register::Register(std::unique_ptr<LoadedRegister> contents, std::string path, QString contentId,
                   bool regularFile)
    : m_contents(std::move(contents)), m_path(std::move(path)), m_contentId(std::move(contentId)),
      m_regularFile(regularFile) {}

Register::~Register() = default;

QString Register::contentIdOf(std::string_view text) {
    const XXH128_hash_t hash = XXH3_128bits(text.data(), text.size());
    // The canonical form has a fixed byte order, so the identity is the same on every machine; its
    // 16 bytes give 32 hex digits.
    XXH128_canonical_t bytes;
    XXH128_canonicalFromHash(&bytes, hash);
    const QByteArray hex =
        QByteArray(reinterpret_cast<const char*>(bytes.digest), sizeof bytes.digest).toHex();
    return QStringLiteral("xxh3-128:") + QString::fromLatin1(hex);
}

Register::Opened Register::open(const std::string& path, const Collation& collation,
                                const OpenOptions& options) {
    Opened opened;
    try {
        RegisterReadResult read = readRegisterFile(path, options.reading);
        if (!read.text) {
            opened.failure = read.failure;
            opened.error = read.error;
            return opened;
        }
        if (options.accept && !options.accept(read.text->view())) {
            opened.declined = true;
            return opened;
        }
        // Must come before the import, which discards the text piece by piece as it goes.
        QString id = contentIdOf(read.text->view());
        ImportOptions importing;
        importing.progress = options.progress;
        // Named by its bytes already, the text's memory goes back to the system as its lines are read.
        const RegisterText& text = *read.text;
        importing.doneWith = [&text](std::size_t from, std::size_t to) { text.discard(from, to); };
        std::unique_ptr<LoadedRegister> contents = LoadRecords(read.text->view(), collation, importing);
        // Records made from a file that another program cut short or rewrote meanwhile are not the
        // register's.
        if (!read.text->intact()) {
            // Checked only after the import, the last reader of the text; the records made are
            // dropped on return.
            opened.failure = RegisterReadResult::Failure::Changed;
            return opened;
        }
        // The constructor is private, so std::make_shared could not call it.
        opened.reg = std::shared_ptr<Register>(
            new Register(std::move(contents), path, std::move(id), read.regularFile));
    } catch (const std::bad_alloc&) {
        opened.reg.reset();
        opened.failure = RegisterReadResult::Failure::OutOfMemory;
    }
    return opened;
}

// Running out of memory is not caught here, unlike in open(): the exception reaches the caller.
std::shared_ptr<Register> Register::ofText(std::string_view text, const Collation& collation,
                                           std::string path) {
    return std::shared_ptr<Register>(
        new Register(LoadRecords(text, collation), std::move(path), contentIdOf(text), false));
}
