// valsorin-sheet: the spreadsheet that the estimate exchange starts, speaking
// the line protocol of sheet/session.h on standard input and output.
#include "sheet/session.h"

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    return vs::sheet::runSession(std::cin, std::cout, std::cerr);
}
