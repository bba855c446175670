#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// The user's data and configuration folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME) in a temporary folder of
// the test process's own, so that the marks database and the recent list it uses are neither the user's
// nor those of another run of the test beside it (Qt's test mode has one ~/.qttest for every run of a
// user). Made before the window, it lasts as long as the test.
class PrivateUserFolders {
public:
    PrivateUserFolders() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};
