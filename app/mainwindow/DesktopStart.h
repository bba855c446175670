#pragma once

#include <QString>

#include <string>
#include <vector>

// Where a start from the desktop's menu (mrv-viewer --desktop, no FILE) leads: to the register opened
// last that is still there, else to the sample register installed with the program. The Open dialog then
// starts in that register's folder.
class DesktopStart {
public:
    // recent: the recent registers, latest first; sample: the installed sample's path, empty when none.
    DesktopStart(const std::vector<std::string>& recent, const QString& sample);

    // The register to open (the file system's bytes); empty when there is none to open.
    const std::string& registerPath() const { return m_path; }
    // How messages name it.
    const QString& registerName() const { return m_name; }
    // Where the Open dialog starts when the window has no register to show: the folder of the register
    // opened last (also one that has gone since, when its folder is still there), else the sample's.
    const QString& openFolder() const { return m_folder; }

    // The sample register installed beside the program: share/mrv-viewer/Obitra.mrv under the prefix the
    // program runs from, else in the system's data folders; empty when it is nowhere.
    static QString installedSample();

private:
    std::string m_path;
    QString m_name;
    QString m_folder;
};
