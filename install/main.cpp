// bwlinst, the installer.

#include "install/installer.h"

int main()
{
    return install_main();
}
