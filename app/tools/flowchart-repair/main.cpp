// flowchart-repair: brings older flowchart files up to the current command set, in place.
//   flowchart-repair [--dry-run] [--force] [--saves DIR] <operation> <flowchart.json>...
// (flowchart-repair --help lists the operations.)
#include <iostream>
#include <string>
#include <vector>

#include "app/tools/flowchart-repair/QL_RepairTools.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return RepairToolMain(args, std::cout, std::cerr);
}
