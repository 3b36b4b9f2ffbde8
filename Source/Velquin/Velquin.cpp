/*
 * Registers the module with the engine's default implementation; the empty function only provides
 * a symbol to link against.
 */
#include "Velquin.h"

#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Velquin, "Velquin");

extern "C" void VQ_LinkModule_Velquin()
{
}
