#pragma once

// The reflected type names a module can use: those declared in its own headers and those
// listed in the type manifests of the modules it depends on. Each run writes the manifest
// of its own module so that dependent modules know its types.

#include "HeaderModel.h"

#include <map>
#include <string>
#include <vector>

enum class EKnownTypeKind
{
    Class,
    Interface, // the UINTERFACE class "UFoo"
    Struct,
    Enum,
    Delegate,
    MulticastDelegate
};

struct FKnownType
{
    EKnownTypeKind Kind = EKnownTypeKind::Class;
    std::string Name;
    EEnumForm EnumForm = EEnumForm::EnumClass; // enums only
    const FClassDecl* Declaration = nullptr;   // classes of this run, for checks across headers
    std::string File;                          // where it was declared, for duplicate reports
    int Line = 0;
    bool bIntrinsic = false;                   // registered by hand; a declaration may replace it
};

class FTypeRegistry
{
public:
    // Starts with the types that the object model registers by hand.
    FTypeRegistry();

    // Throws FHeaderToolError for a type declared a second time (here or in a manifest).
    void AddHeader(const FHeaderFile& Header);
    // Throws FHeaderToolError naming the manifest's file and line for a malformed line.
    void AddManifest(const std::string& FileName, const std::string& Text);

    const FKnownType* Find(const std::string& Name) const;

private:
    void Add(FKnownType Type);

    std::map<std::string, FKnownType> Types;
};

// The manifest text listing the types declared by the given headers, one per line.
std::string FormatTypeManifest(const std::string& ModuleName, const std::vector<FHeaderFile>& Headers);
