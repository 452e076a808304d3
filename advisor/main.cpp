// bwl245, the feeding advisor.

#include "advisor/feeding_advisor.h"
#include "platform/dos/environment.h"

int main(int argc, char** argv)
{
    return feeding_advisor_main(command_arguments(argc, argv));
}
