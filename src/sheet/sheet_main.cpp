// valsorin-sheet: the spreadsheet that the estimate exchange starts, speaking
// the line protocol of sheet/session.h on standard input and output. It
// reads and writes the descriptors themselves: no stream or locale is set up
// for a program that runs once per estimate.
#include "sheet/session.h"

#include <unistd.h>

int main() {
    return vs::sheet::runSession(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
}
