// The register browser's navigation: the buttons, the keys and the letter bar step through the
// records in the current order.
#include "RegisterBrowser.h"

#include "Keys.h"
#include "LetterBar.h"

#include <algorithm>

namespace {

// Restarts the window's painting however the copy ends.
class UpdateLock {
public:
    explicit UpdateLock(RegisterView& view) : m_view(view) { m_view.lockWindowUpdates(true); }
    ~UpdateLock() { m_view.lockWindowUpdates(false); }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    RegisterView& m_view;
};

} // namespace

void RegisterBrowser::showAt(int index) {
    m_curIndex = index;
    m_curRecord = m_records[static_cast<std::size_t>(index)];
    ShowRecord(m_curRecord);
    emit recordShown();
}

void RegisterBrowser::moveTo(int index) {
    if (!hasRecords())
        return;
    const int last = static_cast<int>(m_records.size()) - 1;
    showAt(std::clamp(index, 0, last));
    btnNewSearchClick();
}

void RegisterBrowser::goToPosition(int position) {
    if (position >= 0 && position < static_cast<int>(m_records.size()))
        moveTo(position);
}

void RegisterBrowser::btnFirstClick() { moveTo(0); }
void RegisterBrowser::btnPrevClick() { moveTo(m_curIndex - 1); }
void RegisterBrowser::btnNextClick() { moveTo(m_curIndex + 1); }
void RegisterBrowser::btnLastClick() { moveTo(static_cast<int>(m_records.size()) - 1); }
void RegisterBrowser::btnJumpLeftClick() { moveTo(m_curIndex - 10); }
void RegisterBrowser::btnJumpRightClick() { moveTo(m_curIndex + 10); }

void RegisterBrowser::SpeedButton1Click(int letter) {
    if (letter < 0 || letter >= LetterCount || m_letterTargets[static_cast<std::size_t>(letter)] < 0)
        return;
    moveTo(m_letterTargets[static_cast<std::size_t>(letter)]);
}

bool RegisterBrowser::FormKeyDown(int key, bool ctrl) {
    switch (navigationFor(key, ctrl)) {
    case NavCommand::First: btnFirstClick(); return true;
    case NavCommand::Prev: btnPrevClick(); return true;
    case NavCommand::Next: btnNextClick(); return true;
    case NavCommand::Last: btnLastClick(); return true;
    case NavCommand::JumpLeft: btnJumpLeftClick(); return true;
    case NavCommand::JumpRight: btnJumpRightClick(); return true;
    case NavCommand::None: break;
    }
    if (ctrl && key == KeyC) {
        UpdateLock lock(m_view);
        mnuCopy2CBClick();
        return true;
    }
    return false;
}
