#pragma once

#include "support/patience.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>

namespace vs::test {

// The visible or hidden top-level window with this objectName, or nullptr.
QWidget* topLevel(const QString& objectName);

void failMissing(QWidget* window, const QString& objectName);

// A named control inside window; fails the test when it is missing.
template <class T = QWidget>
T* control(QWidget* window, const QString& objectName) {
    T* c = window ? window->findChild<T*>(objectName) : nullptr;
    if (!c)
        failMissing(window, objectName);
    return c;
}

// Runs action once a top-level window named objectName is visible, from the
// event loop (so from inside a modal wait). Gives up after timeoutMs.
void whenShown(const QString& objectName, std::function<void(QWidget*)> action,
               int timeoutMs = patienceMs());

// Runs action from the event loop as soon as it is entered.
void soon(std::function<void()> action);

// How many steps of whenShown() and soon() wait to run; the test guard
// fails a test that ends with one waiting, and drops them.
int waitingSteps();
void dropWaitingSteps();

// Processes events until cond holds or timeoutMs passes; returns cond().
bool waitFor(const std::function<bool()>& cond, int timeoutMs = patienceMs());

// Types text into w as key presses (w gets the focus first).
void typeKeys(QWidget* w, const QString& text);

// Saves the window's image for a person to look at (VALSORIN_SHOTS folder,
// default: the system's temporary folder).
QString grabToPng(QWidget* w, const QString& name);

}  // namespace vs::test
