#pragma once

#include "ImportSession.h"

#include <QDialog>

#include <functional>

class DialogSeam;
class FieldHeader;
class ImportGuard;
class ImportReportModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTableView;
class RegisterRowsModel;
class TranscriptionRowsModel;

// File > Import Transcription...: the transcription's rows with what each column goes to above it (a
// box per column: a field, a combined field, "keep in notes" or "leave out"), the reading options, the
// rows as the register will hold them, and the report of the whole file, each problem a click away
// from its row. Save Profile... and Load Profile... keep and take the choices; Import asks where to
// save the register, writes it and opens it. Nothing is written before Import or Save Profile....
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    // importer writes the register when Import is pressed; true when it did, which closes the window.
    ImportDialog(transcription::ImportSession& session, const QString& fileName, DialogSeam& seam,
                 const ImportGuard& guard, std::function<bool(QWidget& over)> importer, QWidget* parent);
    ~ImportDialog() override;

    // Selects the row the file numbers so in both tables.
    void showRow(int fileRow);

private:
    void buildControls();
    void makeFieldBoxes();
    void refresh();
    void showOptions();
    void optionChanged();
    void fieldChosen(int column, int index);
    void loadProfile();
    void saveProfile();
    void import();

    transcription::ImportSession& m_session;
    QString m_fileName;
    DialogSeam& m_seam;
    const ImportGuard& m_guard;
    std::function<bool(QWidget&)> m_importer;

    TranscriptionRowsModel* m_rowsModel = nullptr;
    RegisterRowsModel* m_registerModel = nullptr;
    ImportReportModel* m_reportModel = nullptr;
    QLabel* m_summary = nullptr;
    QComboBox* m_delimiter = nullptr;
    QComboBox* m_encoding = nullptr;
    QCheckBox* m_header = nullptr;
    QCheckBox* m_dayFirst = nullptr;
    QLabel* m_constants = nullptr;
    QTableView* m_rows = nullptr;
    FieldHeader* m_fieldHeader = nullptr;
    QTableView* m_register = nullptr;
    QLabel* m_reportCount = nullptr;
    QListView* m_report = nullptr;
    QPushButton* m_import = nullptr;
};
