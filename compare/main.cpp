// bwl247, comparative costs.

#include "compare/comparative_costs.h"
#include "platform/dos/environment.h"

// Hands the command line over and returns the result as exit code.
int main(int argc, char** argv)
{
    return comparative_costs_main(command_arguments(argc, argv));
}
