#pragma once

enum class Stream { Output, Error };

// Writes a text to the standard output or error that the starting program
// handed over (a pipe, a file), or else to the console of the program that
// started the tool; false when there is neither. A failed write (the pipe's
// reader has gone) still counts: nothing else, no message box, stands in for
// a stream the tool was given. Consoles get UTF-16 text, pipes and files UTF-8.
bool writeToStream(Stream stream, const wchar_t* text);
