#include "TypeRegistry.h"

#include "HeaderToolError.h"

#include <sstream>

namespace
{
    // Types of the object model that are registered by hand rather than declared for the header tool.
    constexpr const char* IntrinsicClasses[] = {"UObject", "UField", "UStruct", "UClass", "UScriptStruct",
        "UFunction", "UEnum", "UPackage", "UInterface", "UProperty"};
    constexpr const char* IntrinsicStructs[] = {"FTransform"};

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
}

FTypeRegistry::FTypeRegistry()
{
    for (const char* Name : IntrinsicClasses)
    {
        FKnownType Type;
        Type.Kind = EKnownTypeKind::Class;
        Type.Name = Name;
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
    if (Existing != Types.end() && !Existing->second.bIntrinsic)
    {
        throw FHeaderToolError(Type.File, Type.Line, "'" + Type.Name + "' is already declared at "
            + Existing->second.File + ":" + std::to_string(Existing->second.Line));
    }
    const std::string Name = Type.Name;
    Types[Name] = std::move(Type);
}

void FTypeRegistry::AddHeader(const FHeaderFile& Header)
{
    for (const FClassDecl& Class : Header.Classes)
    {
        FKnownType Type;
        Type.Kind = EKnownTypeKind::Class;
        Type.Name = Class.Name;
        Type.Declaration = &Class;
        Type.File = Header.Path;
        Type.Line = Class.Line;
        Add(std::move(Type));
    }
    for (const FInterfaceDecl& Interface : Header.Interfaces)
    {
        FKnownType Type;
        Type.Kind = EKnownTypeKind::Interface;
        Type.Name = Interface.Class.Name;
        Type.Declaration = &Interface.Class;
        Type.File = Header.Path;
        Type.Line = Interface.Class.Line;
        Add(std::move(Type));
    }
    for (const FClassDecl& Struct : Header.Structs)
    {
        FKnownType Type;
        Type.Kind = EKnownTypeKind::Struct;
        Type.Name = Struct.Name;
        Type.Declaration = &Struct;
        Type.File = Header.Path;
        Type.Line = Struct.Line;
        Add(std::move(Type));
    }
    for (const FEnumDecl& Enum : Header.Enums)
    {
        FKnownType Type;
        Type.Kind = EKnownTypeKind::Enum;
        Type.Name = Enum.Name;
        Type.EnumForm = Enum.Form;
        Type.File = Header.Path;
        Type.Line = Enum.Line;
        Add(std::move(Type));
    }
    for (const FDelegateDecl& Delegate : Header.Delegates)
    {
        FKnownType Type;
        Type.Kind = Delegate.bMulticast ? EKnownTypeKind::MulticastDelegate : EKnownTypeKind::Delegate;
        Type.Name = Delegate.Name;
        Type.File = Header.Path;
        Type.Line = Delegate.Line;
        Add(std::move(Type));
    }
}

void FTypeRegistry::AddManifest(const std::string& FileName, const std::string& Text)
{
    std::istringstream Lines(Text);
    std::string Line;
    int LineNumber = 0;
    while (std::getline(Lines, Line))
    {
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
        for (const EKnownTypeKind Kind : {EKnownTypeKind::Class, EKnownTypeKind::Interface, EKnownTypeKind::Struct,
                 EKnownTypeKind::Enum, EKnownTypeKind::Delegate, EKnownTypeKind::MulticastDelegate})
        {
            if (Keyword == KindKeyword(Kind))
            {
                Type.Kind = Kind;
                bKnownKeyword = true;
            }
        }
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
            if (!bKnownForm)
            {
                throw FHeaderToolError(FileName, LineNumber, "malformed enum in type manifest: '" + Line + "'");
            }
        }
        Add(std::move(Type));
    }
}

const FKnownType* FTypeRegistry::Find(const std::string& Name) const
{
    const auto Found = Types.find(Name);
    return Found == Types.end() ? nullptr : &Found->second;
}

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
