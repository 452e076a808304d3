// The screens that are only read.
#pragma once

void show_about();
// Shelf life, and then storage and handling.
void show_storage_information();
