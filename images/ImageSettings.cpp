/*
 * Loads and saves the scan settings of each register as one group of an INI file, with a subgroup
 * for each book. Both directions first check the register's identity and the state of the file.
 * When saving to the file is not possible, the settings go into m_runOnly, which load() consults
 * before the file, so the user's last change holds for the rest of the run.
 */
#include "ImageSettings.h"

#include "NamingPattern.h"

#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

enum class FileState { Usable, TooLarge, NotAFile };

// What the settings file is, its links followed. A name with no file yet becomes a new regular file.
FileState stateOf(const QString& file) {
    struct stat st {};
    // Only a missing file may be created later; any other failure, such as a folder that may not
    // be entered, rules the file out.
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return errno == ENOENT ? FileState::Usable : FileState::NotAFile;
    if (!S_ISREG(st.st_mode))
        return FileState::NotAFile;
    // A file of exactly MaxFileBytes is still usable.
    return st.st_size > ImageSettingsStore::MaxFileBytes ? FileState::TooLarge : FileState::Usable;
}

// A content identity is a word of letters, digits and a few marks ("xxh3-128:6f1e..."): nothing else
// becomes a group of the file (a '/' would make groups within groups).
bool isIdentity(const QString& id) {
    if (id.isEmpty() || id.size() > 128)
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('-') ||
               c == QLatin1Char(':') || c == QLatin1Char('_');
    });
}

const QString FolderKey = QStringLiteral("folder");
const QString PatternKey = QStringLiteral("pattern");
const QString BookPrefix = QStringLiteral("book");

} // namespace

// A book can have an entry for its page offset alone, so the guides are checked separately from
// the entry.
Guides RegisterImageSettings::guidesOf(int book) const {
    const auto it = books.find(book);
    return it != books.end() && it->second.guides ? *it->second.guides : Guides{};
}

int RegisterImageSettings::pageOffsetOf(int book) const {
    const auto it = books.find(book);
    return it == books.end() ? 0 : it->second.pageOffset;
}

ImageSettingsStore::ImageSettingsStore(QString file) : m_file(std::move(file)) {}

RegisterImageSettings ImageSettingsStore::load(const QString& registerId) const {
    // A copy held here is newer than the file, because it comes from a save that could not be
    // written.
    if (const auto it = m_runOnly.find(registerId); it != m_runOnly.end())
        return it->second;
    RegisterImageSettings result;
    if (m_file.isEmpty() || !isIdentity(registerId) || stateOf(m_file) != FileState::Usable)
        return result;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginGroup(registerId);
    const QVariant folder = settings.value(FolderKey);
    // Kept as the path's bytes, whatever their encoding; a hand-written text is taken too.
    if (folder.typeId() == QMetaType::QByteArray)
        result.folder = QFile::decodeName(folder.toByteArray());
    else if (folder.typeId() == QMetaType::QString)
        result.folder = folder.toString();
    // Only an absolute path is kept, as a relative one would depend on the directory the program
    // was started in. A path with a NUL character is dropped too.
    if (!result.folder.startsWith(QLatin1Char('/')) || result.folder.contains(QChar(0)))
        result.folder.clear();
    result.pattern = settings.value(PatternKey).toString();
    if (!NamingPattern::parse(result.pattern))
        result.pattern.clear();
    for (const QString& group : settings.childGroups()) {
        if (!group.startsWith(BookPrefix))
            continue;
        // The rest of the name must be a plain number: "book12" is book 12, while "bookish" is
        // skipped.
        const std::optional<int> book = placeNumber(group.mid(BookPrefix.size()).toStdString());
        if (!book)
            continue;
        settings.beginGroup(group);
        BookImageSettings b;
        bool topRead = false;
        bool bottomRead = false;
        const double top = settings.value(QStringLiteral("top")).toDouble(&topRead);
        const double bottom = settings.value(QStringLiteral("bottom")).toDouble(&bottomRead);
        // One guide without the other is ignored. Guides::fitted() puts swapped or out-of-range
        // values right and gives nothing for values that are not finite.
        if (topRead && bottomRead)
            b.guides = Guides::fitted(top, bottom);
        bool offsetRead = false;
        const int offset = settings.value(QStringLiteral("pageOffset")).toInt(&offsetRead);
        if (offsetRead && offset >= -MaxPageOffset && offset <= MaxPageOffset)
            b.pageOffset = offset;
        settings.endGroup();
        // A book whose values were all missing or refused gets no entry, just as save() writes no
        // group for a book at its defaults.
        if (b != BookImageSettings{})
            result.books[*book] = b;
    }
    return result;
}

bool ImageSettingsStore::save(const QString& registerId, const RegisterImageSettings& s) {
    // An earlier run-only copy has to go first, or load() would keep returning it after a
    // successful write.
    m_runOnly.erase(registerId);
    // Every path that cannot write ends here, so false still means that load() will return these
    // settings during this run.
    const auto runOnly = [&] {
        m_runOnly[registerId] = s;
        return false;
    };
    if (m_file.isEmpty() || !isIdentity(registerId))
        return runOnly();
    switch (stateOf(m_file)) {
    case FileState::NotAFile: return runOnly();
    case FileState::TooLarge:
        // Not a file this program wrote; a fresh one takes its place.
        if (!QFile::remove(m_file))
            return runOnly();
        break;
    case FileState::Usable: break;
    }
    QSettings settings(m_file, QSettings::IniFormat);
    // The whole group is cleared before writing, so a folder, pattern or book that is no longer
    // set does not survive from the previous save.
    settings.remove(registerId);
    settings.beginGroup(registerId);
    if (!s.folder.isEmpty())
        settings.setValue(FolderKey, QFile::encodeName(s.folder));
    if (!s.pattern.isEmpty())
        settings.setValue(PatternKey, s.pattern);
    for (const auto& [book, b] : s.books) {
        if (b == BookImageSettings{})
            continue;
        settings.beginGroup(BookPrefix + QString::number(book));
        if (b.guides) {
            settings.setValue(QStringLiteral("top"), b.guides->top);
            settings.setValue(QStringLiteral("bottom"), b.guides->bottom);
        }
        if (b.pageOffset != 0)
            settings.setValue(QStringLiteral("pageOffset"), b.pageOffset);
        settings.endGroup();
    }
    settings.endGroup();
    // QSettings may put off writing, so the status tells whether the file took the values only
    // after the sync.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return runOnly();
    return true;
}
