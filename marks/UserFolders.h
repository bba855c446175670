#pragma once

#include <QString>

// The user's own folders as the XDG Base Directory rules give them: $XDG_DATA_HOME and $XDG_CONFIG_HOME
// when they are absolute paths (a relative one is ignored), else ~/.local/share and ~/.config. The home
// folder is $HOME when it is an absolute path, else the one the system's user database names.
namespace userfolders {

struct Folder {
    QString path;  // empty when there is none
    QString unset; // when there is none: the variable that would have named it (HOME, XDG_DATA_HOME, ...)

    bool found() const { return !path.isEmpty(); }
};

Folder home();
Folder dataHome();
Folder configHome();

// Makes what Qt itself looks up (settings, dialogs' folders, its standard paths) follow the same rules:
// a relative $XDG_*_HOME is dropped from the environment, and an unset or relative $HOME becomes the
// user's home from the system's user database. For a program's start, before Qt is set up.
void applyToEnvironment();

} // namespace userfolders
