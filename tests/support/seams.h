#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace vs::test {

// The global seams: what a test can change that outlives it. The guard that
// every test binary installs (qt_test_main.cpp) puts each seam back to its
// start before every test, and fails a test that leaves one changed.
//
// Two kinds. The program's own state (DECVAL, the windows made by
// window<T>(), the end request, the mouse pointer) is written by the program
// as a test drives it: a fixture whose tests drive the program holds a
// ProgramStateReset, which puts that state back after each of its tests.
// A stand-in that a test installs (the dialog service, the printer factory,
// the data and share folders, time limits) is put back by the test that
// installed it, best by an object whose destructor does it.
enum class SeamKind { ProgramState, Installed };

struct Seam {
    std::string name;  // ends "the test left …": "the data folder changed"
    SeamKind kind = SeamKind::Installed;
    std::function<bool()> changed;
    std::function<void()> reset;
};

// Registers a seam of a library that not every test links (the splash's
// wait); call it from a static initializer:
//   const bool kSeam = (vs::test::addSeam({...}), true);
void addSeam(Seam seam);

// The names of the seams that differ from their start.
std::vector<std::string> changedSeams();
// Puts the seams of one kind back to their start.
void resetSeams(SeamKind kind);

// The data folder every test starts with (a private temporary folder).
QString testDataDir();

// Installs the guard for this test binary: data is the data folder every
// test starts with.
void installSeamGuard(const QString& data);

// Puts the program's state back after each test of the fixture that holds
// it. Declare it after the fixture's ScriptedDialogs, so that the windows go
// while the scripted answers still stand.
struct ProgramStateReset {
    ProgramStateReset() = default;
    ProgramStateReset(const ProgramStateReset&) = delete;
    ProgramStateReset& operator=(const ProgramStateReset&) = delete;
    ~ProgramStateReset() { resetSeams(SeamKind::ProgramState); }
};

}  // namespace vs::test
