#include "RelatedFollower.h"

#include "MemoryGuard.h"
#include "RecordTexts.h"
#include "RegisterBrowser.h"

#include <algorithm>
#include <cstdio>

namespace {

// Takes the wait cursor back however the question ends.
class WaitCursor {
public:
    WaitCursor(RelatedView& view, bool on) : m_view(view), m_on(on) {
        if (m_on)
            m_view.setWaitCursor(true);
    }
    ~WaitCursor() {
        if (m_on)
            m_view.setWaitCursor(false);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    RelatedView& m_view;
    bool m_on;
};

} // namespace

RelatedFollower::RelatedFollower(RegisterBrowser& browser, RelatedView& view, const QString& sourceName)
    : m_browser(browser), m_view(view), m_finder(browser) {
    // Another register comes with its first record on view, listed afresh: only the order of the
    // register followed is worth numbering again.
    connect(&browser, &RegisterBrowser::orderChanged, this, [this] {
        if (m_active && m_followed && followsRegisterOnView() && !m_view.renumber())
            listOutOfMemory();
    });
    connect(&browser, &RegisterBrowser::registerSwapped, this, &RelatedFollower::follow);
    connect(&browser, &RegisterBrowser::recordShown, this, &RelatedFollower::follow);
    m_browser.recordSetSources().add(this, sourceName, RecordSetSources::Export | RecordSetSources::Print,
                                     [this] { return relatedRecords(); });
}

RelatedFollower::~RelatedFollower() = default;

bool RelatedFollower::followsRegisterOnView() const {
    return m_followedRegister.lock().get() == &m_browser.currentRegister();
}

void RelatedFollower::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    // Asked afresh when it opens again: the order or the register may have changed meanwhile.
    m_followed.reset();
    if (m_active)
        follow();
    else
        runWithinMemory([this] { emit m_browser.recordSetsChanged(); });
}

void RelatedFollower::choose(int position) {
    if (position >= 0 && position < static_cast<int>(m_browser.records().size()) &&
        position != m_browser.curIndex())
        m_browser.goToPosition(position);
}

void RelatedFollower::follow() {
    if (!m_active)
        return;
    const PDeathRecord rec = m_browser.hasRecords() ? m_browser.curRecord() : nullptr;
    const bool sameRegister = followsRegisterOnView();
    if (rec && sameRegister && m_followed == rec->Ordinal)
        return;
    const std::optional<std::uint32_t> before = sameRegister ? m_followed : std::nullopt;
    m_followed.reset();
    m_followedRegister = m_browser.sharedRegister();
    RelatedListing listing;
    const bool listed = runWithinMemory([&] {
        if (rec) {
            listing = listingOf(*rec);
            if (before && std::any_of(listing.groups.begin(), listing.groups.end(),
                                      [&](const RelatedListing::Group& g) {
                                          return std::binary_search(g.records.ordinals().begin(),
                                                                    g.records.ordinals().end(), *before);
                                      }))
                listing.current = before;
        } else {
            listing.note = RelatedListing::Note::NoRecord;
        }
        m_view.showRelated(listing);
    });
    if (listed) {
        m_listing = std::move(listing);
        if (rec)
            m_followed = rec->Ordinal;
    } else {
        listOutOfMemory();
    }
    // Whoever offers a choice of record sets lists them afresh; short of memory, it keeps its list.
    runWithinMemory([this] { emit m_browser.recordSetsChanged(); });
}

void RelatedFollower::listOutOfMemory() {
    // The window lists nothing then and offers nothing; the next record shown is asked about afresh.
    m_followed.reset();
    m_listing = RelatedListing();
    m_listing.note = RelatedListing::Note::OutOfMemory;
    const bool told = runWithinMemory([this] { m_view.showRelated(m_listing); });
    if (!told)
        std::fputs("There is not enough memory to find the related records.\n", stderr);
}

RelatedListing RelatedFollower::listingOf(const TDeathRecord& rec) const {
    RelatedRecords related;
    {
        // The first question of a register builds its index: about a second at a million records.
        const WaitCursor wait(m_view, !m_finder.isBuilt());
        related = m_finder.relatedTo(rec.Ordinal);
    }
    RelatedListing listing;
    listing.name = recordtexts::listedName(rec);
    listing.born = related.born;
    listing.age = rec.Age();
    for (const RelatedKind kind : RelatedKinds) {
        std::vector<std::uint32_t>& ordinals = related.groups[static_cast<std::size_t>(kind)];
        if (!ordinals.empty())
            listing.groups.push_back({kind, m_browser.recordSet(std::move(ordinals))});
    }
    if (listing.groups.empty())
        listing.note = RelatedListing::Note::NoRelated;
    return listing;
}

std::optional<RecordSet> RelatedFollower::relatedRecords() const {
    if (!m_active || !m_followed || m_listing.groups.empty() || !followsRegisterOnView())
        return std::nullopt;
    std::vector<std::uint32_t> ordinals{*m_followed};
    for (const RelatedListing::Group& g : m_listing.groups)
        ordinals.insert(ordinals.end(), g.records.ordinals().begin(), g.records.ordinals().end());
    return m_browser.recordSet(std::move(ordinals));
}
