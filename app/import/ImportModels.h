#pragma once

#include "Collation.h"
#include "ImportSession.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The import window's tables: the transcription's rows as the file has them, the same rows as the
// register will hold them (read back by the viewer's own import), and the report of the whole file.
// Each reads the session when asked, so a file of any length is shown without a copy of its rows.

// A field as the window names it: the name a profile gives it ("death-date"), in the user's language.
QString importFieldText(transcription::Field f);

class TranscriptionRowsModel : public QAbstractTableModel {
public:
    explicit TranscriptionRowsModel(const transcription::ImportSession& session, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_session(session) {}

    // The session read the file again, or the profile changed.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const transcription::ImportSession& m_session;
    mutable int m_cachedRow = -1;
    mutable std::vector<QString> m_cells;
};

class RegisterRowsModel : public QAbstractTableModel {
public:
    explicit RegisterRowsModel(const transcription::ImportSession& session, QObject* parent = nullptr);

    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The fields the viewer shows for a block of rows: the register's lines opened as a register.
    const std::vector<std::array<QString, 21>>& block(std::size_t first) const;

    const transcription::ImportSession& m_session;
    Collation m_collation;
    mutable std::size_t m_blockFirst = SIZE_MAX;
    mutable std::vector<std::array<QString, 21>> m_block;
};

class ImportReportModel : public QAbstractListModel {
public:
    explicit ImportReportModel(const transcription::ImportSession& session, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_session(session) {}

    void refresh();
    // The file's number of the row a line of the report is about.
    int rowOf(int line) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A problem as the window words it: "Row 4, death-date: date not read: "Thanksgiving 1900"".
    static QString text(const transcription::ImportProblem& problem);

private:
    const transcription::ImportSession& m_session;
    const std::vector<transcription::ImportProblem>* m_problems = nullptr;
};
