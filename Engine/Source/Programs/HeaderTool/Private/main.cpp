// The header tool: generates the reflection glue of one module at build time.

#include "HeaderToolApp.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

int main(int ArgumentCount, char** ArgumentValues)
{
    // Skips the program name in ArgumentValues[0], so the parser sees options and header paths
    // alone.
    const std::vector<std::string> Arguments(ArgumentValues + 1, ArgumentValues + ArgumentCount);
    try
    {
        return RunHeaderTool(ParseHeaderToolCommandLine(Arguments), std::cerr);
    }
    catch (const std::invalid_argument& Error)
    {
        std::cerr << "HeaderTool: " << Error.what() << "\n"
                  << "usage: HeaderTool --module Name --module-dir Dir --package /Script/Name --output Dir"
                     " [--manifest-out File] [--manifest-in File]... [--expected File] [--stamp File] Header...\n";
        // Exit code 2 marks an unusable command line, apart from the 1 that a run returns for
        // errors in the headers.
        return 2;
    }
}
