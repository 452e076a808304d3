// bwlmain, the main menu.

#include "menu/menus.h"
#include "platform/dos/environment.h"

int main(int argc, char** argv)
{
    return menu_main(command_arguments(argc, argv));
}
