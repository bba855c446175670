#pragma once

// The keys the window hands to the browser, by their virtual key codes, and the navigation command
// each one means.
inline constexpr int KeyEnd = 35, KeyHome = 36, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40,
                     KeyC = 67;

enum class NavCommand { None, First, Prev, Next, Last, JumpLeft, JumpRight };

// End and Home whatever Ctrl does; Left/Up and Right/Down step one record, or ten with Ctrl.
constexpr NavCommand navigationFor(int key, bool ctrl) {
    switch (key) {
    case KeyEnd: return NavCommand::Last;
    case KeyHome: return NavCommand::First;
    case KeyLeft:
    case KeyUp: return ctrl ? NavCommand::JumpLeft : NavCommand::Prev;
    case KeyRight:
    case KeyDown: return ctrl ? NavCommand::JumpRight : NavCommand::Next;
    default: return NavCommand::None;
    }
}
