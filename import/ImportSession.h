#pragma once

#include "ImportPlan.h"
#include "ImportRun.h"
#include "Profile.h"
#include "Transcription.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the import window works on: a transcription, the profile being made for it (a choice for each
// column, and whatever else a loaded profile brought, such as constants), and what that gives: the
// register's lines of any row and the report of the whole file. Nothing here is written anywhere until
// writeRegister is called.
namespace transcription {

// What a column goes to: a field, the notes ("keep in notes"), or nowhere ("leave out").
struct ColumnChoice {
    enum class Kind { Kept, LeftOut, Field };
    Kind kind = Kind::Kept;
    Field field = Field::Notes;

    static ColumnChoice kept() { return {}; }
    static ColumnChoice leftOut() { return {Kind::LeftOut, Field::Ignore}; }
    static ColumnChoice to(Field f) { return f == Field::Ignore ? leftOut() : ColumnChoice{Kind::Field, f}; }
    bool operator==(const ColumnChoice&) const = default;
};

class ImportSession {
public:
    // raw: the file's bytes (a spreadsheet already saved as CSV). The profile starts as the guess.
    explicit ImportSession(std::shared_ptr<const std::string> raw, const ReadingOptions& given = {});

    const Transcription& transcription() const { return *m_transcription; }
    // The reading options chosen (the rest is found in the file).
    const ReadingOptions& options() const { return m_given; }
    // Reads the file again with other options. The profile stays when every column it names is still
    // there; otherwise it is guessed again.
    void setOptions(const ReadingOptions& given);

    // The rows of data (blank ones passed over), by index from 0.
    std::size_t rowCount() const { return m_rows.size(); }
    // The row's number as the file counts its rows (as the report names it).
    int rowNumber(std::size_t row) const { return m_rows[row].number; }
    // The row of that number, if it is a row of data.
    std::optional<std::size_t> rowNumbered(int number) const;
    // The row's cells, trimmed, as text.
    std::vector<QString> cells(std::size_t row) const;
    // The 24 columns the register gets for the row (register bytes).
    std::array<std::string, RegisterColumns> registerColumns(std::size_t row) const;
    // The register's lines of count rows from the row first on.
    std::string registerLines(std::size_t first, std::size_t count) const;

    const Profile& profile() const { return m_profile; }
    ColumnChoice choice(int column) const;
    // Sends the column to a field (joined before the first column after it that goes there too), to
    // the notes or nowhere; the other fields let go of it.
    void choose(int column, ColumnChoice choice);
    // Takes a profile's text: its options and fields. Nothing changes when it has errors or names a
    // header the file lacks: the errors come back.
    std::vector<ProfileError> loadProfile(const QString& text);
    // The profile as a file holds it.
    QString profileText() const;

    // The report of the whole file, made when it is first asked for after a change.
    const ImportOutcome& outcome() const;
    // The register's bytes, handed to sink piece by piece; false when the sink failed.
    bool writeRegister(const RegisterSink& sink) const;
    // Goes up with every change of the options or the profile.
    std::uint64_t revision() const { return m_revision; }

private:
    struct RowStart {
        std::size_t offset;
        int number;
    };

    void read(const ReadingOptions& given);
    void changed();
    bool readRow(std::size_t row, CsvRow& out) const;

    std::shared_ptr<const std::string> m_raw;
    ReadingOptions m_given;
    std::unique_ptr<Transcription> m_transcription;
    std::vector<RowStart> m_rows;
    Profile m_profile;
    ImportPlan m_plan;
    std::uint64_t m_revision = 0;
    mutable std::optional<ImportOutcome> m_outcome;
};

} // namespace transcription
