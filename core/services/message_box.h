#pragma once
// Modal messages of the engine, shown through the process notifier.

// Formats like printf (locale-free) into a string of any length and shows it in a box
// with an OK button. Format and arguments are UTF-8 text.
void show_message_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
