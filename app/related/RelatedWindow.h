#pragma once

#include "RelatedFollower.h"
#include "RelatedView.h"

#include <QDialog>

class QLabel;
class QTableView;
class RecordSetModel;
class RegisterBrowser;

// The Related Records window: beside the main window, it lists the records related to the record on
// view under a heading for each kind ("Same father and mother", ..., "Possibly the same person"), with
// the record's name and birth years above them. It follows the main window while it is open; clicking
// a listed record, or Enter on it, shows that record in the main window, and the window then lists its
// relatives. Its logic is the RelatedFollower's; the window only shows what it is told.
class RelatedWindow : public QDialog, public RelatedView {
    Q_OBJECT

public:
    RelatedWindow(RegisterBrowser& browser, QWidget* mainWindow);
    ~RelatedWindow() override;

    // Shows the window (beside the main window the first time), brings it to the front and puts the
    // cursor in the list.
    void present();
    const RelatedFollower& follower() const { return m_follower; }

    void showRelated(const RelatedListing& listing) override;
    bool renumber() override;
    void setWaitCursor(bool on) override;

    // A group's heading: "Same father and mother", ..., "Possibly the same person".
    static QString heading(RelatedKind kind);
    // "age 48 at death", "age 1 year 6 months at death", "stillborn"; empty for an age that is not read.
    static QString ageText(const readings::AgeReading& age);
    // "born about 1844-1845 (age 48 at death)", "born about 1893 (age 4 months at death)"; empty when
    // there is no estimate.
    static QString bornText(const std::optional<readings::YearRange>& born, std::string_view ageBytes);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void choose(int row);
    // After the rows changed: headings across the whole row, columns fitted, this record current.
    void arrangeRows(std::optional<std::uint32_t> current);
    void showMessage(const QString& text);

    RecordSetModel* m_model = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_born = nullptr;
    QLabel* m_message = nullptr;
    QTableView* m_table = nullptr;
    RelatedFollower m_follower;
};
