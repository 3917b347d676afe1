// Holds one serial port open, the way the program opens its tool's port, until its standard input
// ends: "held" on standard output once the port is open, "busy" when it could not be opened.
#include "DRV_port.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    ToolPort port;
    if (!port.open(QString::fromLocal8Bit(argv[1]))) {
        std::printf("busy\n");
        std::fflush(stdout);
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    port.close();
    return 0;
}
