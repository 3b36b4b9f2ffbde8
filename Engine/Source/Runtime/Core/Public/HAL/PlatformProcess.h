#pragma once

// Facts about the running process: where its executable lives, and its
// working directory.

#include "CoreTypes.h"

struct FPlatformProcess
{
    // The folder that holds the executable, absolute, with "/" separators and a
    // trailing "/". Relative file names throughout the platform layer are taken
    // against this folder, never against the working directory. The text stays
    // valid until the next SetBaseDir.
    static const TCHAR* BaseDir();

    // Replaces the base folder (tests use a temporary one). A relative folder is
    // made absolute against the working directory; null or "" restores the
    // executable's folder.
    static void SetBaseDir(const TCHAR* Dir);

    // The full file name of the running executable ("" when the system does not tell).
    static const TCHAR* ExecutablePath();

    // Moves the working directory back to BaseDir (file dialogs move it); false when that fails.
    static bool SetCurrentWorkingDirectoryToBaseDir();
};
