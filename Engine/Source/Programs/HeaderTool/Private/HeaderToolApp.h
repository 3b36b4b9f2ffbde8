#pragma once

// One run of the header tool over the headers of one module (or of a module's tests):
// finds the reflected headers, parses them, resolves their types against this module and the
// type manifests of its dependencies, and writes the glue and this module's manifest.
//
//   HeaderTool --module Name --module-dir Dir --package /Script/Name --output Dir
//              [--manifest-out File] [--manifest-in File]... [--expected File] [--stamp File]
//              Header...
//
// Every header of the module is passed; a header is reflected when it includes its own
// "<Header>.generated.h". --expected names the list of reflected headers the build was
// configured with: when the headers say otherwise, the list is rewritten (the build system
// re-runs its configuration on the next build) and the run fails.

#include <iosfwd>
#include <string>
#include <vector>

struct FHeaderToolOptions
{
    std::string ModuleName;
    std::string ModuleDir;
    std::string PackageName;
    std::string OutputDir;
    std::string ManifestOut;
    std::vector<std::string> ManifestsIn;
    std::string ExpectedList;
    std::string StampFile;
    std::vector<std::string> Headers;
};

// Throws std::invalid_argument naming the problem.
FHeaderToolOptions ParseHeaderToolCommandLine(const std::vector<std::string>& Arguments);

// Errors go to Errors as "file:line: error: message" lines. Returns the process exit code.
int RunHeaderTool(const FHeaderToolOptions& Options, std::ostream& Errors);
