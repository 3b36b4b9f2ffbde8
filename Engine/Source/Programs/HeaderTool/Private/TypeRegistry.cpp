/*
 * Keeps one map from type name to what is known about that type, filled with hand-registered
 * intrinsic types, the declarations of parsed headers and the lines of manifests. Each source goes
 * through Add, which refuses a second declaration but lets one replace an intrinsic entry. The
 * same keyword functions serve writing and reading, so what FormatTypeManifest produces for one
 * module can be read by AddManifest in the run of another. Entries made from headers point into
 * the FHeaderFile objects, which must therefore stay alive and in place while the registry is
 * used.
 */
#include "TypeRegistry.h"

#include "HeaderToolError.h"

#include <sstream>

namespace
{
    // Types of the object model that are registered by hand rather than declared for the header tool.
    constexpr const char* IntrinsicClasses[] = {"UObject", "UField", "UStruct", "UClass", "UScriptStruct",
        "UFunction", "UEnum", "UPackage", "UInterface", "UProperty"};
    constexpr const char* IntrinsicStructs[] = {"FTransform"};

    // These words are part of the manifest format. Changing one makes manifests that were written
    // with the old word fail as malformed.
    const char* KindKeyword(EKnownTypeKind Kind)
    {
        switch (Kind)
        {
        case EKnownTypeKind::Class:
            return "class";
        case EKnownTypeKind::Interface:
            return "interface";
        case EKnownTypeKind::Struct:
            return "struct";
        case EKnownTypeKind::Enum:
            return "enum";
        case EKnownTypeKind::Delegate:
            return "delegate";
        case EKnownTypeKind::MulticastDelegate:
            return "multicastdelegate";
        }
        return "";
    }

    // The third word of an enum line, as in "enum EColor scoped". Dependent modules need it
    // because the form decides how a property may spell the type.
    const char* EnumFormKeyword(EEnumForm Form)
    {
        switch (Form)
        {
        case EEnumForm::EnumClass:
            return "scoped";
        case EEnumForm::Plain:
            return "plain";
        case EEnumForm::Namespaced:
            return "namespaced";
        }
        return "";
    }
    // A type declared in a header, remembered with where it was declared.
    FKnownType MakeDeclaredType(EKnownTypeKind Kind, const std::string& Name, const std::string& File, int Line,
        const FClassDecl* Declaration)
    {
        FKnownType Type;
        Type.Kind = Kind;
        Type.Name = Name;
        // Borrowed, not owned; null for enums and delegates, which have no FClassDecl.
        Type.Declaration = Declaration;
        Type.File = File;
        Type.Line = Line;
        return Type;
    }
}

FTypeRegistry::FTypeRegistry()
{
    for (const char* Name : IntrinsicClasses)
    {
        FKnownType Type;
        Type.Kind = EKnownTypeKind::Class;
        Type.Name = Name;
        // Manifest entries have no Declaration either, so this flag is what tells an intrinsic
        // type from one of another module.
        Type.bIntrinsic = true;
        Add(std::move(Type));
    }
    for (const char* Name : IntrinsicStructs)
    {
        FKnownType Type;
        Type.Kind = EKnownTypeKind::Struct;
        Type.Name = Name;
        Type.bIntrinsic = true;
        Add(std::move(Type));
    }
}

void FTypeRegistry::Add(FKnownType Type)
{
    const auto Existing = Types.find(Type.Name);
    // Only an earlier real declaration blocks the new one. A header that declares UObject replaces
    // the intrinsic entry, and since the new entry is not intrinsic, a further declaration of
    // UObject then fails.
    if (Existing != Types.end() && !Existing->second.bIntrinsic)
    {
        throw FHeaderToolError(Type.File, Type.Line, "'" + Type.Name + "' is already declared at "
            + Existing->second.File + ":" + std::to_string(Existing->second.Line));
    }
    // A separate copy keeps the map key independent of Type, whose contents are given up by the
    // move.
    const std::string Name = Type.Name;
    Types[Name] = std::move(Type);
}

void FTypeRegistry::AddHeader(const FHeaderFile& Header)
{
    for (const FClassDecl& Class : Header.Classes)
    {
        Add(MakeDeclaredType(EKnownTypeKind::Class, Class.Name, Header.Path, Class.Line, &Class));
    }
    for (const FInterfaceDecl& Interface : Header.Interfaces)
    {
        // Registers the name held by Interface.Class; NativeClass gets no entry, so a lookup by
        // its name finds nothing through this header.
        Add(MakeDeclaredType(EKnownTypeKind::Interface, Interface.Class.Name, Header.Path, Interface.Class.Line,
            &Interface.Class));
    }
    for (const FClassDecl& Struct : Header.Structs)
    {
        Add(MakeDeclaredType(EKnownTypeKind::Struct, Struct.Name, Header.Path, Struct.Line, &Struct));
    }
    for (const FEnumDecl& Enum : Header.Enums)
    {
        FKnownType Type = MakeDeclaredType(EKnownTypeKind::Enum, Enum.Name, Header.Path, Enum.Line, nullptr);
        Type.EnumForm = Enum.Form;
        Add(std::move(Type));
    }
    for (const FDelegateDecl& Delegate : Header.Delegates)
    {
        const EKnownTypeKind Kind = Delegate.bMulticast ? EKnownTypeKind::MulticastDelegate : EKnownTypeKind::Delegate;
        Add(MakeDeclaredType(Kind, Delegate.Name, Header.Path, Delegate.Line, nullptr));
    }
}

void FTypeRegistry::AddManifest(const std::string& FileName, const std::string& Text)
{
    std::istringstream Lines(Text);
    std::string Line;
    int LineNumber = 0;
    while (std::getline(Lines, Line))
    {
        // Counted before blank and comment lines are skipped, so that a reported number matches
        // the line in the file.
        ++LineNumber;
        if (Line.empty() || Line[0] == '#')
        {
            continue;
        }
        std::istringstream Words(Line);
        std::string Keyword;
        FKnownType Type;
        Type.File = FileName;
        Type.Line = LineNumber;
        Words >> Keyword >> Type.Name;
        bool bKnownKeyword = false;
        // The comparison is exact and case-sensitive. An unknown word leaves bKnownKeyword false,
        // and Type.Kind then still holds its default, which must not be used.
        for (const EKnownTypeKind Kind : {EKnownTypeKind::Class, EKnownTypeKind::Interface, EKnownTypeKind::Struct,
                 EKnownTypeKind::Enum, EKnownTypeKind::Delegate, EKnownTypeKind::MulticastDelegate})
        {
            if (Keyword == KindKeyword(Kind))
            {
                Type.Kind = Kind;
                bKnownKeyword = true;
            }
        }
        // The name is empty when a line holds a keyword and nothing else.
        if (!bKnownKeyword || Type.Name.empty())
        {
            throw FHeaderToolError(FileName, LineNumber, "malformed type manifest line '" + Line + "'");
        }
        if (Type.Kind == EKnownTypeKind::Enum)
        {
            std::string Form;
            Words >> Form;
            bool bKnownForm = false;
            for (const EEnumForm Candidate : {EEnumForm::EnumClass, EEnumForm::Plain, EEnumForm::Namespaced})
            {
                if (Form == EnumFormKeyword(Candidate))
                {
                    Type.EnumForm = Candidate;
                    bKnownForm = true;
                }
            }
            // A missing form leaves the word empty, which matches no candidate, so "enum EColor"
            // is rejected rather than read with the default form.
            if (!bKnownForm)
            {
                throw FHeaderToolError(FileName, LineNumber, "malformed enum in type manifest: '" + Line + "'");
            }
        }
        // Words beyond those read above are ignored. A name already known from a header or another
        // manifest makes Add throw with this manifest line.
        Add(std::move(Type));
    }
}

// Names match exactly, unlike specifier keys. The pointer stays valid while other types are added,
// because std::map does not move its elements.
const FKnownType* FTypeRegistry::Find(const std::string& Name) const
{
    const auto Found = Types.find(Name);
    return Found == Types.end() ? nullptr : &Found->second;
}

// Lists only what the given headers declare, without intrinsic types or types of dependencies;
// those would otherwise collide when a module reads several manifests. The order follows Headers,
// so equal input gives equal text.
std::string FormatTypeManifest(const std::string& ModuleName, const std::vector<FHeaderFile>& Headers)
{
    std::string Text = "# Reflected types of module " + ModuleName + ", written by HeaderTool.\n";
    const auto Line = [&Text](EKnownTypeKind Kind, const std::string& Name)
    {
        Text += std::string(KindKeyword(Kind)) + " " + Name + "\n";
    };
    for (const FHeaderFile& Header : Headers)
    {
        for (const FClassDecl& Class : Header.Classes)
        {
            Line(EKnownTypeKind::Class, Class.Name);
        }
        for (const FInterfaceDecl& Interface : Header.Interfaces)
        {
            Line(EKnownTypeKind::Interface, Interface.Class.Name);
        }
        for (const FClassDecl& Struct : Header.Structs)
        {
            Line(EKnownTypeKind::Struct, Struct.Name);
        }
        for (const FEnumDecl& Enum : Header.Enums)
        {
            // Enums bypass the Line helper because AddManifest demands their form as a third word.
            Text += std::string(KindKeyword(EKnownTypeKind::Enum)) + " " + Enum.Name + " " + EnumFormKeyword(Enum.Form)
                + "\n";
        }
        for (const FDelegateDecl& Delegate : Header.Delegates)
        {
            Line(Delegate.bMulticast ? EKnownTypeKind::MulticastDelegate : EKnownTypeKind::Delegate, Delegate.Name);
        }
    }
    return Text;
}
