#pragma once

#include "UserMessage.h"

#include <QString>

#include <string_view>

class DialogSeam;
class RegisterCheck;
class QWidget;

// What the window says about a file chosen as a register that does not read as one, and the question
// whether to open it anyway.

// "NAME does not look like a register: N of M lines have fewer than 24 columns." (and, or instead, the
// lines that hold bytes no transcription has); name is the file's name as the user knows it.
UserMessage registerDoubt(const QString& name, const RegisterCheck& check);

// True when text looks like a register, or when the user, told why it does not, chose to open it anyway.
bool acceptAsRegister(DialogSeam& seam, QWidget* parent, const QString& name, std::string_view text);
