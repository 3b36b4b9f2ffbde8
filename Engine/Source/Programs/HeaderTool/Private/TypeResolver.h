#pragma once

// Gives every property, parameter and return value of a parsed header its reflected kind
// (FPropertyType), and checks what needs the types to be known: e.g. that a ReplicatedUsing
// function exists, that BlueprintAssignable is on a multicast delegate, that enums used
// directly have a byte-sized underlying type.

#include "HeaderModel.h"
#include "TypeRegistry.h"

#include <string>

class FTypeResolver
{
public:
    explicit FTypeResolver(const FTypeRegistry& InRegistry);

    // Throws FHeaderToolError naming the header's file and the declaration's line.
    void ResolveHeader(FHeaderFile& Header) const;

private:
    enum class EUse
    {
        Member,
        Parameter,
        ReturnValue,
        Element
    };

    void ResolveClass(const std::string& File, FClassDecl& Class) const;
    void ResolveProperty(const std::string& File, const FClassDecl& Owner, FPropertyDecl& Property) const;
    void ResolveFunction(const std::string& File, FFunctionDecl& Function) const;
    void ResolveParameters(const std::string& File, std::vector<FParameterDecl>& Parameters) const;
    FPropertyType Resolve(const std::string& File, const FTypeRef& Type, EUse Use) const;
    FPropertyType ResolveTemplate(const std::string& File, const FTypeRef& Type, EUse Use) const;
    const FKnownType& RequireClass(const std::string& File, const FTypeRef& Type, const std::string& Name) const;
    const FFunctionDecl* FindFunctionInHierarchy(const FClassDecl& Class, const std::string& Name,
        bool& bOutCheckable) const;

    const FTypeRegistry& Registry;
};
