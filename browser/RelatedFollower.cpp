#include "RelatedFollower.h"

#include "MemoryGuard.h"
#include "RecordTexts.h"
#include "RegisterBrowser.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* heading(RelatedKind kind) {
    switch (kind) {
    case RelatedKind::Parents: return "Same father and mother";
    case RelatedKind::Father: return "Same father";
    case RelatedKind::Mother: return "Same mother";
    case RelatedKind::Household: return "Same surname and place, within 60 days";
    case RelatedKind::Duplicate: return "Possibly the same person";
    }
    return "";
}

const QString NoRelated = QStringLiteral("No related records");
const QString NoRecord = QStringLiteral("No record on view");

// "1 month", "4 months".
QString counted(int n, const char* unit) {
    return QStringLiteral("%1 %2%3").arg(n).arg(QString::fromLatin1(unit)).arg(n == 1 ? "" : "s");
}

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

RelatedFollower::RelatedFollower(RegisterBrowser& browser, RelatedView& view)
    : m_browser(browser), m_view(view), m_finder(browser),
      // Made now, as it is said when there is no memory to make it.
      m_outOfMemory(outOfMemoryMessage(QStringLiteral("find the related records")).plain()) {
    // Another register comes with its first record on view, listed afresh: only the order of the
    // register followed is worth numbering again.
    connect(&browser, &RegisterBrowser::orderChanged, this, [this] {
        if (m_active && m_followed && followsRegisterOnView() && !m_view.renumber())
            listOutOfMemory();
    });
    connect(&browser, &RegisterBrowser::registerSwapped, this, &RelatedFollower::follow);
    connect(&browser, &RegisterBrowser::recordShown, this, &RelatedFollower::follow);
    m_browser.recordSetSources().add(this, QString::fromLatin1(SourceName),
                                     RecordSetSources::Export | RecordSetSources::Print,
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
            listing.message = NoRecord;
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
    m_listing.message = m_outOfMemory;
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
    listing.born = bornText(related.born, rec.Age());
    for (const RelatedKind kind : RelatedKinds) {
        std::vector<std::uint32_t>& ordinals = related.groups[static_cast<std::size_t>(kind)];
        if (!ordinals.empty())
            listing.groups.push_back(
                {kind, QString::fromLatin1(heading(kind)), m_browser.recordSet(std::move(ordinals))});
    }
    if (listing.groups.empty())
        listing.message = NoRelated;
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

QString RelatedFollower::ageText(const readings::AgeReading& age) {
    using Kind = readings::AgeReading::Kind;
    if (age.kind == Kind::Stillborn)
        return QStringLiteral("stillborn");
    if (age.kind != Kind::Read)
        return {};
    QString text = QStringLiteral("age ");
    if (age.prefixDropped || age.questionDropped)
        text += QStringLiteral("about ");
    const bool yearsAlone = age.months < 0 && age.weeks < 0 && age.days < 0 && age.hours < 0;
    if (yearsAlone)
        return text + QString::number(age.years) + QStringLiteral(" at death");
    QStringList parts;
    const std::pair<int, const char*> units[] = {{age.years, "year"},
                                                 {age.months, "month"},
                                                 {age.weeks, "week"},
                                                 {age.days, "day"},
                                                 {age.hours, "hour"}};
    for (const auto& [n, unit] : units)
        if (n >= 0)
            parts << counted(n, unit);
    return text + parts.join(QLatin1Char(' ')) + QStringLiteral(" at death");
}

QString RelatedFollower::bornText(const std::optional<readings::YearRange>& born, std::string_view ageBytes) {
    if (!born)
        return {};
    const QString years = born->first == born->last
                              ? QString::number(born->first)
                              : QStringLiteral("%1-%2").arg(born->first).arg(born->last);
    const QString age = ageText(readings::readAge(ageBytes));
    return QStringLiteral("born about ") + years +
           (age.isEmpty() ? QString() : QStringLiteral(" (") + age + QLatin1Char(')'));
}
