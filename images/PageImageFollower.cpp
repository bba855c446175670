/*
 * Keeps the display in step with the browser's record on view. A new order, record or register
 * leads to follow, which builds a fresh PageOnView from the scans, line counts and settings, shows
 * it, and then names the images to prepare. startRegister must have set up the scans for the
 * browser's current register first, or follow does nothing. The setters change a copy of the
 * settings, hand it to the scans, save it and follow again.
 */
#include "PageImageFollower.h"

#include "Cp1252.h"
#include "RegisterBrowser.h"

#include <algorithm>

PageImageFollower::PageImageFollower(RegisterBrowser& browser, PageImageDisplay& display,
                                     ImageSettingsStore& store)
    : m_browser(browser), m_display(display), m_store(store) {
    // Another register comes with its swap alone (in place of its order and its record on view).
    connect(&m_browser, &RegisterBrowser::orderChanged, this, &PageImageFollower::follow);
    // While the window is closed a swap is passed over; setActive notices it through isSetUp when
    // the window opens.
    connect(&m_browser, &RegisterBrowser::registerSwapped, this, [this] {
        if (!m_active)
            return;
        startRegister();
        follow();
    });
    connect(&m_browser, &RegisterBrowser::recordShown, this, &PageImageFollower::follow);
}

PageImageFollower::~PageImageFollower() = default;

void PageImageFollower::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    if (!m_active)
        return;
    // Reopening on the same register keeps its scans. follow is needed either way, since the
    // record may have changed meanwhile.
    if (!isSetUp())
        startRegister();
    follow();
}

RegisterImageSettings PageImageFollower::settings() const {
    return m_scans ? m_scans->settings() : RegisterImageSettings{};
}

// The weak pointer gives null before the first setup and once its register is gone, so neither
// matches a register the browser holds.
bool PageImageFollower::isSetUp() const { return m_register.lock() == m_browser.sharedRegister(); }

// The register, its scans and its line counts are replaced together, as follow combines all three.
void PageImageFollower::startRegister() {
    m_register = m_browser.sharedRegister();
    const Register& reg = m_browser.currentRegister();
    m_scans = std::make_unique<RegisterScans>(reg.path(), m_store.load(reg.contentId()));
    m_lines = PageLines(reg.fileOrder());
}

// Uses m_scans unchecked: follow, its caller, has tested it. A null record or one without a
// numeric place gives nothing.
std::optional<PageSource> PageImageFollower::sourceOf(PDeathRecord record) {
    const std::optional<PagePlace> place = record ? placeOf(*record) : std::nullopt;
    return place ? m_scans->find(place->book, place->page) : std::nullopt;
}

void PageImageFollower::follow() {
    // The isSetUp test keeps a signal that comes before the swap is handled from pairing the new
    // register's record with the old one's scans.
    if (!m_active || !m_scans || !isSetUp())
        return;
    PageOnView v;
    const PDeathRecord rec = m_browser.curRecord();
    v.folder = m_scans->folder();
    v.folderExists = m_scans->folderExists();
    if (const std::optional<NamingPattern>& pattern = m_scans->pattern()) {
        v.pattern = pattern->text();
        v.perBook = pattern->perBook();
    }
    v.patternGuessed = m_scans->patternGuessed();
    if (rec) {
        v.hasRecord = true;
        v.book = cp1252::decode(rec->Book());
        v.page = cp1252::decode(rec->Page());
        v.line = cp1252::decode(rec->Line());
        v.place = placeOf(*rec);
    }
    // Without a place the defaults stand: no lines, no band and no image.
    if (v.place) {
        v.lines = m_lines.highest(v.place->book, v.place->page);
        v.guides = m_scans->settings().guidesOf(v.place->book);
        v.band = bandOf(v.place->line, v.lines, v.guides);
        v.pageOffset = m_scans->settings().pageOffsetOf(v.place->book);
        v.source = m_scans->find(v.place->book, v.place->page);
    }
    // Stored before the pages to prepare are gathered, because add compares with its source; the
    // setters for a book also take the book from it.
    m_onView = v;
    m_display.showPage(m_onView);

    // The pages a step in the current order, or a turn of the page, shows next.
    std::vector<PageSource> next;
    // Neighbouring records often share a page, so repeats and the image on view are dropped. If
    // both neighbours are on the page on view, the book's next page alone can remain.
    const auto add = [&](const std::optional<PageSource>& s) {
        if (s && s != m_onView.source && std::find(next.begin(), next.end(), *s) == next.end() &&
            next.size() < PreparedPages)
            next.push_back(*s);
    };
    const RecordList& records = m_browser.records();
    const int at = m_browser.curIndex();
    if (rec && at + 1 < int(records.size()))
        add(sourceOf(records[std::size_t(at) + 1]));
    if (rec && at > 0)
        add(sourceOf(records[std::size_t(at) - 1]));
    if (v.place)
        add(m_scans->find(v.place->book, v.place->page + 1));
    m_display.prepare(next);
}

void PageImageFollower::keep() { m_store.save(m_browser.currentRegister().contentId(), m_scans->settings()); }

void PageImageFollower::setFolder(const QString& folder) {
    if (!m_scans)
        return;
    // A copy, because setSettings compares the new settings with those it still holds to decide
    // whether to read the folder again.
    RegisterImageSettings s = m_scans->settings();
    s.folder = folder;
    m_scans->setSettings(std::move(s));
    keep();
    follow();
}

bool PageImageFollower::setPattern(const QString& text, NamingPattern::Problem* problem) {
    if (!m_scans)
        return false;
    // Blank text passes without parse, which would refuse it as Empty; problem is then left as it
    // was.
    if (!text.trimmed().isEmpty() && !NamingPattern::parse(text, problem))
        return false;
    RegisterImageSettings s = m_scans->settings();
    s.pattern = text.trimmed().isEmpty() ? QString() : text;
    m_scans->setSettings(std::move(s));
    keep();
    follow();
    return true;
}

void PageImageFollower::setGuides(const Guides& guides) {
    // Without a place there is no telling which book the guides belong to.
    if (!m_scans || !m_onView.place)
        return;
    RegisterImageSettings s = m_scans->settings();
    s.books[m_onView.place->book].guides = Guides::fitted(guides.top, guides.bottom);
    m_scans->setSettings(std::move(s));
    keep();
    follow();
}

void PageImageFollower::setPageOffset(int offset) {
    if (!m_scans || !m_onView.place)
        return;
    RegisterImageSettings s = m_scans->settings();
    s.books[m_onView.place->book].pageOffset =
        std::clamp(offset, -ImageSettingsStore::MaxPageOffset, ImageSettingsStore::MaxPageOffset);
    m_scans->setSettings(std::move(s));
    keep();
    follow();
}
