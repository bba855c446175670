#pragma once

#include "Collation.h"
#include "DateSearch.h"
#include "Finds.h"
#include "RecordRows.h"
#include "RecordSet.h"
#include "RecordSetSources.h"
#include "Register.h"
#include "RegisterFile.h"
#include "RegisterView.h"
#include "SheetTexts.h"
#include "TDeathRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The window's state for the whole run and the sequence of every handler. It reaches the screen
// only through RegisterView, so it runs the same under the Qt window, in tests and in mrv-tool.
//
// A window that follows the main window (Find, Related Records, Statistics, Marks) connects to its
// signals while it exists, the window itself the context that ends the connection:
//
//     connect(&browser, &RegisterBrowser::recordShown, this, [this] { showRelatedOf(browser.curRecord()); });
//
// Followers are told in the order they connected.
class RegisterBrowser : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString fileName = QStringLiteral("Obitra.mrv"); // the register, as messages name it
        QString localeName;                              // collation locale; empty: the user's locale
        QStringList monthNames;                          // the twelve long month names, January first
        std::string filePath; // the register's path as the file system's bytes; empty: fileName's
        // The window's way: never wait without end for a pipe or a device (mrv-tool waits).
        RegisterReadOptions reading{.interactive = true};
    };

    // How reading and importing a register went.
    struct LoadResult {
        RegisterReadResult::Failure failure = RegisterReadResult::Failure::None; // what the user was told
        bool declined = false; // the file was read, but the caller chose not to open it
        bool ok() const { return failure == RegisterReadResult::Failure::None && !declined; }
    };

    static constexpr std::uint32_t Black = 0x000000;
    static constexpr std::uint32_t Green = 0x008000;
    static constexpr int LetterCount = 26;

    // Throws std::runtime_error when no collation rules can be opened at all.
    RegisterBrowser(RegisterView& view, Options options);
    ~RegisterBrowser() override;

    // Life cycle.
    LoadResult FormCreate();
    void FormShow();
    void FormClose();
    void ShowRecord(PDeathRecord rec);
    // Reads another register and, when that worked, puts it in place of the one on view as start-up
    // does (print list emptied, Name tab, book 1, first record, date search reset). When it fails the
    // message is shown and everything stays as it was. accept, when given, sees the text once it has
    // been read, before it is imported: false leaves everything as it was, with no message.
    using AcceptText = std::function<bool(std::string_view text)>;
    LoadResult openRegister(const std::string& path, const QString& name, const AcceptText& accept = {});
    // Puts a register opened elsewhere (Register::open, an import) in place of the one on view, as
    // openRegister does once it has read one; name is the register as messages name it.
    void openRegister(std::shared_ptr<Register> reg, const QString& name);

    // Sort orders.
    void PageControl1Change();
    void HighlightKeyField(int index);
    void sortBy(int tab); // the sort alone, as a tab change does it
    // Shows the record at a position of the current order (for mrv-tool and tests).
    void showPosition(int position);
    // Moves to a position of the current order as a navigation button does (the date search starts
    // anew); used by the person search to show a match.
    void goToPosition(int position);

    // Navigation.
    void btnFirstClick();
    void btnPrevClick();
    void btnNextClick();
    void btnLastClick();
    void btnJumpLeftClick();
    void btnJumpRightClick();
    void SpeedButton1Click(int letter);
    // Key codes of Keys.h. Returns true when the key is consumed.
    bool FormKeyDown(int key, bool ctrl);

    // Date of death search.
    void btnDeathDateClick();
    void btnNewSearchClick();
    void cbMonthChange();

    // Page, name and place finds.
    void btnGoClick();
    void btnFatherClick();
    void btnMotherClick();
    void btnFindPODClick();
    void btnFindInterClick();

    // Output.
    void btnPrintClick();
    void btnAddToPLClick();
    void btnClearPLClick();
    void btnPrintPLClick();
    void mnuCopy2CBClick();
    void mnuCopyCitationClick();
    void mnuAboutClick();
    // The records of a set appended to the print list in the set's order, each once: none that stands
    // in the list already (as "Add to List" may add it again), none twice from the set. Returns how
    // many were added.
    std::size_t addToPrintList(const RecordSet& set);
    // And their citations copied to the clipboard, one a line.
    // Takes entries (by their place in the print list, from 0) off the print list; the others keep
    // their order. Places outside the list are passed over.
    void removeFromPrintList(std::vector<std::size_t> entries);
    void copyCitations(const RecordSet& set);

    // Record sets of the register on view (RecordSet), and the sources the commands offer them from:
    // the browser's own ("Whole Register", "Record on View", "Print List") and those windows add.
    RecordSet recordSet(std::vector<std::uint32_t> ordinals,
                        RecordSet::Order order = RecordSet::Order::InCurrentOrder) const;
    RecordSet wholeRegister() const;
    // Nothing while no record is on view.
    std::optional<RecordSet> recordOnView() const;
    RecordSet printListSet() const;
    // Where the set's records stand in the current order (ascending, or as listed); none for a set of
    // another register.
    std::vector<int> positionsOf(const RecordSet& set) const;
    RecordList recordsOf(const RecordSet& set) const;
    // The set's records in the Name tab's order, whatever the order of the moment: file order sorted by
    // name, as `mrv-tool search --order name` lists them.
    RecordList inNameOrder(const RecordSet& set) const;
    // The sheets a print of the set would draw, worked out without showing anything: as Print prints
    // the record on view, as Print List prints its entries.
    std::vector<SheetTexts> sheetsOf(const RecordSet& set) const;
    RecordSetSources& recordSetSources() { return m_recordSetSources; }
    const RecordSetSources& recordSetSources() const { return m_recordSetSources; }
    // Prints of more pages than this are asked about first.
    static constexpr std::size_t ManyPages = 300;
    // The texts of a record's sheet as a print of a set draws it.
    SheetTexts sheetOf(const TDeathRecord& rec) const;
    // Runs draw with the window as a print leaves it while its sheets are drawn (the labels a sheet takes
    // its look from black), and puts it back after: for a preview that draws the pages a print of a set
    // would, as they are looked at. Nothing is shown or asked. Within a print (the preview's own), the
    // window is left as the print has it.
    void drawAsPrinted(const std::function<void()>& draw);
    // Prints the set as the preview shows it (a print of more than ManyPages pages asked about first),
    // after the print dialog: true when it was printed; false when the question or the dialog was
    // cancelled, the user cancelled the print, or printing failed (the message was shown).
    bool printSet(const RecordSet& set);

    // State, for the window, tests and mrv-tool.
    const RecordList& records() const { return m_records; }
    int curIndex() const { return m_curIndex; }
    PDeathRecord curRecord() const { return m_curRecord; }
    const std::vector<PDeathRecord>& printList() const { return m_printList; }
    int firstYear() const { return m_firstYear; }
    int lastYear() const { return m_lastYear; }
    const std::array<int, LetterCount>& letterTargets() const { return m_letterTargets; }
    int searchStart() const { return m_searchStart; }
    const QString& caption() const { return m_caption; }
    const QString& fileName() const { return m_fileName; }
    // The register's path as the file system's bytes, as it was read.
    const std::string& filePath() const { return m_filePath; }
    // False when the register gave no records: then no record is ever shown and the commands that
    // need one do nothing.
    bool hasRecords() const { return !m_records.empty(); }
    // What the record view shows now: the window caption and the twenty value texts.
    SheetTexts shownTexts() const;
    const Collation& collation() const { return *m_collation; }
    // The register on view (one without records when none could be read).
    const Register& currentRegister() const { return *m_register; }
    // The same, for whoever keeps something made from its records: holding it keeps them.
    RegisterPtr sharedRegister() const { return m_register; }
    // Made from the list's order when first asked for after the order changed.
    const DeathKeyWalk& deathKeys() const;

    // The position of a record (by its Ordinal) in the current order, -1 for none. The table behind
    // it is rebuilt on the first call after a sort.
    int positionOf(std::uint32_t ordinal) const;

signals:
    // The records stand in another order (a sort), now complete: positions taken earlier mean other
    // records. Record sets stay right (RecordSet).
    void orderChanged();
    // Another register is in place, its first record on view (or none: the window is closing).
    // Whatever was found in the one before is gone. Emitted once the whole window holds the new
    // register, and in place of every other signal: its order, its record on view and its record sets
    // are all new. Nothing is emitted while the swap is under way (a follower that asked then would
    // find the window half the old register's, half the new one's).
    void registerSwapped();
    // Another record is on view: a navigation step, a find, a date search hit, a tab change. The
    // sheets Print List draws one after another are not shown records.
    void recordShown();
    // The records a source of record sets offers are others now (RecordSetSources): a new search, an
    // entry added to the print list or the list cleared, a mark set. A window that shows such a set
    // takes it again. Whoever changes what its source offers emits it.
    void recordSetsChanged();

private:
    // sayWhy: a file that cannot be opened at all is named with the system's reason under it.
    LoadResult load(const std::string& path, const QString& name, std::shared_ptr<Register>& loaded,
                    const AcceptText& accept = {}, bool sayWhy = true);
    void install(std::shared_ptr<Register> loaded);
    // openRegister's swap, its signals held back.
    void swapIn(std::shared_ptr<Register> reg, const QString& name);
    void showFirstInNameOrder();
    void moveTo(int index);
    void showAt(int index);
    void findInBox(const char* box, FindField field);
    void setValue(int row, const QString& text);
    using Printed = RegisterView::Printed;
    // After a print that failed or was cancelled: the window as before the print; a failure said.
    void endUnfinishedPrint(Printed how);
    // True when a print of this many sheets may go ahead: a few hundred pages at most, or the user said so.
    bool mayPrintPages(std::size_t sheets);
    // Every printed document of sheets: count sheets, two to a page, sheetAt(i) giving the texts of the
    // i-th (RegisterView::printSheets).
    Printed drawDocument(std::size_t count, const std::function<SheetTexts(std::size_t)>& sheetAt);
    // The records stand in another order: the table of positions goes, and the followers are told.
    void reordered();
    void addOwnRecordSetSources();
    int pageItemFor(std::string_view page);

    RegisterView& m_view;
    Options m_options;
    std::unique_ptr<Collation> m_collation;

    std::shared_ptr<Register> m_register;
    QString m_fileName;
    std::string m_filePath;
    RecordList m_records;
    std::vector<PDeathRecord> m_printList;
    int m_curIndex = 0;
    PDeathRecord m_curRecord = nullptr;
    int m_firstYear = 0;
    int m_lastYear = 0;
    std::array<int, LetterCount> m_letterTargets{};
    std::unordered_map<std::string, int> m_pageItemOf; // page bytes -> item of the page box
    mutable DeathKeyWalk m_deathKeys;                  // the death keys in list order, for the date search
    mutable bool m_deathKeysStale = true;
    int m_searchStart = 0;   // where the next date search begins
    bool m_printing = false; // while a document of sheets prints
    QString m_caption;
    std::array<QString, RecordRowCount> m_values;
    mutable std::vector<int> m_positionOf; // by Ordinal; empty until asked for after a sort
    RecordSetSources m_recordSetSources;
};
