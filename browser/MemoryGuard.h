#pragma once

#include <new>
#include <utility>

// Out of memory in a command the user gave.
//
// A command that needs memory in proportion to the register (an index, a list of matches, an export,
// a count) runs inside runWithinMemory. When an allocation fails in it, std::bad_alloc unwinds the
// command and frees what it had built on the way; the user is told "There is not enough memory to
// TASK." (by the window: messages::outOfMemory) and the program goes on as it was before the command.
// For that:
// - the command changes nothing that outlives it before its last step that can fail: it builds into
//   locals and puts them in place with moves and swaps, which allocate nothing;
// - the guard stands where the toolkit calls the program (a slot, an event handler, a model's data()),
//   so the exception never travels through the toolkit's own code, which is not built for it.
//
// True when the command ran to its end.
template <class Command> bool runWithinMemory(Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
