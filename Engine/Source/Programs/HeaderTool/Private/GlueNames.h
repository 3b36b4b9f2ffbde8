#pragma once

// Names and literals shared by the two emitters: the identifiers of the generated glue
// (statics structs, parameter structs, name constants) and C++ spellings of declarations.

#include "HeaderModel.h"

#include <string>
#include <vector>

// "FID_<Module>_" + the header's path inside the module with every other character made '_'.
std::string MakeFileId(const std::string& ModuleName, const std::string& RelativePath);

// The symbol each .gen.cpp defines so that the build can keep it linked: "VQ_LinkGlue_<FileId>".
std::string GetLinkAnchorName(const std::string& FileId);

// TEXT("...") holding Text, escaped for C++.
std::string MakeTextLiteral(const std::string& Text);

// "Z_Construct_UClass_UFoo_Statics" or "Z_Construct_UScriptStruct_FFoo_Statics".
std::string GetStaticsName(const FClassDecl& Type);
// "Z_<Owner>_<Function>_Parms"; Owner is the UObject-side class.
std::string GetParmsName(const std::string& OwnerName, const FFunctionDecl& Function);
// "NAME_<Owner>_<Function>"
std::string GetNameConstant(const std::string& OwnerName, const FFunctionDecl& Function);

// A function's parameter block holds at least one value.
bool HasParms(const FFunctionDecl& Function);
// The function gets a generated wrapper body (events and remote calls).
bool HasWrapper(const FFunctionDecl& Function);

// "const FString& Name, int32 Count" (with names) or "const FString&, int32" (types only).
std::string FormatParameters(const std::vector<FParameterDecl>& Parameters, bool bWithNames);
// "void", "int32", "const UObject*": the declared return type.
std::string FormatReturnType(const FFunctionDecl& Function);

// The text a C++ default argument stands for, for the runtime to import: "none" for
// TEXT("none"), "5" for 5, "None" for NAME_None and nullptr.
std::string GetDefaultValueText(const std::string& Written);
