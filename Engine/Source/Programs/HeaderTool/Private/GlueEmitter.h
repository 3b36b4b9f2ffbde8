#pragma once

// Writes the two glue files of one reflected header: "<Header>.generated.h", holding the body
// macro that each GENERATED_BODY() expands to, and "<Header>.gen.cpp", holding the registration
// of its enums, structs, interfaces and classes with their properties, functions and thunks.

#include "HeaderModel.h"
#include "TypeRegistry.h"

#include <string>

struct FEmitContext
{
    std::string ModuleName;
    std::string PackageName;       // "/Script/<Module>" or "/Script/<Module>Tests"
    std::string FileId;            // MakeFileId of the header
    std::string HeaderIncludePath; // the header's absolute path, included by the .gen.cpp
    const FTypeRegistry* Registry = nullptr;
};

// Both throw FHeaderToolError for what only shows when writing (e.g. a content package outside "/Game/").
std::string EmitGeneratedHeader(const FHeaderFile& Header, const FEmitContext& Context);
std::string EmitGeneratedCpp(const FHeaderFile& Header, const FEmitContext& Context);
