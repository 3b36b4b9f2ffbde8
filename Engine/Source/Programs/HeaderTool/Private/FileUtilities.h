#pragma once

// File access of the header tool. Generated files are written only when their text changed
// (so that nothing that includes them rebuilds for nothing) and through a temporary file, so
// that an interrupted run never leaves a half-written file behind.

#include <string>

// False when the file cannot be read.
bool ReadTextFile(const std::string& Path, std::string& OutText);

// Returns true when the file was (re)written, false when it already held Text.
// Throws std::runtime_error when it cannot be written.
bool WriteFileIfChanged(const std::string& Path, const std::string& Text);
