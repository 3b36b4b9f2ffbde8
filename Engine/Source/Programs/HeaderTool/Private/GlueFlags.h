#pragma once

// The flag expressions the glue registers ("CPF_Edit | CPF_Config"), derived from the
// specifiers and the C++ declaration of each property, parameter, function, struct and class.

#include "HeaderModel.h"

#include <string>

std::string GetPropertyFlags(const FPropertyDecl& Property);
std::string GetParameterFlags(const FParameterDecl& Parameter);
std::string GetReturnValueFlags();
std::string GetFunctionFlags(const FFunctionDecl& Function);
std::string GetStructFlags(const FClassDecl& Struct);

struct FClassFlags
{
    std::string Set;     // "CLASS_Config | CLASS_Transient", or "CLASS_None"
    std::string Cleared; // "" when the class clears nothing it inherits
};
FClassFlags GetClassFlags(const FClassDecl& Class);
