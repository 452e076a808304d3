// The real console device: the terminal on standard input and output, opened at first use.
#pragma once

#include "platform/console_kit/console_device.h"

console_device& terminal_device();
