#pragma once

#include "Readings.h"
#include "RecordSet.h"
#include "RelatedFinder.h"
#include "RelatedView.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class RegisterBrowser;
class TDeathRecord;

// The Related Records window's logic: while the window is open it follows the record on view (a
// navigation step, a find, a re-sort, another register) and has the window list that record's related
// records; choosing one shows it in the main window as a navigation step, and the window then follows
// it. The record followed and its related records are offered to the export and the print preview as
// "Related Records". When memory runs out in a question, the window says so and stays as it was; the
// next record on view is asked about afresh.
class RelatedFollower : public QObject {
public:
    // sourceName: what the export and the print preview call the records offered ("Related Records").
    RelatedFollower(RegisterBrowser& browser, RelatedView& view, const QString& sourceName);
    ~RelatedFollower() override;

    // The window opened (true) or closed (false): a closed window follows nothing and offers nothing.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // Shows the record at this position of the current order in the main window.
    void choose(int position);

    // What the window lists now.
    const RelatedListing& listing() const { return m_listing; }
    // The record followed and its related records, while the window is open and lists any.
    std::optional<RecordSet> relatedRecords() const;
    // Whether the index behind the answers has been built for the register on view.
    bool isIndexBuilt() const { return m_finder.isBuilt(); }

private:
    // Lists the related records of the record on view, unless they are listed already.
    void follow();
    bool followsRegisterOnView() const;
    RelatedListing listingOf(const TDeathRecord& rec) const;
    // Memory ran out in a question or in listing its answer: the window says so.
    void listOutOfMemory();

    RegisterBrowser& m_browser;
    RelatedView& m_view;
    RelatedFinder m_finder;
    bool m_active = false;
    // The record followed (by Ordinal) and the register it belongs to.
    std::optional<std::uint32_t> m_followed;
    std::weak_ptr<const Register> m_followedRegister;
    RelatedListing m_listing;
};
