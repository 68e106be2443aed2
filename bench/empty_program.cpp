// The least a started program costs: it does nothing. The exchange's
// benchmark starts and reaps it beside each exchange, as the floor that no
// spreadsheet program can go below on the machine.
int main() {
    return 0;
}
