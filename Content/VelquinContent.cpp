/*
 * Registers the content module and defines the empty function declared for linking.
 */
#include "VelquinContent.h"

#include "Modules/ModuleManager.h"

IMPLEMENT_GAME_MODULE(FDefaultModuleImpl, VelquinContent);

extern "C" void VQ_LinkModule_VelquinContent()
{
}
