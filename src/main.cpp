/*
 * Creates the QApplication, then returns runProgram()'s result as exit code.
 */
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return vs::runProgram(app);
}
